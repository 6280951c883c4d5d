#pragma once
#include "app/checkers/CheckerDialog.h"

namespace app {

// `TfrmCarta`: checks a payment-card number and names its card family.
class TfrmCarta : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner);
};

}  // namespace app
