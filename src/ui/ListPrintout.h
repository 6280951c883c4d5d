#pragma once
// `StampaElenco`: the printout of a list window's lines (A4 landscape, the
// title on every page, the lines in a fixed-width font over as many pages as
// they need, the print date at the foot of every page). It goes to the
// printer through the print dialog: no question, no preview; an empty list
// prints the title and the footer.
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

namespace ui {

// The list report filled with `title` (`txtTitolo`) and `lines` (`txtRiepilogo`).
platform::report::Report fillListReport(const QString& title, const QStringList& lines);

// Prints the list report through the print dialog; false when cancelled or
// when the printer could not print (the failure has been shown).
bool StampaElenco(QWidget* parent, const QString& title, const QStringList& lines);
// The same with the lines of a list box, in list order.
bool StampaElenco(QWidget* parent, const QString& title, const QListWidget& list);

}  // namespace ui
