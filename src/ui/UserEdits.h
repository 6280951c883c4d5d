#pragma once
// Which fields of a window the user has changed since a given moment: typed or
// pasted into (an edit or the edit of a combo), or chosen from a combo's list.
// Text the program sets (showing a record, a fill, clearing) does not count.
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

class UserEdits : public QObject {
    Q_OBJECT
public:
    // Watches the named controls of `window`.
    UserEdits(QWidget* window, const QStringList& controls);

    // Forgets every change so far.
    void reset() { edited_.clear(); }
    // A command of the user's that changes the field (clearing a block).
    void markEdited(const QString& control) { edited_.insert(control); }
    bool edited(const QString& control) const { return edited_.contains(control); }

private:
    QSet<QString> edited_;
};

}  // namespace ui
