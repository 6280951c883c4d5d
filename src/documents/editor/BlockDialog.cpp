/*
 * Builds a block dialog from its design and moves the block's values between the dialog and an
 * editor's hidden labels. The constructor lays out one grid row per field: a caption, a line edit
 * or an editable combo, and an optional clock button. Each box is sized from the record layout,
 * and the fields are chained for Return, highlighting and Tab. preFill copies the editor's labels
 * in before the dialog is shown, and showEvent keeps those texts as typed text in the combos.
 * Apply writes the trimmed texts into the labels of the editor that the caller key names, then
 * closes.
 */
#include "documents/editor/BlockDialog.h"

#include "app/ShellWidgets.h"
#include "core/Dates.h"
#include "core/Format.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "ui/Builders.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace documents {

namespace {

const QString kInstructions =
    QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.");
const QColor kDarkBlue(0x00, 0x00, 0x8B);

QFont boldVerdana()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

}  // namespace

// The time is formatted zero-padded on a 24-hour clock. For example, 14:07 gives "Ore 14:07 del "
// followed by the date as core::formatDate renders it.
QString clockText(const QDateTime& now)
{
    return QStringLiteral("Ore ") + now.time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" del ") +
           core::formatDate(now.date());
}

// design_ is a reference, so the design passed in must outlive the dialog, as the static designs
// do.
BlockDialog::BlockDialog(QWidget* owner, const BlockDialogDesign& design)
    : ui::FixedDialog(owner, ui::Frame::FixedCentredOwner, design.size), design_(design)
{
    setObjectName(design.name);
    setWindowTitle(design.title);
    core::applyProgramFormat();

    QVBoxLayout* layout =
        app::bandedBody(this, design.heading, QStringLiteral("imgSezione"), design.picture, QMargins(22, 10, 22, 12));
    QWidget* body = layout->parentWidget();
    layout->addWidget(app::textLine(body, QStringLiteral("lblIstruzioni"), kInstructions,
                                    {QStringLiteral("Verdana"), 8, false, kDarkBlue}));
    layout->addSpacing(6);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* conventions = new ui::FieldConventions(this);
    QStringList chain;
    int row = 0;
    for (const BlockField& f : design.fields) {
        auto* caption = app::textLine(body, ui::captionName(f.control), f.caption,
                                      {QStringLiteral("Verdana"), 9, false, kDarkBlue});
        grid->addWidget(caption, row, 0);
        QWidget* field = nullptr;
        if (f.items.isEmpty()) {
            field = new QLineEdit(body);
        } else {
            auto* combo = new QComboBox(body);
            // NoInsert keeps typed text out of the list. Index -1 leaves no item chosen, so an
            // empty field does not show the first item.
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(f.items);
            combo->setCurrentIndex(-1);
            field = combo;
        }
        field->setObjectName(f.control);
        field->setFont(boldVerdana());
        field->setMinimumHeight(24);
        // Capacities come from the block's record. A label missing from it asserts in debug builds
        // and otherwise leaves the box with capacity 0.
        const int index = design.layout.indexOfControl(f.label);
        Q_ASSERT_X(index >= 0, "BlockDialog", qPrintable(f.label));
        ui::setCapacity(field, index >= 0 ? design.layout.field(index).capacity : 0);
        grid->addWidget(field, row, 1);
        if (!f.clockButton.isEmpty()) {
            QPushButton* clock = ui::commandButton(body, f.clockButton, QString(), ui::Picture::Clock, QSize(28, 24));
            clock->setFocusPolicy(Qt::NoFocus);
            clock->setToolTip(QStringLiteral("Ora e data attuali"));
            grid->addWidget(clock, row, 2);
            // The name is copied so the lambda does not refer to the loop's field.
            const QString name = f.control;
            connect(clock, &QPushButton::clicked, this, [this, name] { clockClick(name); });
        }
        if (f.foldOnRelease != ui::Fold::None)
            conventions->foldOnRelease(f.control, f.foldOnRelease);
        // The chain keeps the design's order. It drives the highlight, the Return chain and the
        // Tab order below.
        chain << f.control;
        ++row;
    }
    conventions->highlight(chain);
    conventions->returnChain(chain);
    layout->addStretch(1);

    auto* btnAnnulla = app::shellButton(body, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 110);
    auto* btnApplica = app::shellButton(body, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), 140);
    layout->addLayout(app::buttonRow({btnAnnulla, btnApplica}));
    // The caller key that setChiaveChiamante stores before showing and that btnApplicaClick reads.
    ui::addMemoryLabel(body);

    // Tab order: the fields, then Annulla and Applica.
    QWidget* previous = nullptr;
    // Each field tabs to the next in design order, and the last one tabs to Annulla.
    for (const QString& name : chain) {
        QWidget* w = findChild<QWidget*>(name);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);

    connect(btnApplica, &QPushButton::clicked, this, &BlockDialog::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &BlockDialog::btnAnnullaClick);
}

void BlockDialog::preFill(const QWidget* editor)
{
    // Runs before the dialog is shown. Texts are trimmed as read from the editor, and a label the
    // editor lacks gives whatever controlText returns for it.
    for (const BlockField& f : design_.fields)
        ui::setControlText(this, f.control, core::platformTrim(ui::controlText(editor, f.label)));
}

void BlockDialog::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // A pre-filled text stays as it is, whether or not it is one of the items.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        // The text is read before the index is reset, because clearing the selection also clears
        // the edit text; the text is then written back.
        const QString text = combo->currentText();
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
    if (!design_.fields.empty())
        if (QWidget* first = findChild<QWidget*>(design_.fields.front().control))
            first->setFocus();
}

void BlockDialog::btnApplicaClick()
{
    // The key is read at click time; openBlockDialog sets it to the editor kind's callerKey.
    const QString key = ui::ChiaveChiamante(this);
    // A design without targets writes nothing and only closes.
    if (design_.targets) {
        for (const BlockTarget& target : *design_.targets) {
            // Keys are compared exactly, and the first match wins: the loop stops there even if
            // its window is not found.
            if (target.key != key)
                continue;
            // ui::window finds the editor by its variable name (for example, frmDDT). When it is
            // absent, nothing is written.
            if (QWidget* editor = ui::window(target.window)) {
                for (const BlockField& f : design_.fields) {
                    // Values reach only the editor's labels. The archive sees them on the editor's
                    // next Save.
                    ui::setControlText(editor, f.label, core::platformTrim(ui::controlText(this, f.control)));
                    // The editor's messages name the hidden label as this dialog does.
                    if (QWidget* label = editor->findChild<QWidget*>(f.label))
                        ui::setCaption(label, ui::fieldCaption(this, f.control));
                }
            }
            break;
        }
    }
    // Closes in every case, whether or not a target matched.
    chiudi();
}

void BlockDialog::btnAnnullaClick() { chiudi(); }

void BlockDialog::clockClick(const QString& field)
{
    // Overwrites whatever the field held with the time and date from the platform clock.
    ui::setControlText(this, field, clockText(platform::clock().now()));
}

}  // namespace documents
