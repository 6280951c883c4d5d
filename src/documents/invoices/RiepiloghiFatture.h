#pragma once
// The invoice summaries of the archive open in the invoice editor: the yearly
// summary " Corvesta 2.0 - Riepilogo annuale fatture emesse" (every invoice of
// the editor's year, listed when shown), the monthly and the quarterly one
// (one month or quarter of the year in their lblAnno, listed on
// "Visualizza"). Each lists its invoices in file order, totals their taxable
// amount, tax, exempt amount and total, and prints the list with the totals.
// An invoice belongs to a period by the month and year cut from its stored
// date "dd/mm/yyyy"; an invoice without a date belongs to none.
#include "ui/Windows.h"

#include <array>

class QComboBox;
class QLabel;
class QShowEvent;

namespace ui {
class FinestraElenco;
}

namespace documents {

class InvoiceSummary : public ui::FixedDialog {
    Q_OBJECT
public:
    enum class Span { Year, Month, Quarter };
    InvoiceSummary(QWidget* owner, Span span);

    // The monthly and quarterly summaries: lists the chosen period and, when
    // the list is complete, shows it in place of the choice.
    void btnVisualizzaClick();
    void imgGuidaClick();

    ui::FinestraElenco* elenco() const { return elenco_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildChoicePanel();
    void buildResultPanel();
    // Lists and totals the invoices of the period; false when the archive
    // failed or an amount was not a number (both reported), the lines and
    // sums reached so far staying on screen.
    bool fill();
    // The year the summary is of (trimmed).
    QString year() const;
    // The printout's title and closing lines, from the type line and the totals.
    void updatePrintout();

    Span span_;
    QWidget* panSelezione_ = nullptr;
    QComboBox* cboSelezione_ = nullptr;
    QLabel* lblAnno_ = nullptr;
    ui::FinestraElenco* elenco_ = nullptr;
    QLabel* titTipologia_ = nullptr;
    QLabel* panInfo_ = nullptr;
    std::array<QLabel*, 4> totals_{};
};

class TfrmRiepAnnuale : public InvoiceSummary {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget* owner) : InvoiceSummary(owner, Span::Year) {}
};

class TfrmRiepMensile : public InvoiceSummary {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget* owner) : InvoiceSummary(owner, Span::Month) {}
};

class TfrmRiepTrimestrale : public InvoiceSummary {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget* owner) : InvoiceSummary(owner, Span::Quarter) {}
};

// The help topic of the three summaries.
QString summaryHelpTitle();
QString summaryHelpText();

}  // namespace documents
