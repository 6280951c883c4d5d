/*
 * A maximised dialog with two panels: a selection panel that takes a price-list name, and a list
 * panel built on the generic FinestraElenco. The list panel adds a heading, a total and a removal
 * button around FinestraElenco's record list. Visualizza scans the rate archive, keeps the rates
 * that pass a one-criterion rule on Listino, and swaps the panels. Elimina removes a line from the
 * shown list only, and showTotal keeps the count label and the print trailer in step with the
 * model. Closing clears the model, so each showing starts with an empty list.
 */
#include "registers/rates/Listino.h"

#include "core/Text.h"
#include "registers/rates/RateTables.h"
#include "ui/Builders.h"
#include "ui/Help.h"
#include "ui/ListWindow.h"
#include "ui/MultiCriteria.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>

namespace registers {

namespace {

// Shown as the selected list when no name is typed. It also becomes part of the report title.
const QString kAllLists = QStringLiteral("Tutti i listini in archivio.");

ui::ListDesign listDesign()
{
    ui::ListDesign design;
    design.line = &priceListLine();
    design.pointSize = 12;
    design.emptyFindKind = platform::MessageKind::Information;
    design.recall = false;
    // The list's own close button, btnEsci, emits closeRequested, which is connected below to
    // close the dialog.
    design.printCaption = "Stampa listino tariffe";
    design.closeName = "btnEsci";
    design.closeCaption = "Esci";
    return design;
}

// Sets the object name so the label can be found by name. The label is owned by its parent widget.
QLabel* addLabel(QWidget* parent, QBoxLayout* into, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    into->addWidget(label);
    return label;
}

}  // namespace

TfrmListino::TfrmListino(QWidget* owner) : ui::FixedDialog(owner, ui::Frame::Maximised)
{
    setWindowTitle(QStringLiteral(" Corvesta 2.0 - Listino Tariffe Noleggio Veicoli"));
    auto* layout = new QVBoxLayout(this);

    // The selection panel: the list name and Visualizza.
    panSelezione_ = new QWidget(this);
    panSelezione_->setObjectName(QStringLiteral("panSelezione"));
    auto* selection = new QVBoxLayout(panSelezione_);
    ui::addListText(panSelezione_, selection, "lblApri",
                    QStringLiteral("Indicare il nome di un listino e premere il pulsante Visualizza."));
    auto* nameRow = new QHBoxLayout;
    txtTipologia_ = new QLineEdit(panSelezione_);
    txtTipologia_->setObjectName(QStringLiteral("txtTipologia"));
    txtTipologia_->setFont(ui::criterionFont());
    nameRow->addWidget(txtTipologia_, 1);
    auto* btnVisualizza = ui::listButton(panSelezione_, "btnVisualizza", QStringLiteral("Visualizza"));
    nameRow->addWidget(btnVisualizza);
    selection->addLayout(nameRow);
    ui::addListText(panSelezione_, selection, "lblInformazioni",
                    QStringLiteral("Per ottenere l'elenco di tutti i listini in archivio, premere il pulsante "
                                   "Visualizza senza indicare alcun nome."));
    selection->addStretch(1);
    auto* selectionImages = new QHBoxLayout;
    selectionImages->addStretch(1);
    auto* imgGuidaSelezione = ui::commandButton(panSelezione_, QStringLiteral("imgGuidaSelezione"),
                                                QStringLiteral("Guida"), ui::Picture::Help);
    auto* imgEsci =
        ui::commandButton(panSelezione_, QStringLiteral("imgEsci"), QStringLiteral("Esci"), ui::Picture::Exit);
    selectionImages->addWidget(imgGuidaSelezione);
    selectionImages->addWidget(imgEsci);
    selection->addLayout(selectionImages);
    layout->addWidget(panSelezione_, 1);

    // The list panel: the machinery's list with the heading above it and the
    // total and the removal below it.
    elenco_ = new ui::FinestraElenco(this, listDesign());
    // This relies on FinestraElenco laying itself out with a QVBoxLayout, because the heading and
    // total rows are inserted into that layout by index.
    auto* body = static_cast<QVBoxLayout*>(elenco_->layout());
    auto* heading = new QHBoxLayout;
    addLabel(elenco_, heading, "lblTipologia", QStringLiteral("Listino selezionato:"));
    titTipologia_ = addLabel(elenco_, heading, "titTipologia", kAllLists);
    // The same bold font is reused for the total label below.
    QFont bold = titTipologia_->font();
    bold.setBold(true);
    titTipologia_->setFont(bold);
    heading->addStretch(1);
    auto* imgGuida = ui::commandButton(elenco_, QStringLiteral("imgGuida"), QStringLiteral("Guida"), ui::Picture::Help);
    heading->addWidget(imgGuida);
    // Index 0 puts the heading above all of FinestraElenco's own rows.
    body->insertLayout(0, heading);
    auto* totalRow = new QHBoxLayout;
    addLabel(elenco_, totalRow, "infValore", QStringLiteral("Totale tariffe in listino:"));
    lblTotale_ = addLabel(elenco_, totalRow, "lblTotale", QStringLiteral("0"));
    lblTotale_->setFont(bold);
    totalRow->addStretch(1);
    auto* btnElimina = ui::listButton(elenco_, "btnElimina", QStringLiteral("Elimina voce selezionata"));
    totalRow->addWidget(btnElimina);
    // Places the total row directly under the record list. If lstRecords were not a direct item of
    // this layout, indexOf would give -1 and the row would go to the top.
    body->insertLayout(body->indexOf(elenco_->lstRecords()) + 1, totalRow);
    // The list panel stays hidden until Visualizza completes a read.
    elenco_->setVisible(false);
    layout->addWidget(elenco_, 1);

    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmListino::btnVisualizzaClick);
    connect(btnElimina, &QPushButton::clicked, this, &TfrmListino::btnEliminaClick);
    connect(imgGuida, &QPushButton::clicked, this, &TfrmListino::imgGuidaClick);
    connect(imgGuidaSelezione, &QPushButton::clicked, this, &TfrmListino::imgGuidaClick);
    connect(imgEsci, &QPushButton::clicked, this, &ui::FixedDialog::chiudi);
    // Both the selection panel's Esci and the list's own close button close the dialog.
    connect(elenco_, &ui::FinestraElenco::closeRequested, this, &ui::FixedDialog::chiudi);
    // Closing empties the list.
    connect(this, &QDialog::finished, this, [this] { elenco_->model().clear(); });
}

