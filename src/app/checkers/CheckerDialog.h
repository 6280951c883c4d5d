#pragma once
// The layout and behaviour the four identity-number checkers share: a picture,
// an instruction, one edit with its capacity, key rule and case folding, and the
// buttons "Controlla" and "Chiudi". Each checker is this dialog fed by its row.
#include "app/Pictures.h"
#include "app/checkers/CheckRoutines.h"
#include "ui/FieldConventions.h"
#include "ui/Windows.h"

class QLineEdit;

namespace app {

struct CheckerLayout {
    QString objectName;
    QString title;
    QSize size;
    QString instruction;  // lblTitolo
    QString edit;         // the edit's name
    int capacity;         // what typing and pasting may reach; pre-filled text is never cut
    ui::Keys keys;
    ui::Fold foldOnRelease;
    CheckOutcome (*check)(const QString& text);
    ui::Picture picture;
};

class CheckerDialog : public ui::FixedDialog {
    Q_OBJECT
public:
    // The opener's pre-fill: the value to check, in full.
    void setValue(const QString& value);
    // Checks the edit's text and shows the outcome; closes the dialog unless the
    // outcome asks for a correction (wrong length, empty number).
    void btnControllaClick();
    void btnChiudiClick();

protected:
    CheckerDialog(QWidget* owner, const CheckerLayout& layout);
    void showEvent(QShowEvent* event) override;

private:
    CheckOutcome (*check_)(const QString&);
    QLineEdit* edit_;
};

}  // namespace app
