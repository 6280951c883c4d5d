#include "platform/report/ReportModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform::report {

QSizeF Template::printableSize() const
{
    QSizeF size = pageSize.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        size.transpose();
    return {std::max(0.0, size.width() - margins.left() - margins.right()),
            std::max(0.0, size.height() - margins.top() - margins.bottom())};
}

std::vector<TextRun> parseTags(const QString& text, bool interpret)
{
    std::vector<TextRun> runs;
    auto add = [&runs](QString piece, bool bold) {
        if (piece.isEmpty())
            return;
        if (!runs.empty() && runs.back().bold == bold)
            runs.back().text += piece;
        else
            runs.push_back({std::move(piece), bold});
    };
    if (!interpret) {
        add(text, false);
        return runs;
    }
    static const QString open = QStringLiteral("<b>");
    static const QString close = QStringLiteral("</b>");
    bool bold = false;
    qsizetype from = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'<') {
            const QStringView rest = QStringView(text).mid(i);
            const QString* tag = rest.startsWith(open) ? &open : rest.startsWith(close) ? &close : nullptr;
            if (tag) {
                add(text.mid(from, i - from), bold);
                bold = (tag == &open);
                i += tag->size();
                from = i;
                continue;
            }
        }
        ++i;
    }
    add(text.mid(from), bold);
    return runs;
}

namespace {

QString expand(const ReportObject& o, const QString& date)
{
    QString text = o.text;
    if (!o.filled)
        text.replace(QStringLiteral("[DATE]"), date);
    return text;
}

// Places a band's objects with the band's top edge at `top`.
void placeBand(Page& page, const Band& band, double top, const QString& date)
{
    for (const ReportObject& o : band.objects) {
        if (o.flows)
            continue;
        ReportObject placed = o;
        placed.box.translate(0, top);
        placed.text = expand(o, date);
        page.objects.push_back(std::move(placed));
    }
}

QStringList splitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    return normal.split(u'\n');
}

// The distance between two lines of a flowing text, in millimetres.
double flowLineHeight(const ReportObject& o)
{
    if (o.lineHeight > 0)
        return o.lineHeight;
    return o.font.pointSize * 25.4 / 72.0 * 1.2;
}

}  // namespace

std::vector<Page> layoutPages(const Template& tpl, const QString& date)
{
    Page base;
    for (const ReportObject& o : tpl.objects) {
        ReportObject placed = o;
        placed.text = expand(o, date);
        base.objects.push_back(std::move(placed));
    }
    if (tpl.bands.empty())
        return {base};

    const double pageHeight = tpl.printableSize().height();
    double titleHeight = 0;
    double footerHeight = 0;
    for (const Band& band : tpl.bands) {
        if (band.kind == BandKind::Title)
            titleHeight += band.height;
        else if (band.kind == BandKind::Footer)
            footerHeight += band.height;
    }

    // Every page starts with the page objects and the title and footer bands.
    auto newPage = [&]() {
        Page page = base;
        double top = 0;
        double bottom = pageHeight - footerHeight;
        for (const Band& band : tpl.bands) {
            if (band.kind == BandKind::Title) {
                placeBand(page, band, top, date);
                top += band.height;
            } else if (band.kind == BandKind::Footer) {
                placeBand(page, band, bottom, date);
                bottom += band.height;
            }
        }
        return page;
    };

    std::vector<Page> pages{newPage()};
    for (const Band& band : tpl.bands) {
        if (band.kind != BandKind::Data)
            continue;
        placeBand(pages.front(), band, titleHeight, date);
        for (const ReportObject& o : band.objects) {
            if (!o.flows)
                continue;
            const QStringList lines = splitLines(expand(o, date));
            const double lineHeight = flowLineHeight(o);
            const double room = pageHeight - titleHeight - footerHeight - o.box.top();
            const qsizetype perPage =
                std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(room / lineHeight + 1e-9)));
            for (qsizetype first = 0; first < lines.size(); first += perPage) {
                if (first > 0)
                    pages.push_back(newPage());
                const qsizetype count = std::min(perPage, lines.size() - first);
                ReportObject chunk = o;
                chunk.text = lines.mid(first, count).join(u'\n');
                chunk.wordWrap = false;
                chunk.lineHeight = lineHeight;
                chunk.box = QRectF(o.box.left(), titleHeight + o.box.top(), o.box.width(),
                                   static_cast<double>(count) * lineHeight);
                pages.back().objects.push_back(std::move(chunk));
            }
        }
    }
    return pages;
}

}  // namespace platform::report
