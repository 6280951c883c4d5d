#pragma once
#include "ui/Windows.h"

namespace app {

// `TfrmAvvio`: the main menu. Each of its ten areas has two pictures (an icon
// "img..." and a button picture "btn...") that open the same window; five more
// pictures open the overview help, the information and presentation windows and
// the product's web page, and end the program.
class TfrmAvvio : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

    // Opens the long-lived window registered as `variable`; a window that is
    // not built yet leaves the menu as it is.
    void apri(const QString& variable);
    // The contract menu: "avvio" goes into its lblMemory first, so that it comes
    // back here when closed without a choice.
    void imgContrattiClick();
    void imgGuidaClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void FormClose() override;
};

}  // namespace app
