#pragma once
#include "ui/Windows.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// `TfrmPassword`: the access window, the program's main window. The typed
// password is checked against the password store; an accepted one opens the main
// menu. Neither the stored value nor the password ever goes into a control other
// than the password field.
class TfrmPassword : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    // Button state: OK is enabled only while the password is not blank.
    void txtPasswordChange();
    void cmdOKClick();
    void btnCambiaPasswordClick();
    void cmdEsciClick();

    // The window is shown again after a password change: the field and the
    // scratch label are emptied, the field takes the focus.
    void reset();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtPassword_;
    QPushButton* cmdOK_;
};

}  // namespace app
