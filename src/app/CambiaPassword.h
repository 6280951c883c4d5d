#pragma once
#include "ui/Windows.h"

class QLineEdit;
class QPushButton;

namespace app {

// `TfrmCambiaPassword`: changes the password of the store. The old password must
// match, the new one must be typed twice alike; Return moves round the three
// fields. Closing it shows the access window again with an empty field.
class TfrmCambiaPassword : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

    // Button state: OK is enabled only while none of the three fields is blank.
    void txtPasswordChange();
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent* event) override;
    void FormClose() override;

private:
    QLineEdit* txtPasswordOld_;
    QLineEdit* txtPasswordNew_;
    QLineEdit* txtConferma_;
    QPushButton* cmdOK_;
};

}  // namespace app
