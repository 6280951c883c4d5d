#pragma once
#include "app/checkers/CheckerDialog.h"

namespace app {

// `TfrmPartitaIva`: checks an Italian VAT number (11 digits) and names its tax office.
class TfrmPartitaIva : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner);
};

}  // namespace app
