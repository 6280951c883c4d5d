/*
 * Produces a record sheet from a window. readSheet turns each SheetPair into a caption and a value
 * by reading its SheetParts. fillRecordSheet loads the report template and writes the values into
 * numbered fields. StampaScheda chains the two and hands the report to printing, preview or PDF
 * export.
 */
#include "ui/RecordSheet.h"

#include "core/Dates.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "ui/ReportOutput.h"
#include "ui/Windows.h"

#include <QCheckBox>

namespace ui {

SheetPart SheetPart::control(const QString& name)
{
    // The control is read only when the part is read, so one sheet table serves every read.
    return SheetPart([name](const QWidget* window) { return core::platformTrim(controlText(window, name)); });
}

SheetPart chk(const QString& name)
{
    return SheetPart([name](const QWidget* window) {
        const auto* box = window->findChild<const QCheckBox*>(name);
        // A missing check box reads as No, the same as an unticked one.
        return box && box->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    });
}

// A part built from a function ignores fixed_, which stays empty for it.
QString SheetPart::read(const QWidget* window) const { return compute_ ? compute_(window) : fixed_; }

std::vector<SheetValue> readSheet(const QWidget* window, const std::vector<SheetPair>& pairs)
{
    std::vector<SheetValue> values;
    values.reserve(pairs.size());
    for (const SheetPair& pair : pairs) {
        QString value;
        for (const SheetPart& part : pair.parts)
            value += part.read(window);
        values.push_back({pair.caption, value});
    }
    return values;
}

QString printedAtText()
{
    // A single `now` feeds both the date and the time, so the two cannot straddle midnight.
    const QDateTime now = platform::clock().now();
    return QStringLiteral("Stampa eseguita in data ") + core::formatDate(now.date()) + QStringLiteral(" alle ore ") +
           now.time().toString(QStringLiteral("hh:mm:ss"));
}

platform::report::Report fillRecordSheet(const QString& title, const std::vector<SheetValue>& values,
                                         const QString& templateName)
{
    platform::report::Report report = platform::report::Report::load(templateName);
    report.setOrientation(QPageLayout::Portrait);
    report.setText(QStringLiteral("txtTitolo"), title);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The index is two digits and starts at 1: values[0] goes to titCampo01 and txtCampo01,
        // and values[9] goes to titCampo10.
        const QString nn = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        report.setText(QStringLiteral("titCampo") + nn, values[i].caption);
        report.setText(QStringLiteral("txtCampo") + nn, values[i].value);
    }
    report.setText(QStringLiteral("txtCalce"), printedAtText());
    return report;
}

void StampaScheda(QWidget* window, const RecordSheet& sheet, SheetEnding ending)
{
    const platform::report::Report report =
        fillRecordSheet(sheet.title, readSheet(window, sheet.pairs), sheet.templateName);
    switch (ending) {
    case SheetEnding::Print: printReport(window, report); break;
    case SheetEnding::Preview: report.preview(window); break;
    case SheetEnding::Pdf: EsportazionePDF(window, report, sheet.pdfFileName); break;
    }
}

}  // namespace ui
