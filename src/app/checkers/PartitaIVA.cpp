/*
 * Configures the VAT-number checker: an 11-character edit that accepts digits only, with no case
 * folding, checked by checkVatNumber.
 */
#include "app/checkers/PartitaIVA.h"

namespace app {

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : CheckerDialog(owner, {QStringLiteral("frmPartitaIva"), QStringLiteral(" Controllo partita IVA"), QSize(480, 254),
                            QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                            QStringLiteral("txtPartitaIva"), 11, ui::Keys::Digits, ui::Fold::None, &checkVatNumber,
                            ui::Picture::Invoice})
{}

}  // namespace app
