#pragma once
// The computation of a document's row amounts and five totals (the Calculate
// button, run by Save too), on the texts the editor shows. Nothing else
// computes amounts; typing in a numeric field only empties them.
#include "storage/layouts/DocumentLayout.h"

#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace documents {

// One item row as its controls show it.
struct ItemFigures {
    QString quantity;     // txtQuantNN
    QString price;        // txtPrezzoNN
    QString discount;     // txtPercScontoNN
    QString amount;       // txtImportoNN
    bool exempt = false;  // chkEsNN
};

// The rows, the VAT rate and the totals of a document.
struct DocumentFigures {
    std::array<ItemFigures, storage::kDocumentRows> rows;
    QString vatRate;  // txtPercIva
    QString taxable;  // txtTotImponibile
    QString tax;      // txtTotImposta
    QString withVat;  // txtTotIva
    QString exempt;   // txtTotEsente
    QString total;    // txtTotFattura
};

// The highest VAT rate a document takes, in per cent.
inline constexpr double kHighestVatRate = 100;

// The exit of the VAT rate field: the quantity and percentage exit
// (core::quantityExit), and a rate above kHighestVatRate is refused like a
// text that is no number.
std::optional<QString> vatRateExit(const QString& text);

// The computation, in this order:
// 1. Rows 1 to 30: a row whose quantity and price are both blank is passed over
//    (its amount stays as it is). Otherwise a blank quantity becomes "1" and a
//    blank price "0,00"; a blank discount counts 0; amount := price x quantity
//    less the discount per cent, rounded to 4 decimals and completed as an
//    amount (50,9745; 12,50).
// 2. Every row's amount as shown counts (blank: 0), passed-over rows included:
//    taxable := sum of the rows not exempt, exempt := sum of the exempt rows.
// 3. A blank VAT rate becomes "0"; tax := rate x taxable / 100. A rate above
//    kHighestVatRate stops the computation like a text that is no number.
// 4. The five totals (taxable, tax, taxable + tax, exempt, taxable + tax +
//    exempt) are each rounded to 2 decimals from the unrounded sums and
//    completed as amounts.
// A text that is not a number stops the computation where it is met: the rows
// before keep their new amounts, the row met keeps any "1" or "0,00" already
// written, and the five totals read "0,00". False then, and `fault` (when
// given) names the control whose text stopped it ("txtPrezzo03", "txtPercIva").
bool computeTotals(DocumentFigures& figures, QString* fault = nullptr);

// The figures an editor shows, and writing them back into its controls.
DocumentFigures readFigures(const QWidget* editor);
void showFigures(QWidget* editor, const DocumentFigures& figures);

// The first amount or total that its record field (10 characters) cannot hold
// without changing its value, or nothing when every one fits. A stored text is
// cut to the field: "12345678,50" keeps its value as "12345678,5", while
// "1234567890,50" would become "1234567890".
std::optional<QString> amountTooLong(const DocumentFigures& figures);

}  // namespace documents
