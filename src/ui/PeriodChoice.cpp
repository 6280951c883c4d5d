/*
 * Builds the choice panel for the summaries by period and returns pointers to its parts, so the
 * caller can place the panel, fill the year and connect the buttons. centredCard gives a column
 * inside a centred card. The prompt, a row of combos and the year, and a row of buttons are then
 * stacked in that column, in that order.
 */
#include "ui/PeriodChoice.h"

#include "core/Text.h"
#include "ui/Builders.h"
#include "ui/DateLists.h"
#include "ui/ListWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

PeriodChoice periodChoicePanel(QWidget* parent, const PeriodChoiceDesign& design)
{
    PeriodChoice made;
    made.panel = new QWidget(parent);
    made.panel->setObjectName(design.panel);
    QVBoxLayout* column = centredCard(made.panel, design.card, design.cardWidth);
    // Every later widget is created on the card, the widget that holds the column layout, and not
    // on the panel itself.
    QWidget* card = column->parentWidget();
    QLabel* prompt = addListText(card, column, "lblRigo01", design.prompt);
    prompt->setAlignment(Qt::AlignCenter);

    auto* choice = new QHBoxLayout;
    // The stretches before and after the row keep the combos and the year label centred in the
    // card, whatever their widths.
    choice->addStretch(1);
    if (design.day) {
        made.day = new QComboBox(card);
        made.day->setObjectName(QStringLiteral("cboGiorno"));
        made.day->addItems(dayItems());
        choice->addWidget(made.day);
    }
    made.period = new QComboBox(card);
    made.period->setObjectName(QStringLiteral("cboSelezione"));
    // An empty list means months: each name from monthItems is passed through core::upperAZ before
    // it is added.
    if (design.periods.isEmpty()) {
        for (const QString& month : monthItems())
            made.period->addItem(core::upperAZ(month));
    } else {
        made.period->addItems(design.periods);
    }
    choice->addWidget(made.period);
    made.year = new QLabel(design.year, card);
    made.year->setObjectName(QStringLiteral("lblAnno"));
    QFont bold = made.year->font();
    bold.setBold(true);
    made.year->setFont(bold);
    choice->addWidget(made.year);
    choice->addStretch(1);
    column->addLayout(choice);

    auto* buttons = new QHBoxLayout;
    made.help = commandButton(card, QStringLiteral("icoGuida"), QString(), Picture::Help, QSize(36, 36));
    made.exit = commandButton(card, QStringLiteral("icoEsci"), QString(), Picture::Exit, QSize(36, 36));
    made.show = listButton(card, "btnVisualizza", QStringLiteral("Visualizza"));
    buttons->addWidget(made.help);
    buttons->addWidget(made.exit);
    // The stretch pushes help and exit to the left edge and the show command to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(made.show);
    column->addLayout(buttons);
    return made;
}

}  // namespace ui
