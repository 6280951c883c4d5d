/*
 * Measures the printer page in 1200-dpi units and plans the page and top of every text. It then
 * paints only the pages of the chosen range, with a painter scaled from that canvas to the
 * device's own resolution. planCanvas is pure arithmetic on the measures, and drawDirectPrintout
 * follows its page numbers to decide when a new sheet starts. printChosen wraps
 * platform::printCopies with a warning on failure. StampaDiretta chains the copies request to
 * printDirect with a printed-at footer.
 */
#include "ui/DirectPrinting.h"

#include "platform/Services.h"
#include "ui/CopiesRequest.h"
#include "ui/RecordSheet.h"
#include "ui/ReportOutput.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {

namespace {

QFont courier(int points, bool emphasised)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    // Points become 1200-dpi pixels: 10 points gives 10 × 1200 / 72 ≈ 167 pixels.
    font.setPixelSize(qRound(points * kCanvasDpi / 72.0));
    font.setBold(emphasised);
    font.setUnderline(emphasised);
    return font;
}

int toCanvas(int devicePixels, int deviceDpi)
{
    // Device pixels rescaled to the canvas: 4800 pixels at 600 dpi gives 9600; a resolution of
    // zero or less leaves the value unchanged.
    return deviceDpi > 0 ? static_cast<int>(std::lround(double(devicePixels) * kCanvasDpi / deviceDpi)) : devicePixels;
}

}  // namespace

QFont canvasTitleFont() { return courier(14, true); }
QFont canvasLineFont() { return courier(10, false); }
QFont canvasFooterFont() { return courier(12, true); }

CanvasMeasures canvasMeasures(const QPagedPaintDevice& device)
{
    CanvasMeasures m;
    m.pageWidth = toCanvas(device.width(), device.logicalDpiX());
    m.pageHeight = toCanvas(device.height(), device.logicalDpiY());
    // The step is the title font's line height rounded, at least 1 so the plan always advances.
    m.lineStep = std::max(1, static_cast<int>(std::lround(QFontMetricsF(canvasTitleFont()).height())));
    m.footerHeight = static_cast<int>(std::ceil(QFontMetricsF(canvasFooterFont()).height()));
    return m;
}

CanvasPlan planCanvas(const CanvasMeasures& m, int lineCount)
{
    const int h = std::max(1, m.lineStep);
    CanvasPlan plan;
    plan.title = {0, h};
    // The first line starts two steps below the title's top, which leaves one empty line after the
    // title.
    CanvasPosition at{0, h + 2 * h};
    plan.lines.reserve(static_cast<std::size_t>(std::max(0, lineCount)));
    for (int i = 0; i < lineCount; ++i) {
        // With H = 200 and page height 13000, a line whose y has reached 12400 moves to the next
        // page at y = 400.
        if (at.y >= m.pageHeight - 3 * h)
            at = {at.page + 1, 2 * h};
        plan.lines.push_back(at);
        at.y += h;
    }
    // The footer sits one empty step below the position after the last line.
    plan.footer = {at.page, at.y + h};
    // A footer that would run past the bottom of its box goes on a new page.
    if (plan.footer.y + m.footerHeight > m.pageHeight - kCanvasMargin)
        plan.footer = {at.page + 1, 2 * h};
    // The footer is the last text placed, so its page decides the page count.
    plan.pages = plan.footer.page + 1;
    return plan;
}

bool drawDirectPrintout(QPagedPaintDevice& device, const DirectPrintout& printout, platform::PageRange range)
{
    const CanvasMeasures m = canvasMeasures(device);
    const CanvasPlan plan = planCanvas(m, static_cast<int>(printout.lines.size()));
    // The pages chosen, in the order they come; the first one starts the job.
    int firstPage = -1;
    // Looks for the first planned page inside the range; if there is none, nothing is painted and
    // no job starts.
    for (int page = 0; page < plan.pages && firstPage < 0; ++page)
        if (range.contains(page + 1))
            firstPage = page;
    if (firstPage < 0)
        return false;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // After this scaling all drawing uses 1200-dpi units, whatever the device's resolution.
    painter.scale(double(device.logicalDpiX()) / kCanvasDpi, double(device.logicalDpiY()) / kCanvasDpi);
    painter.setPen(QPen(Qt::black));
    painter.setOpacity(1.0);

    int page = firstPage;
    const auto text = [&](const CanvasPosition& at, const QString& value) {
        if (!range.contains(at.page + 1))
            return;
        // While catching up to the text's page, a new sheet is started only before each page that
        // lies in the range, since the first chosen page already has the job's first sheet.
        for (; page < at.page; ++page)
            if (range.contains(page + 2))
                device.newPage();
        const QRectF box(kCanvasMargin, at.y, m.pageWidth - 2 * kCanvasMargin, m.pageHeight - kCanvasMargin - at.y);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, value);
    };

    painter.setFont(canvasTitleFont());
    text(plan.title, printout.title);
    painter.setFont(canvasLineFont());
    for (qsizetype i = 0; i < printout.lines.size(); ++i)
        text(plan.lines[static_cast<std::size_t>(i)], printout.lines[i]);
    painter.setFont(canvasFooterFont());
    text(plan.footer, printout.footer);
    // The result of ending the painter becomes the result, so a device that fails to finish gives
    // false.
    return painter.end();
}

bool printChosen(QWidget* owner, const platform::PrintChoice& choice, const QString& jobName,
                 QPageLayout::Orientation orientation, const std::function<bool(QPagedPaintDevice&)>& paint)
{
    if (platform::printCopies(choice, jobName, orientation, paint))
        return true;
    platform::warning(owner, kPrintFailedText);
    return false;
}

bool printDirect(QWidget* owner, const DirectPrintout& printout, const platform::PrintChoice& choice)
{
    return printChosen(owner, choice, printout.title, QPageLayout::Portrait,
                       [&](QPagedPaintDevice& job) { return drawDirectPrintout(job, printout, choice.pages); });
}

void StampaDiretta(QWidget* owner, const QString& question, const QString& title, const QStringList& lines)
{
    if (lines.isEmpty()) {
        platform::plain(owner, kStampaNonApplicabile);
        return;
    }
    const std::optional<platform::PrintChoice> choice = RichiestaCopie(owner, question, title);
    if (!choice)
        return;
    printDirect(owner, {title, lines, printedAtText()}, *choice);
}

}  // namespace ui
