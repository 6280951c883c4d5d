#pragma once
#include "app/checkers/CheckerDialog.h"

namespace app {

// `TfrmCodFisc`: checks an Italian tax code (16 characters).
class TfrmCodFisc : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner);
};

}  // namespace app
