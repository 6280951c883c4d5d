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
    font.setPixelSize(qRound(points * kCanvasDpi / 72.0));
    font.setBold(emphasised);
    font.setUnderline(emphasised);
    return font;
}

int toCanvas(int devicePixels, int deviceDpi)
{
    return deviceDpi > 0 ? static_cast<int>(std::lround(double(devicePixels) * kCanvasDpi / deviceDpi))
                         : devicePixels;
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
    m.lineStep = std::max(1, static_cast<int>(std::lround(QFontMetricsF(canvasTitleFont()).height())));
    m.footerHeight = static_cast<int>(std::ceil(QFontMetricsF(canvasFooterFont()).height()));
    return m;
}

CanvasPlan planCanvas(const CanvasMeasures& m, int lineCount)
{
    const int h = std::max(1, m.lineStep);
    CanvasPlan plan;
    plan.title = {0, h};
    CanvasPosition at{0, h + 2 * h};
    plan.lines.reserve(static_cast<std::size_t>(std::max(0, lineCount)));
    for (int i = 0; i < lineCount; ++i) {
        if (at.y >= m.pageHeight - 3 * h)
            at = {at.page + 1, 2 * h};
        plan.lines.push_back(at);
        at.y += h;
    }
    plan.footer = {at.page, at.y + h};
    // A footer that would run past the bottom of its box goes on a new page.
    if (plan.footer.y + m.footerHeight > m.pageHeight - kCanvasMargin)
        plan.footer = {at.page + 1, 2 * h};
    plan.pages = plan.footer.page + 1;
    return plan;
}

bool drawDirectPrintout(QPagedPaintDevice& device, const DirectPrintout& printout)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(double(device.logicalDpiX()) / kCanvasDpi, double(device.logicalDpiY()) / kCanvasDpi);
    painter.setPen(QPen(Qt::black));
    painter.setOpacity(1.0);

    const CanvasMeasures m = canvasMeasures(device);
    const CanvasPlan plan = planCanvas(m, static_cast<int>(printout.lines.size()));
    int page = 0;
    const auto text = [&](const CanvasPosition& at, const QString& value) {
        for (; page < at.page; ++page)
            device.newPage();
        const QRectF box(kCanvasMargin, at.y, m.pageWidth - 2 * kCanvasMargin,
                         m.pageHeight - kCanvasMargin - at.y);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, value);
    };

    painter.setFont(canvasTitleFont());
    text(plan.title, printout.title);
    painter.setFont(canvasLineFont());
    for (qsizetype i = 0; i < printout.lines.size(); ++i)
        text(plan.lines[static_cast<std::size_t>(i)], printout.lines[i]);
    painter.setFont(canvasFooterFont());
    text(plan.footer, printout.footer);
    return painter.end();
}

bool printDirect(QWidget* owner, const DirectPrintout& printout, int copies)
{
    for (int copy = 0; copy < copies; ++copy) {
        std::unique_ptr<QPagedPaintDevice> job = platform::printer().beginJob(printout.title, QPageLayout::Portrait);
        if (!job || !drawDirectPrintout(*job, printout)) {
            platform::warning(owner, kPrintFailedText);
            return false;
        }
    }
    return true;
}

void StampaDiretta(QWidget* owner, const QString& question, const QString& title, const QStringList& lines)
{
    if (lines.isEmpty()) {
        platform::plain(owner, kStampaNonApplicabile);
        return;
    }
    const std::optional<int> copies = RichiestaCopie(owner, question);
    if (!copies)
        return;
    printDirect(owner, {title, lines, printedAtText()}, *copies);
}

}  // namespace ui
