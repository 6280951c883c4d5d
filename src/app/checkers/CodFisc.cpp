/*
 * Configures the tax-code checker: a 16-character edit that takes any key, is folded to trimmed
 * upper case on key release and is checked by checkTaxCode.
 */
#include "app/checkers/CodFisc.h"

namespace app {

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : CheckerDialog(owner, {QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"), QSize(478, 254),
                            QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                            QStringLiteral("txtCodFisc"), 16, ui::Keys::All, ui::Fold::UpperTrimmed, &checkTaxCode,
                            ui::Picture::Person})
{}

}  // namespace app
