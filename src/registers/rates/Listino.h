#pragma once
// The price-list view " Corvesta 2.0 - Listino Tariffe Noleggio Veicoli": the
// rates whose list name contains the name typed (all rates without a name),
// one line each with the list description, kind, vehicle, class, seats and
// list price, and their number. Lines can be removed from the view (never
// from the file), found and printed with the total.
#include "ui/Windows.h"

class QLabel;
class QLineEdit;
class QShowEvent;

namespace ui {
class FinestraElenco;
}

namespace registers {

class TfrmListino : public ui::FixedDialog {
    Q_OBJECT
public:
    explicit TfrmListino(QWidget* owner);

    void btnVisualizzaClick();
    void btnEliminaClick();
    void imgGuidaClick();

    ui::FinestraElenco* elenco() const { return elenco_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // lblTotale and the printout's closing lines follow the lines in the view.
    void showTotal();

    QWidget* panSelezione_;
    QLineEdit* txtTipologia_;
    ui::FinestraElenco* elenco_;
    QLabel* titTipologia_;
    QLabel* lblTotale_;
};

// The help topic of the price-list view.
QString priceListHelpTitle();
QString priceListHelpText();

}  // namespace registers
