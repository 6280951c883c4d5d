/*
 * Sets up the shared CheckerDialog for card numbers: field txtNumero of 30 characters,
 * ui::Keys::Digits and ui::Fold::UpperTrimmed, judged by checkCard.
 */
#include "app/checkers/Carta.h"

namespace app {

TfrmCarta::TfrmCarta(QWidget* owner)
    : CheckerDialog(owner, {QStringLiteral("frmCarta"), QStringLiteral(" Controllo carta di credito"), QSize(519, 254),
                            QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di "
                                           "controllo."),
                            QStringLiteral("txtNumero"), 30, ui::Keys::Digits, ui::Fold::UpperTrimmed, &checkCard,
                            ui::Picture::Card})
{}

}  // namespace app
