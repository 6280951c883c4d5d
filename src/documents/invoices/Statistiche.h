#pragma once
// " Corvesta 2.0 - Statistiche fatture emesse": the gross income of each month
// of a year, the sum of the totals of the invoices dated in that month, drawn
// as twelve bars with a three-dimensional look or as a pie, and printed. The
// invoice menu shows it; it asks for its year and reads that year's invoice
// archive ("<anno>.fat"). Closing it returns to the main menu. The type of
// chart chosen stays until it is changed again.
#include "ui/Windows.h"

#include <array>

class QLabel;
class QLineEdit;
class QShowEvent;

namespace ui {
class FieldConventions;
}

namespace documents {

class IncomeChart;

// The twelve months: the hidden label that keeps the month's sum, the label
// of its point and the point's colour.
struct ChartMonth {
    const char* sumLabel;
    const char* label;
    unsigned colour;  // ARGB
};
inline constexpr std::array<ChartMonth, 12> kChartMonths = {{
    {"memGennaio", "Gennaio", 0xFFFF0000},
    {"memFebbraio", "Febbraio", 0xFF0000FF},
    {"memMarzo", "Marzo", 0xFFFFE4C4},
    {"memAprile", "Aprile", 0xFFFF00FF},
    {"memMaggio", "Maggio", 0xFFC0DCC0},
    {"memGiugno", "Giugno", 0xFFFFFF00},
    {"memLuglio", "Luglio", 0xFF00FF00},
    {"memAgosto", "Agosto", 0xFFC0C0C0},
    {"memSettembre", "Settembre", 0xFFF0FBFF},
    {"memOttobre", "Ottobre", 0xFF87CEEB},
    {"memNovembre", "Novembre", 0xFF800000},
    {"memDicembre", "Dicembre", 0xFF008000},
}};

class TfrmStatistiche : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget* parent = nullptr);

    // The year check, then the monthly sums of that year's invoices drawn in
    // place of the year panel.
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    // Asks, then prints the chart once for each copy, on landscape pages.
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick() { closeWindow(); }

    IncomeChart* chart() const { return chart_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Back to the main menu.
    void FormClose() override;

private:
    void buildYearPanel();
    void buildChartPanel();
    void FormShow();
    // Adds up the totals of the year's invoices into the twelve sum labels;
    // false when the archive failed or a total was not a number (reported).
    bool addUpMonths(const QString& year);

    ui::FieldConventions* fields_;
    QWidget* panAvvio_ = nullptr;
    QWidget* panContainer_ = nullptr;
    QLineEdit* txtAnno_ = nullptr;
    QLabel* lblFile_ = nullptr;
    QLabel* lblTitolo_ = nullptr;
    IncomeChart* chart_ = nullptr;
};

// The help topic of the chart.
QString chartHelpTitle();
QString chartHelpText();

}  // namespace documents
