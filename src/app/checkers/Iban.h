#pragma once
#include "app/checkers/CheckerDialog.h"

namespace app {

// `TfrmIban`: checks an Italian IBAN (27 characters).
class TfrmIban : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner);
};

}  // namespace app
