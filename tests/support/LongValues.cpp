/*
 * Builds maximum-length field values and checks that a printed PDF shows them whole. longestValue
 * pads a tag with repeated capital words up to an exact length. containsWhole compares texts with
 * every blank removed, so a value that wrapped onto several lines still matches.
 * expectPrintedWhole combines that text check on the raw PDF with checks on the layout of the
 * report's first page.
 */
#include "support/LongValues.h"

#include "support/Harness.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace testing_support {

QString longestValue(int capacity, const QString& tag)
{
    // With capacity 3 and tag "TAGX" the result is "MMM"; a capacity of 0 gives an empty string.
    if (capacity <= tag.size())
        return QString(capacity, u'M');
    QString value = tag + u' ';
    while (value.size() < capacity)
        value += QStringLiteral("AEROPORTO LEONARDO DA VINCI TERMINAL 3 FIUMICINO MWM ");
    value.truncate(capacity);
    // A trailing blank is replaced so the value ends in a visible character. With tag "A" and
    // capacity 2, "A " becomes "AW".
    if (value.endsWith(u' '))
        value[capacity - 1] = u'W';
    return value;
}

QString pdfRawText(const QString& path) { return QString::fromUtf8(pdftotext(path, {QStringLiteral("-raw")})); }

namespace {

QString withoutBlanks(QString text)
{
    // Every whitespace character is removed, line breaks included, so "AB CD" matches "AB\nCD".
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

}  // namespace

bool containsWhole(const QString& text, const QString& value)
{
    return withoutBlanks(text).contains(withoutBlanks(value));
}

std::string describe(const platform::report::ReportObject& o)
{
    const QRectF b = o.box;
    return QStringLiteral("%1 [%2, %3, %4, %5] at %6 pt")
        .arg(o.name)
        .arg(b.left())
        .arg(b.top())
        .arg(b.width())
        .arg(b.height())
        .arg(o.font.pointSize)
        .toStdString();
}

void expectPrintedWhole(const platform::report::Report& report, const QString& pdfPath, const QStringList& values)
{
    const QString text = pdfRawText(pdfPath);
    for (const QString& value : values)
        EXPECT_TRUE(containsWhole(text, value)) << value.toStdString() << "\n" << text.toStdString();
    const auto pages = report.pages();
    // A report with no pages stops this check here, before pages[0] is read.
    ASSERT_FALSE(pages.empty());
    const double bottom = report.layout().printableSize().height();
    for (const auto& o : pages[0].objects) {
        // The 1e-6 mm allowance absorbs floating-point rounding in the box edges.
        EXPECT_LE(o.box.bottom(), bottom + 1e-6) << o.name.toStdString();
        // Only texts that can shrink or grow are held to the 6-point floor.
        if (o.kind == platform::report::ObjectKind::Text && (o.minPointSize > 0 || o.grow)) {
            EXPECT_GE(o.font.pointSize, 6) << o.name.toStdString();
        }
    }
}

}  // namespace testing_support
