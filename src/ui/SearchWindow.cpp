/*
 * Builds a register's search window on top of a list window: a start panel with instructions, a
 * grid of captioned edit boxes (one per criterion) and a Chiudi/Cerca button row, placed above the
 * result list, which starts hidden. Cerca reads every criterion's text into a
 * `RicercaMultiCriterio` rule and scans the source in parts. Each part gathers its own matching
 * lines, and the parts are then joined into the list, which replaces the panel. When the scan
 * fails, the list is emptied and the panel stays in view. Showing the window focuses the first
 * criterion, and closing it hides the waiting notice.
 */
#include "ui/SearchWindow.h"

#include "ui/Builders.h"
#include "ui/FieldConventions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// Turns the list's line count on, whatever the design given says.
ListWindowDesign withCount(ListWindowDesign design)
{
    design.list.showCount = true;
    return design;
}

}  // namespace

FinestraRicerca::FinestraRicerca(QWidget* owner, SearchWindowDesign design)
    : ListWindow(owner, withCount(std::move(design.window))), criteria_(std::move(design.criteria))
{
    addMemoryLabel(this);
    lblConta_ = addHiddenLabel(this, QStringLiteral("lblConta"), QStringLiteral("0"));

    panAvvio_ = new QWidget(this);
    panAvvio_->setObjectName(QStringLiteral("panAvvio"));
    auto* panel = new QVBoxLayout(panAvvio_);
    panel->setContentsMargins(0, 0, 0, 0);
    addListText(panAvvio_, panel, "lblRigo04",
                QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                               "trovare e premere il pulsante Cerca."));
    addListText(panAvvio_, panel, "lblRigo05", QStringLiteral("Lasciare in bianco tutti gli altri campi."));
    addListText(panAvvio_, panel, "lblRigo06",
                QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    // Kept at least one so that the row and column arithmetic below never divides by zero; for
    // example, with 5 criteria in 2 columns, criterion i=4 lands in row 2, column 0.
    const int columns = std::max(1, design.criteriaColumns);
    QStringList names;
    for (std::size_t i = 0; i < criteria_.size(); ++i) {
        const Criterion& c = criteria_[i];
        auto* cell = new QVBoxLayout;
        cell->setSpacing(1);
        auto* caption = new QLabel(c.caption, panAvvio_);
        // With a prefix, the caption number is one-based and two digits: prefix "lblCampo" and i=2
        // give "lblCampo03".
        caption->setObjectName(design.captionPrefix.isEmpty()
                                   ? captionName(c.control)
                                   : design.captionPrefix + QString::asprintf("%02d", static_cast<int>(i) + 1));
        auto* edit = new QLineEdit(panAvvio_);
        edit->setObjectName(c.control);
        edit->setFont(criterionFont());
        cell->addWidget(caption);
        cell->addWidget(edit);
        grid->addLayout(cell, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
        // The names are collected in criteria order, which is the order of the Return chain set up
        // at the end.
        names << c.control;
    }
    panel->addSpacing(8);
    panel->addLayout(grid);
    panel->addStretch(1);

    lblAttendere_ = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio_);
    lblAttendere_->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere_->setStyleSheet(QStringLiteral("color: darkcyan; font-weight: bold;"));
    const auto buttons =
        addButtonRow(panAvvio_, panel, lblAttendere_, {{"btnAnnulla", "Chiudi"}, {"btnCerca", "Cerca"}});
    // The buttons come back in the order they were listed: index 0 is Chiudi, index 1 is Cerca.
    QPushButton* btnCerca = buttons[1];
    waitingNotice(lblAttendere_, btnCerca);

    // The panel takes the top of the window with stretch 1; the list stays hidden until a search
    // succeeds.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, panAvvio_, 1);
    elenco()->setVisible(false);

    connect(btnCerca, &QPushButton::clicked, this, &FinestraRicerca::btnCercaClick);
    connect(buttons[0], &QPushButton::clicked, this, &FixedDialog::chiudi);

    auto* fields = new FieldConventions(this);
    for (const Criterion& c : criteria_) {
        // A criterion without its own highlight gets the default one, keyed by its control name
        // alone.
        if (c.highlight.isEmpty())
            fields->highlight({c.control});
        else
            fields->highlight(c.control, c.highlight);
    }
    fields->returnChain(names, true);
}

void FinestraRicerca::FormShow()
{
    elenco()->resetQuickFind();
    // With no criteria, nothing is given focus.
    if (!criteria_.empty())
        if (QWidget* first = findChild<QWidget*>(criteria_.front().control))
            first->setFocus();
}

void FinestraRicerca::FormClose()
{
    ListWindow::FormClose();
    // The notice is hidden after the base close so that it does not show the next time the window
    // opens.
    lblAttendere_->setVisible(false);
}

void FinestraRicerca::btnCercaClick()
{
    QStringList texts;
    for (const Criterion& c : criteria_)
        texts << controlText(this, c.control);
    const RicercaMultiCriterio rule(design().source.layout, criteria_, texts);
    // The number of filled criteria is stored in the hidden count label.
    lblConta_->setText(QString::number(rule.filled()));

    const RigaRiepilogo& line = *design().list.line;
    // A large register is read by parts at once, each listing its own lines.
    std::vector<SummaryLines> parts;
    const storage::FileStatus status = scanSourceShared(
        design().source,
        [&](int count, qint64 records) {
            // One list per part, each reserved for its share plus one; for example, 1000 records
            // in 3 parts reserve 334 lines each.
            for (int p = 0; p < count; ++p) {
                parts.push_back(elenco()->newLines());
                parts.back().reserve(records / count + 1, line);
            }
        },
        [&](int part, qint64 position, const storage::RecordView& record) {
            // Each part adds only to its own list, indexed by `part`, so the parts never write to
            // the same list.
            if (rule.matches(record))
                parts[static_cast<std::size_t>(part)].add(line, record, position);
        });
    if (!status) {
        // The criteria panel stays; nothing is listed.
        elenco()->model().clear();
        archiveFailure(status);
        return;
    }
    // The parts are joined in part order.
    elenco()->setLines(SummaryLines::joined(std::move(parts)));
    panAvvio_->setVisible(false);
    elenco()->setVisible(true);
    // The quick-find box starts empty and takes the focus for the new result.
    elenco()->txtTrova()->clear();
    elenco()->txtTrova()->setFocus();
}

}  // namespace ui