void TfrmListino::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // after being minimised. Only a show triggered by the program moves the focus to the name
    // field.
    if (!event->spontaneous())
        txtTipologia_->setFocus();
}

void TfrmListino::btnVisualizzaClick()
{
    // The quick find and the total are reset before the scan, so a failed read leaves the total at
    // 0.
    elenco_->resetQuickFind();
    lblTotale_->setText(QStringLiteral("0"));

    // A rate belongs to the list whose name occurs in its own list name, A to Z
    // in either case, the name taken as typed; without a name every rate is shown.
    const QString name = txtTipologia_->text();
    // The name is trimmed only for the title. The rule below receives the name untrimmed.
    const QString shownName = core::platformTrim(name);
    titTipologia_->setText(shownName.isEmpty() ? kAllLists : shownName);
    // A rule with one criterion on the Listino field, with an empty caption and the typed name as
    // its value.
    const ui::RicercaMultiCriterio rule(
        rateSource().layout, {{QStringLiteral("txtTipologia"), QString(), QStringLiteral("Listino")}}, {name});
    ui::SummaryLines lines = elenco_->newLines();
    // Called once for each record read, with the record's position, which is stored with its line.
    const storage::FileStatus status =
        ui::scanSource(rateSource(), [&](qint64 position, const storage::RecordView& record) {
            if (rule.matches(record))
                lines.add(priceListLine(), record, position);
        });
    // The lines are handed to the list before the status is checked, so whatever was read reaches
    // the hidden list even when the read fails.
    elenco_->setLines(std::move(lines));
    // A file that cannot be read leaves the selection panel in place, silently.
    if (!status)
        return;
    elenco_->setReportTitle(QStringLiteral("Listino selezionato: ") + core::platformTrim(titTipologia_->text()));
    showTotal();
    panSelezione_->setVisible(false);
    elenco_->setVisible(true);
    // After the panels swap, typing goes straight into the list's quick find.
    elenco_->txtTrova()->setFocus();
}

void TfrmListino::btnEliminaClick()
{
    // A negative row means nothing is selected, so the method warns and removes nothing.
    const int row = elenco_->selectedRow();
    if (row < 0) {
        platform::warning(this, QStringLiteral("Attenzione: selezionare dall'elenco la voce che si vuole eliminare "
                                               "prima di premere il pulsante di cancellazione."));
        return;
    }
    // Only the shown model loses the line; the archive is not changed. The total and the trailer
    // are then recounted.
    elenco_->model().removeLine(row);
    showTotal();
}

void TfrmListino::showTotal()
{
    // The count comes from the model, so it matches what is shown and printed. The trailer adds a
    // separator line and this total below the printed list.
    lblTotale_->setText(QString::number(elenco_->model().count()));
    elenco_->setPrintTrailer({QStringLiteral("--------------------------"),
                              QStringLiteral("Totale tariffe in listino: ") + core::platformTrim(lblTotale_->text())});
}

// Both Guida buttons, on the selection panel and on the list panel, open this same topic.
void TfrmListino::imgGuidaClick() { ui::GuidaContestuale(this, priceListHelpTitle(), priceListHelpText()); }

QString priceListHelpTitle() { return QStringLiteral("Listino Tariffe Noleggio."); }

QString priceListHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("Il listino si apre dal Tariffario con il pulsante Listino: indicare il nome "
                       "del listino desiderato e premere il pulsante Visualizza. Premendo Visualizza senza "
                       "indicare alcun nome si ottiene l'elenco di tutte le tariffe in archivio."),
        QStringLiteral("Ogni riga del listino riporta la descrizione in listino della tariffa, il tipo di tariffa, "
                       "il tipo di veicolo, la classe, il numero di posti e il prezzo in listino; in fondo "
                       "all'elenco compare il totale delle tariffe del listino. Una voce si può togliere "
                       "dall'elenco con il pulsante Elimina voce selezionata, senza modificare l'archivio."),
        QStringLiteral("Una tariffa appartiene a un listino soltanto attraverso il campo Listino di appartenenza "
                       "del Tariffario: per comporre un listino parziale occorre quindi indicare lo stesso nome in "
                       "tutte le tariffe che ne fanno parte."),
        QStringLiteral("Il pulsante Stampa listino tariffe stampa le voci visualizzate insieme al totale delle "
                       "tariffe in listino."),
    };
    // Each paragraph break is written as two CRLF pairs.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registers
