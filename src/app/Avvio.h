#pragma once
#include "ui/Windows.h"

namespace app {

// The main menu.
class TfrmAvvio : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

    // Opens the long-lived window registered as `variable`; a window that is
    // not built yet leaves the menu as it is.
    void apri(const QString& variable);
    void imgEsciClick();

protected:
    void FormClose() override;
};

}  // namespace app
