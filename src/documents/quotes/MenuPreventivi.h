#pragma once
// The documents menu " Corvesta 2.0 - Emissione Preventivi, Note di Credito e
// Documenti di Trasporto": a year for each of the quote, credit-note and
// delivery-note archives. "Apri" points that kind's editor at the year's file
// and closes the menu, whose closing then shows the editor; closing the menu
// otherwise leads back to the main menu (`DestinazioneMenu`).
#include "documents/editor/ArchiveMenu.h"

namespace documents {

inline constexpr ArchiveBlock kArchiveBlocks[] = {
    {"Archivio preventivi:", "txtAnnoPreventivi", "btnApriPreventivi", 4, "frmPreventivi", "preventivi"},
    {"Archivio note di credito:", "txtAnnoNDC", "btnApriNDC", 4, "frmNDC", "ndc"},
    // The delivery-note year takes any number of digits; Apri accepts four only.
    {"Archivio documenti di trasporto:", "txtAnnoDDT", "btnApriDDT", 0, "frmDDT", "ddt"},
};

class TfrmMenuPreventivi : public ArchiveMenu {
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget* parent = nullptr);

    void btnApriPreventiviClick() { openArchive(kArchiveBlocks[0]); }
    void btnApriNDCClick() { openArchive(kArchiveBlocks[1]); }
    void btnApriDDTClick() { openArchive(kArchiveBlocks[2]); }
};

}  // namespace documents
