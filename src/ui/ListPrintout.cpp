/*
 * Fills the report named "elenco" with a title and the lines joined by newlines, then prints it;
 * the list-box overload first gathers the item texts and passes them on.
 */
#include "ui/ListPrintout.h"

#include "ui/ReportOutput.h"

#include <QListWidget>

namespace ui {

platform::report::Report fillListReport(const QString& title, const QStringList& lines)
{
    platform::report::Report report = platform::report::Report::load(QStringLiteral("elenco"));
    report.setText(QStringLiteral("txtTitolo"), title);
    report.setText(QStringLiteral("txtRiepilogo"), lines.join(u'\n'));
    return report;
}

bool StampaElenco(QWidget* parent, const QString& title, const QStringList& lines)
{
    return printReport(parent, fillListReport(title, lines));
}

bool StampaElenco(QWidget* parent, const QString& title, const QListWidget& list)
{
    QStringList lines;
    lines.reserve(list.count());
    // Items are read by index from 0 to count−1, so the printout keeps the list's own order.
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return StampaElenco(parent, title, lines);
}

}  // namespace ui
