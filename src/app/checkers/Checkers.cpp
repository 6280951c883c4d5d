/*
 * Opens the checker dialogs from other windows: each public opener trims or routes its field value
 * and passes it to openChecker. openChecker runs the dialog modally and pre-fills the edit through
 * setValue inside the set-up callback.
 */
#include "app/checkers/Checkers.h"

#include "app/checkers/Carta.h"
#include "app/checkers/CodFisc.h"
#include "app/checkers/Iban.h"
#include "app/checkers/PartitaIVA.h"
#include "core/Text.h"

namespace app {

namespace {

template <class Checker>
void openChecker(QWidget* owner, const QString& value)
{
    ui::DialogoModale<Checker>(owner, [&](Checker& dialog) { dialog.setValue(value); });
}

}  // namespace

void ControllaCodiceFiscale(QWidget* owner, const QString& field)
{
    // The field is passed untrimmed because chooseTaxCodeChecker trims it itself and also decides
    // which dialog opens and what goes into its edit.
    const TaxCodeRoute route = chooseTaxCodeChecker(field);
    if (route.checker == TaxCodeChecker::TfrmPartitaIva)
        openChecker<TfrmPartitaIva>(owner, route.value);
    else
        openChecker<TfrmCodFisc>(owner, route.value);
}

void ControllaPartitaIva(QWidget* owner, const QString& field)
{
    openChecker<TfrmPartitaIva>(owner, core::platformTrim(field));
}

void ControllaCarta(QWidget* owner, const QString& field) { openChecker<TfrmCarta>(owner, core::platformTrim(field)); }

void ControllaIban(QWidget* owner, const QString& field) { openChecker<TfrmIban>(owner, core::platformTrim(field)); }

}  // namespace app
