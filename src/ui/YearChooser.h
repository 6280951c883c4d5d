#pragma once
// The choice of a yearly archive (`ArchivioAnnuale`): a register kept as one
// file per calendar year, "<anno><estensione>" in the program folder. The
// operator types the year into a year field and presses an open button;
// `SceltaAnnoArchivio` checks it and gives the path of that year's file. Every
// window of a yearly register (editors, imports, menus, statistics) uses it
// and adds its own actions on success.
#include <QString>
#include <QStringView>

#include <optional>

class QLineEdit;
class QWidget;

namespace ui {

class FieldConventions;

// The warning of a year that is not four digits.
inline const QString kAnnoQuattroCifre =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The chosen archive: the path of the year's file and the year itself.
struct ArchivioAnnuale {
    QString path;
    QString year;
};

// The current year as four digits, from the clock service (the text each year
// field is given when its window is shown).
QString currentYearText();

// Gives a year field its rules: at most four characters, only the digits pass,
// and Return moves the focus to `next` (the open button, or the window's next
// field); Return on a focused open button presses it.
void setupYearField(FieldConventions& fields, QLineEdit* yearField, QWidget* next);

// `SceltaAnnoArchivio`: the year field's text exactly as typed must be four
// digits; then the path of that year's file with `extension` (".car"). Otherwise
// the four-digit warning is shown, the focus goes back into the year field and
// there is no archive: the window keeps everything as it was.
std::optional<ArchivioAnnuale> SceltaAnnoArchivio(QWidget* window, QLineEdit* yearField, QStringView extension);

}  // namespace ui
