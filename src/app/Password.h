#pragma once
#include "ui/Windows.h"

class QLineEdit;
class QPushButton;

namespace app {

// The access window, the program's main window.
class TfrmPassword : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    void cmdOKClick();
    void btnCambiaPasswordClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtPassword_;
    QPushButton* cmdOK_;
};

}  // namespace app
