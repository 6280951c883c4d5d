#pragma once
#include "app/ProductWindow.h"

namespace app {

// `TfrmInfo`: product information with the support e-mail link.
class TfrmInfo : public ProductWindow {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner);
    // Opens a new message to the support address (subject and opening line set).
    void lnkWebClick() override;
};

}  // namespace app
