/*
 * Builds the window that all four identity-number checkers share, from one CheckerLayout row, and
 * runs that row's check when "Controlla" is pressed. The constructor lays out the picture, the
 * wrapped instruction and a larger monospaced edit above a two-button row. It then applies the
 * edit's capacity, key rule, case folding and Return behaviour, and keeps the row's check function
 * in check_. The opener fills the edit through setValue before the dialog appears, and showing the
 * dialog puts the focus in the edit. btnControllaClick hands the edit's text to check_, shows the
 * outcome as an information or warning message, and then either refocuses the edit or closes.
 */
#include "app/checkers/CheckerDialog.h"

#include "app/ShellWidgets.h"
#include "platform/Services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace app {

CheckerDialog::CheckerDialog(QWidget* owner, const CheckerLayout& design)
    : ui::FixedDialog(owner, ui::Frame::FixedCentredScreen, design.size), check_(design.check)
{
    setObjectName(design.objectName);
    setWindowTitle(design.title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(pictureLabel(this, QStringLiteral("imgLogo"),
                                ui::picturePixmap(design.picture, QSize(72, 72), QColor(0x1F, 0x4E, 0x79))),
                   0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    auto* lblTitolo = textLine(this, QStringLiteral("lblTitolo"), design.instruction, {QStringLiteral("Arial"), 10});
    lblTitolo->setWordWrap(true);
    column->addWidget(lblTitolo);
    // The edit's font is set here and then only its point size is raised to 12, so the family
    // passed to shellEdit is kept.
    edit_ = shellEdit(this, design.edit, QStringLiteral("Courier New"));
    QFont font = edit_->font();
    font.setPointSize(12);
    edit_->setFont(font);
    edit_->setMinimumHeight(30);
    column->addWidget(edit_);
    top->addLayout(column, 1);
    layout->addLayout(top);
    layout->addStretch(1);

    auto* btnControlla = shellButton(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"), 110);
    auto* btnChiudi = shellButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 110);
    layout->addLayout(buttonRow({btnControlla, btnChiudi}));

    // FormCreate: the capacity limits typing and pasting only.
    ui::setCapacity(edit_, design.capacity, design.keys);
    auto* conventions = new ui::FieldConventions(this);
    conventions->keys(design.edit, design.keys);
    conventions->foldOnRelease(design.edit, design.foldOnRelease);
    // Return only moves the focus to "Controlla" and does not click it, so the user still presses
    // the button to run the check.
    conventions->onReturn(design.edit, [btnControlla] { btnControlla->setFocus(Qt::TabFocusReason); });

    connect(btnControlla, &QPushButton::clicked, this, &CheckerDialog::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &CheckerDialog::btnChiudiClick);
}

void CheckerDialog::setValue(const QString& value) { edit_->setText(value); }

void CheckerDialog::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    // Only a show the program asked for (not one raised by the window system) moves the focus into
    // the edit.
    if (!event->spontaneous())
        edit_->setFocus();
}

void CheckerDialog::btnControllaClick()
{
    const CheckOutcome outcome = check_(edit_->text());
    if (outcome.kind == CheckOutcome::Information)
        platform::information(this, outcome.text);
    else
        platform::warning(this, outcome.text);
    // The message is shown first, then a length or empty-field warning sends the focus back to the
    // edit for correcting; every other outcome closes the dialog.
    if (outcome.staysOpen)
        edit_->setFocus();
    else
        chiudi();
}

void CheckerDialog::btnChiudiClick() { chiudi(); }

}  // namespace app
