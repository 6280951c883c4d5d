#pragma once
// Direct printing: a list drawn line by line straight on the printer canvas,
// without the report engine (the available-vehicles list). Every length is in
// printer pixels at 1200 dpi, whatever resolution the printer really has.
//
// The page: the title ("Courier New" 14, bold and underlined) at y = H, one
// empty line, then the lines ("Courier New" 10) one every H, then one empty
// line and the footer ("Courier New" 12, bold and underlined). H is the height
// of "X" in the title font. Each text sits in the box from (200, y) to
// (page width - 200, page height - 200), left and top aligned, on one line.
// Before a line whose y has reached page height - 3H a new page begins and y
// restarts at 2H (the title is not repeated). A footer that would not fit in
// its box starts a new page of its own, at 2H.
#include "platform/Services.h"

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace ui {

// Shown (plain box) when a list to be printed has no line.
inline const QString kStampaNonApplicabile =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");

inline constexpr int kCanvasDpi = 1200;
inline constexpr int kCanvasMargin = 200;

struct DirectPrintout {
    QString title;
    QStringList lines;
    QString footer;
};

// The canvas fonts (sizes in 1200-dpi pixels).
QFont canvasTitleFont();
QFont canvasLineFont();
QFont canvasFooterFont();

// The measures printing works with, in 1200-dpi pixels.
struct CanvasMeasures {
    int pageWidth = 0;  // the printable area
    int pageHeight = 0;
    int lineStep = 0;  // H
    int footerHeight = 0;
};
CanvasMeasures canvasMeasures(const QPagedPaintDevice& device);

// Where a text goes: its page (from 0) and the top of its box.
struct CanvasPosition {
    int page = 0;
    int y = 0;
    friend bool operator==(const CanvasPosition&, const CanvasPosition&) = default;
};

struct CanvasPlan {
    CanvasPosition title;
    std::vector<CanvasPosition> lines;
    CanvasPosition footer;
    int pages = 1;
};

// The positions of the title, of `lineCount` lines and of the footer.
CanvasPlan planCanvas(const CanvasMeasures& measures, int lineCount);

// Draws one complete printout on the device, the pages of `range` only;
// false when the device cannot be painted on or no page lies in the range.
bool drawDirectPrintout(QPagedPaintDevice& device, const DirectPrintout& printout, platform::PageRange range = {});

// Prints on the printer chosen (platform::printCopies); a printer that cannot
// print is reported (warning, kPrintFailedText). False when not every copy
// was printed.
bool printChosen(QWidget* owner, const platform::PrintChoice& choice, const QString& jobName,
                 QPageLayout::Orientation orientation, const std::function<bool(QPagedPaintDevice&)>& paint);

// Prints the printout on the printer chosen, `choice.copies` complete jobs of
// one copy each. A job the printer cannot start is reported (warning) and
// ends the printing. False when not every copy was printed.
bool printDirect(QWidget* owner, const DirectPrintout& printout, const platform::PrintChoice& choice);

// The print button of a list printed on the canvas: an empty list gets the
// notice kStampaNonApplicabile; otherwise `RichiestaCopie` with `question`,
// then the copies, each with the footer "Stampa eseguita in data ...".
void StampaDiretta(QWidget* owner, const QString& question, const QString& title, const QStringList& lines);

}  // namespace ui
