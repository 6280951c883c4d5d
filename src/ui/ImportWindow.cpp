/*
 * Builds an import window on top of the search window. The search's source is rewired to read its
 * path from the window's own hidden lblFile, and the year panel is put above everything the search
 * window laid out, with panAvvio hidden. FormShow brings back the year panel with the current
 * year. btnApriClick checks the year, stores that year's archive path in lblFile, swaps the year
 * panel for panAvvio and focuses the first criterion.
 */
#include "ui/ImportWindow.h"

#include "core/Text.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"
#include "ui/YearChooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The search reads the archive named by the window's own lblFile.
SearchWindowDesign readingOwnArchive(SearchWindowDesign search, const QWidget* self)
{
    // The fixed file name is cleared so that the path function is the only source. The function
    // reads lblFile afresh at each call, so every Apri changes the archive that the next search
    // reads. The label itself is added later in this constructor.
    search.window.source.fileName.clear();
    search.window.source.path = [self] { return core::platformTrim(controlText(self, QStringLiteral("lblFile"))); };
    return search;
}

}  // namespace

FinestraImportazione::FinestraImportazione(QWidget* owner, ImportWindowDesign design)
    : FinestraRicerca(owner, readingOwnArchive(std::move(design.search), this)), extension_(design.extension)
{
    panAnno_ = new QWidget(this);
    panAnno_->setObjectName(QStringLiteral("panAnno"));
    QVBoxLayout* column = centredCard(panAnno_, QStringLiteral("shpAnno"), 560);
    QWidget* card = column->parentWidget();
    QLabel* heading = addListText(card, column, "lblTitolo", design.heading, "darkcyan");
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    addListText(card, column, "lblInfoAnno", QStringLiteral("Indicare l'anno solare e premere Apri."));

    auto* yearRow = new QHBoxLayout;
    txtAnno_ = new QLineEdit(card);
    txtAnno_->setObjectName(QStringLiteral("txtAnno"));
    txtAnno_->setFont(criterionFont());
    txtAnno_->setAlignment(Qt::AlignCenter);
    txtAnno_->setFixedWidth(90);
    yearRow->addWidget(txtAnno_);
    QPushButton* btnApri = listButton(card, "btnApri", QStringLiteral("Apri"));
    yearRow->addWidget(btnApri);
    yearRow->addStretch(1);
    column->addLayout(yearRow);

    addListText(card, column, "lblInfo01", design.note);
    addListText(card, column, "lblInfo02", design.warning, "crimson");
    addHiddenLabel(this, QStringLiteral("lblFile"));

    // The search waits for a year: its button stays disabled here.
    const auto buttons = addButtonRow(card, column, nullptr, {{"btnClose", "Chiudi"}, {"btnNoCerca", "Cerca"}});
    buttons[1]->setEnabled(false);

    // The search window's layout must be a QVBoxLayout, since the cast is unchecked. Index 0 with
    // stretch 1 puts the year panel on top of it.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, panAnno_, 1);
    findChild<QWidget*>(QStringLiteral("panAvvio"))->setVisible(false);

    auto* fields = new FieldConventions(this);
    setupYearField(*fields, txtAnno_, btnApri);
    fields->highlight({txtAnno_->objectName()});

    connect(btnApri, &QPushButton::clicked, this, &FinestraImportazione::btnApriClick);
    connect(buttons[0], &QPushButton::clicked, this, &FixedDialog::chiudi);
}

void FinestraImportazione::FormShow()
{
    // Each showing starts over from the year panel with the current year, the quick find reset and
    // the result list hidden, so results from an earlier year are not left in view.
    txtAnno_->setText(currentYearText());
    elenco()->resetQuickFind();
    panAnno_->setVisible(true);
    findChild<QWidget*>(QStringLiteral("panAvvio"))->setVisible(false);
    elenco()->setVisible(false);
    txtAnno_->setFocus();
}

void FinestraImportazione::btnApriClick()
{
    const std::optional<ArchivioAnnuale> archive = SceltaAnnoArchivio(this, txtAnno_, extension_);
    // A refused year leaves the window on its year panel, unchanged.
    if (!archive)
        return;
    // The path is stored before panAvvio is shown, so a search started from there reads this
    // year's archive.
    setControlText(this, QStringLiteral("lblFile"), archive->path);
    findChild<QWidget*>(QStringLiteral("panAvvio"))->setVisible(true);
    elenco()->setVisible(false);
    panAnno_->setVisible(false);
    // The focus moves only when there are criteria and the first one's control is found by its
    // name; otherwise it stays where it is.
    if (!criteria().empty())
        if (QWidget* first = findChild<QWidget*>(criteria().front().control))
            first->setFocus();
}

}  // namespace ui
