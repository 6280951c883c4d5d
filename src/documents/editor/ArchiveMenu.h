#pragma once
// A menu of the document archives (the documents menu, the invoice menu): for
// each archive a year field and its "Apri" button, and choices that need no
// year. "Apri" checks the year (four digits), points the archive's editor at
// the year's file and closes the menu; a choice only closes it. The menu never
// shows its target itself: it leaves the target's key in its hidden label
// lblMemory and its closing shows the window that key names
// (`DestinazioneMenu`). Showing the menu proposes the current year everywhere
// and sets the key back to "avvio", so closing it any other way returns to the
// main menu.
#include "ui/Pictures.h"
#include "ui/Windows.h"

#include <QColor>
#include <QString>

#include <span>

class QLineEdit;
class QShowEvent;

namespace ui {
class FieldConventions;
}

namespace documents {

// An archive of the menu: its heading, year field and button, the editor it
// opens (by variable name) and the key it leaves in lblMemory.
struct ArchiveBlock {
    const char* heading;
    const char* yearField;
    const char* button;
    int capacity;  // of the year field; 0: no limit
    const char* editor;
    const char* destination;
};

// A choice without a year: its heading, button and key.
struct MenuChoice {
    const char* heading;
    const char* button;
    const char* destination;
};

struct ArchiveMenuDesign {
    QString variable;  // the program-wide variable, also the window's objectName
    QString title;
    QString info;  // the line beside the picture
    ui::Picture picture = ui::Picture::Documents;
    QColor colour;
    std::span<const ArchiveBlock> blocks;
    std::span<const MenuChoice> choices;
    // Tested in this order by the closing; "avvio" first.
    std::span<const ui::MenuDestination> destinations;
};

class ArchiveMenu : public ui::LongLivedWindow {
    Q_OBJECT
public:
    ArchiveMenu(const ArchiveMenuDesign& design, QWidget* parent = nullptr);

    // The year check, then the editor pointed at the year's archive, the key
    // set and the menu closed. An editor the program does not have opens
    // nothing: the menu stays.
    void openArchive(const ArchiveBlock& block);
    // Leaves the choice's key and closes.
    void choose(const MenuChoice& choice);
    void imgGuidaClick();
    void imgEsciClick() { closeWindow(); }

protected:
    void showEvent(QShowEvent* event) override;
    // `DestinazioneMenu`: shows the window lblMemory names.
    void FormClose() override;

private:
    void build();
    void FormShow();

    ArchiveMenuDesign design_;
    ui::FieldConventions* fields_;
};

}  // namespace documents
