#pragma once
// The choice panel of the summaries by period (month, quarter, day): a card in
// the middle of the panel with the prompt `lblRigo01`, a row with the period
// combo `cboSelezione` (after a day combo `cboGiorno` when asked) and the year
// label `lblAnno` in bold, and a row with the pictures `icoGuida` and `icoEsci`
// at the left and the command `btnVisualizza` at the right. The window places
// the panel and connects its buttons.
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

struct PeriodChoiceDesign {
    QString panel;  // the panel's name ("panSelezione")
    QString card;   // the card's name ("shpSelezione")
    int cardWidth = 0;
    QString prompt;
    QStringList periods;  // the items of cboSelezione; the months in capitals when empty
    bool day = false;     // a day combo before the period
    QString year;         // the year label's text until the window sets it
};

struct PeriodChoice {
    QWidget* panel = nullptr;
    QComboBox* day = nullptr;  // only when the design asks for it
    QComboBox* period = nullptr;
    QLabel* year = nullptr;
    QPushButton* help = nullptr;
    QPushButton* exit = nullptr;
    QPushButton* show = nullptr;
};

// Builds the panel as a child of `parent`.
PeriodChoice periodChoicePanel(QWidget* parent, const PeriodChoiceDesign& design);

}  // namespace ui
