#pragma once
// The documents menu " Corvesta 2.0 - Emissione Preventivi, Note di Credito e
// Documenti di Trasporto": a year for each of the quote, credit-note and
// delivery-note archives. "Apri" points that kind's editor at the year's file
// and closes the menu, whose closing then shows the editor; closing the menu
// otherwise leads back to the main menu (`DestinazioneMenu`).
#include "ui/Windows.h"

class QLineEdit;

namespace ui {
class FieldConventions;
}

namespace documents {

// A block of the menu: its heading, year field and button, the editor it opens
// (by variable name) and the destination it leaves in lblMemory.
struct ArchiveBlock {
    const char* heading;
    const char* yearField;
    const char* button;
    int capacity;  // of the year field; 0: no limit
    const char* editor;
    const char* destination;
};

inline constexpr ArchiveBlock kArchiveBlocks[] = {
    {"Archivio preventivi:", "txtAnnoPreventivi", "btnApriPreventivi", 4, "frmPreventivi", "preventivi"},
    {"Archivio note di credito:", "txtAnnoNDC", "btnApriNDC", 4, "frmNDC", "ndc"},
    // The delivery-note year takes any number of digits; Apri accepts four only.
    {"Archivio documenti di trasporto:", "txtAnnoDDT", "btnApriDDT", 0, "frmDDT", "ddt"},
};

class TfrmMenuPreventivi : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget* parent = nullptr);

    void btnApriPreventiviClick() { openArchive(kArchiveBlocks[0]); }
    void btnApriNDCClick() { openArchive(kArchiveBlocks[1]); }
    void btnApriDDTClick() { openArchive(kArchiveBlocks[2]); }
    void imgGuidaClick();
    void imgEsciClick() { closeWindow(); }

protected:
    void showEvent(QShowEvent* event) override;
    // `DestinazioneMenu`: shows the window lblMemory names.
    void FormClose() override;

private:
    void build();
    void FormShow();
    // The year check, then the editor pointed at the year's archive, the
    // destination set and the menu closed.
    void openArchive(const ArchiveBlock& block);

    ui::FieldConventions* fields_;
};

}  // namespace documents
