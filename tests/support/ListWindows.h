#pragma once
// Driving list and search windows as a user would: open one with a caller key,
// fill criteria and search, read the lines, choose a line by double-click.
#include "support/Widgets.h"
#include "ui/ListWindow.h"
#include "ui/SearchWindow.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace testing_support {

// A new window owned by `owner`, with its caller key, shown (so it runs its
// opening step).
template <class Window>
std::unique_ptr<Window> openWithKey(QWidget* owner, const QString& key)
{
    auto window = std::make_unique<Window>(owner);
    ui::setChiaveChiamante(window.get(), key);
    window->show();
    return window;
}

// Types the criteria (control name -> text) and presses Cerca.
inline void search(ui::FinestraRicerca& window, const std::map<QString, QString>& criteria = {})
{
    for (const auto& [control, text] : criteria)
        find<QLineEdit>(&window, control)->setText(text);
    click(find(&window, QStringLiteral("btnCerca")));
}

// The lines the window lists, in list order.
inline QStringList lines(const ui::ListWindow& window) { return window.elenco()->model().lines(); }

// Selects the line and double-clicks it.
inline void choose(ui::ListWindow& window, int row)
{
    window.elenco()->selectRow(row);
    window.lstRecordsDblClick();
}

}  // namespace testing_support
