#pragma once
// " Importa dati da preventivo": the invoice editor fills the invoice on screen
// from a quote issued earlier. The operator types the year of the quote
// archive ("<anno>.pre") on the year panel `panAnno`, searches it with the ten
// criteria of the quote search, and double-clicks a quote: its firm, customer,
// payment, notes, vehicle, rows and totals go into the editor of the caller key
// ("fatture": frmFatture). The invoice keeps its own number, date, paid flag
// and position, so the next Save rewrites or appends as before.
#include "ui/Fill.h"
#include "ui/ImportWindow.h"

namespace documents {

// `ImportaDatiPreventivo`: what a chosen quote writes into the invoice editor,
// in order: the firm, the customer with payment and notes, the vehicle, the
// rows column by column (quantities, codes, descriptions, prices, discounts,
// amounts), the exempt flags and the totals with the VAT rate.
const ui::FillTable& ImportaDatiPreventivo();

class TfrmImportaPreventivi : public ui::FinestraImportazione {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget* owner);
};

}  // namespace documents
