/*
 * Configures the IBAN checker: a 27-character edit that takes any key, is folded to trimmed upper
 * case and is checked by checkIban.
 */
#include "app/checkers/Iban.h"

namespace app {

TfrmIban::TfrmIban(QWidget* owner)
    : CheckerDialog(owner,
                    {QStringLiteral("frmIban"), QStringLiteral(" Controllo IBAN"), QSize(608, 270),
                     QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), QStringLiteral("txtIban"),
                     27, ui::Keys::All, ui::Fold::UpperTrimmed, &checkIban, ui::Picture::Bank})
{}

}  // namespace app
