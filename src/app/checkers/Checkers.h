#pragma once
// The openers of the four checkers: each opens its dialog owned by `owner` with
// the value of the opener's field (without leading and trailing blanks), shown
// modally and freed. Nothing returns to the opener.
#include <QString>

class QWidget;

namespace app {

// `ControllaCodiceFiscale`: the tax-code buttons. An empty value or one that is
// not all digits opens the tax-code checker; all digits (a firm's tax code, equal
// to its VAT number) the VAT-number checker.
void ControllaCodiceFiscale(QWidget* owner, const QString& field);
void ControllaPartitaIva(QWidget* owner, const QString& field);
void ControllaCarta(QWidget* owner, const QString& field);
void ControllaIban(QWidget* owner, const QString& field);

}  // namespace app
