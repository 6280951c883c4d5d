#pragma once
// Which fields of a window still hold what the user put in them: typed or
// pasted into (an edit or the edit of a combo), chosen from a combo's list, or
// changed by a command of the user's. Text the program sets (showing a record,
// a fill, clearing) takes the field back from the user; the field's own rules
// (folds, the number rule) leave it the user's.
#include <QHash>
#include <QObject>
#include <QPointer>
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
    void reset() { typed_.clear(); }
    // A command of the user's that changes the field (clearing a block): what
    // the field holds now is the user's.
    void markEdited(const QString& control);
    // Whether the field still holds what the user put in it, and takes it (a
    // number field whose rule refuses its text does not).
    bool edited(const QString& control) const;

private:
    void changed(const QString& control, const QString& text);

    QPointer<QWidget> window_;
    QHash<QString, QString> typed_;  // control -> the text the user left in it
};

}  // namespace ui
