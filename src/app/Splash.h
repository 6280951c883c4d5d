#pragma once
#include "app/ProductWindow.h"

namespace app {

// `TfrmSplash`: the product presentation with the link to its web page.
class TfrmSplash : public ProductWindow {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner);
    // Opens the product's web page.
    void lnkWebClick() override;
};

}  // namespace app
