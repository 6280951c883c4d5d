#pragma once
// The contract menu " Corvesta - Stesura Contratti di Corvesta con o senza
// conducente": the choice between the contract without driver and the contract
// with driver. Like the other menus it leaves where to go in its hidden label
// lblMemory ("avvio", "nsc" or "ncc") and shows that window when it closes
// (`DestinazioneMenu`); the main menu writes "avvio" there before showing it.
#include "ui/Windows.h"

class QCloseEvent;

namespace contracts {

class TfrmMenuContratti : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmMenuContratti(QWidget* parent = nullptr);

    void btnContrattoNSCClick();
    void btnContrattoNCCClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    // Leaves the destination and closes, when its editor is there.
    void choose(const QString& destination, const QString& editor);
    // `DestinazioneMenu`; false (the menu stays) when lblMemory names no window there is.
    bool closeMenu();
};

// The help topic of the menu.
QString contractMenuHelpTitle();
QString contractMenuHelpText();

}  // namespace contracts
