/*
 * Builds and drives the document editor shared by every document kind. The kind supplies the
 * record layout, captions, extra toolbar commands, block type and output-window openers. This code
 * lays out the firm, customer and number sections, the item rows, the notes and the flag, then
 * wires field conventions, hints and buttons. The firm data is read from settings on each show the
 * program triggers and written back before closing, with UserEdits tracking the firm controls.
 * Clearing for a new document keeps those controls. Save, print, preview and PDF each first
 * recompute the totals and stop when that fails. openArchiveYear points an editor at one year's
 * archive file.
 */
#include "documents/editor/DocumentEditor.h"

#include "app/Logo.h"
#include "app/Numerazione.h"
#include "app/Settings.h"
#include "app/checkers/Checkers.h"
#include "core/Dates.h"
#include "core/Format.h"
#include "core/Text.h"
#include "documents/editor/DocumentTotals.h"
#include "platform/Services.h"
#include "registers/customers/CustomerTables.h"
#include "registers/customers/TrovaClienti.h"
#include "registers/fleet/TrovaFlotta.h"
#include "storage/YearlyArchive.h"
#include "ui/Messages.h"
#include "ui/RecordBinding.h"
#include "ui/UserEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace documents {

namespace {

using ui::Keys;
using ui::Picture;

// The message RegisterEditor shows when txtCliente is empty on Save; the number and date messages
// come from the kind.
const QString kCustomerMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
// checkBeforeSave puts in %1 the amount that amountTooLong reports as over the archive's length.
const QString kAmountTooLong = QStringLiteral(
    "Attenzione: l'importo %1 è troppo lungo per essere salvato in archivio, che ne conserva al massimo 10 "
    "caratteri.\n\r\n\rRidurre le quantità o i prezzi delle righe e premere di nuovo Salva.");

// The fields of the header in the order of the Return chain, which leads from
// the notes back to the firm's name.
const QStringList& headerChain()
{
    // Also the set of header fields that wireHeader highlights when focused. Built once and shared
    // by every editor.
    static const QStringList chain = {
        QStringLiteral("txtDitta"),          QStringLiteral("txtViaDitta"),    QStringLiteral("txtCapDitta"),
        QStringLiteral("txtCittaDitta"),     QStringLiteral("txtProvDitta"),   QStringLiteral("txtIvaDitta"),
        QStringLiteral("txtCodFiscDitta"),   QStringLiteral("txtLibero01"),    QStringLiteral("txtLibero02"),
        QStringLiteral("txtCliente"),        QStringLiteral("txtViaCliente"),  QStringLiteral("txtCapCliente"),
        QStringLiteral("txtCittaCliente"),   QStringLiteral("txtProvCliente"), QStringLiteral("txtIvaCliente"),
        QStringLiteral("txtCodFiscCliente"), QStringLiteral("txtRiferimenti"), QStringLiteral("txtNumFatt"),
        QStringLiteral("txtData"),           QStringLiteral("txtPagamento"),   QStringLiteral("txtBanca"),
        QStringLiteral("txtIban"),           QStringLiteral("txtNote"),
    };
    return chain;
}

// The controls that clearing for a new document keeps: the firm, the payment
// terms and the VAT rate (the controls of "Ditta Emittente").
const QStringList& keptByClearing()
{
    // Derived once from kFirmKeys. clearForm spares these controls, and UserEdits watches them for
    // changes to write back.
    static const QStringList kept = app::settingControls(kFirmKeys);
    return kept;
}

// The nine fields of the firm, which btnCancDitta empties.
constexpr std::size_t kFirmFields = 9;

// Hints every document editor gives, whatever its kind.
std::vector<ui::CommandHint> commonHints(BlockKind block)
{
    // Hints for the buttons that every kind creates in its header and toolbar.
    std::vector<ui::CommandHint> hints = {
        {QStringLiteral("btnCancDitta"), QStringLiteral("Cancella i dati della Ditta emittente.")},
        {QStringLiteral("btnLogo"), QStringLiteral("Carica il logo della Ditta emittente.")},
        {QStringLiteral("btnIvaDitta"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnIvaCliente"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnCodFiscDitta"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnCodFiscCliente"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("impOggi"), QStringLiteral("Inserisci la data corrente.")},
        {QStringLiteral("cmdCalcola"), QStringLiteral("Effettua il calcolo dei totali.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
    };
    // These hints must match the buttons buildCustomerBlock creates for the same block type; a
    // hint for an absent button would have nothing to attach to.
    if (block == BlockKind::Vehicle) {
        hints.push_back({QStringLiteral("impCliente"),
                         QStringLiteral("Importa i dati del Cliente e del veicolo dall'archivio anagrafico.")});
        hints.push_back({QStringLiteral("cmdDatiComputer"), QStringLiteral("Importa i dati del veicolo noleggiato.")});
        hints.push_back({QStringLiteral("cmdAntVeicolo"), QStringLiteral("Visualizza i dati del veicolo noleggiato.")});
    } else {
        hints.push_back(
            {QStringLiteral("impCliente"), QStringLiteral("Importa i dati del Cliente dall'archivio anagrafico.")});
        hints.push_back({QStringLiteral("cmdDatiTrasporto"),
                         QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto.")});
    }
    return hints;
}

// Turns the kind into the design of the shared register editor: record layout, title, the field
// focused first, and the required fields with their messages.
ui::RegisterEditorDesign editorDesign(const DocumentKind& kind)
{
    ui::RegisterEditorDesign design;
    design.layout = kind.layout;
    design.title = kind.title;
    design.firstField = QStringLiteral("txtCliente");
    design.required = {
        {QStringLiteral("txtCliente"), kCustomerMissing},
        {QStringLiteral("txtNumFatt"), kind.numberMissing},
        {QStringLiteral("txtData"), kind.dateMissing},
    };
    design.dateField = QStringLiteral("txtData");
    // A failing archive is reported as an error, while the first-record and save failures are only
    // warnings.
    design.archiveFailureKind = platform::MessageKind::Error;
    design.firstAndSaveFailureKind = platform::MessageKind::Warning;
    design.helpTitle = documentsHelpTitle();
    design.helpText = documentsHelpText();
    return design;
}

// Takes the selection off a drop-down list and keeps its text.
void dropSelection(QComboBox* combo)
{
    // Reading the text before resetting the index keeps it, since clearing the selection also
    // clears the edit text.
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

void boldVerdana(QWidget* w)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(9);
    font.setBold(true);
    w->setFont(font);
}

}  // namespace

DocumentEditor::DocumentEditor(const DocumentKind& kind, QWidget* parent)
    : NumberedEditor(editorDesign(kind), parent), kind_(kind)
{
    // ui::window and windowAs find editors by this name. For example, "frmDDT" is what the menu's
    // blocks and the transport dialog's target name.
    setObjectName(kind.variable);
    core::applyProgramFormat();
    // build() runs only after the name and the program format are set.
    build();
}

int DocumentEditor::capacityOf(const char* control) const
{
    // Every control's capacity comes from the kind's record. The assertion names any control the
    // layout lacks.
    const int index = kind_.layout.indexOfControl(QLatin1String(control));
    Q_ASSERT_X(index >= 0, "DocumentEditor", control);
    return kind_.layout.field(index).capacity;
}

void DocumentEditor::build()
{
    // The toolbar along the top; the kind's own commands come before Guida,
    // the browse arrows go beside the hint line.
    std::vector<ui::Command> commands = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
        {QStringLiteral("cmdSospese"), kind_.pendingLabel, Picture::List},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Picture::Print},
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), Picture::Preview},
        {QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF"), Picture::Pdf},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Picture::Export},
        {QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), Picture::Note},
    };
    // The kind's own commands sit between Numerazione and Guida, in the kind's order.
    for (const KindCommand& command : kind_.commands)
        commands.push_back({command.name, command.label, command.picture});
    commands.push_back({QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help});
    commands.push_back({QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit});
    QVBoxLayout* content =
        buildFrame(commands, QStringLiteral("Pronto per archiviare una nuova scheda..."), /*commandsOnTop=*/true);
    content->setSpacing(4);

    auto* blocks = new QHBoxLayout;
    content->addLayout(blocks);
    buildFirmBlock(blocks);
    buildCustomerBlock(blocks);
    // Equal stretch gives the firm and customer sections equal widths.
    blocks->setStretch(0, 1);
    blocks->setStretch(1, 1);
    buildNumberBlock(content);

    auto* rows = new QHBoxLayout;
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("panArticoli"));
    buildItemRows(area);
    rows->addWidget(area);
    rows->addStretch(1);
    content->addLayout(rows);

    auto* bottom = new QHBoxLayout;
    ui::addEdit(bottom, QStringLiteral("txtNote"), QStringLiteral("NOTE:"), capacityOf("txtNote"));
    ui::addCheck(bottom, QStringLiteral("chkSaldata"), kind_.flagCaption)->setCursor(Qt::PointingHandCursor);
    content->addLayout(bottom);
    content->addStretch(1);

    // lblFile and lblAnno hold placeholder texts until openArchiveYear writes the archive path and
    // the year into them.
    ui::addHiddenLabel(this, QStringLiteral("lblFile"), QStringLiteral("lblFile"));
    ui::addHiddenLabel(this, QStringLiteral("lblAnno"), QStringLiteral("lblAnno"));
    ui::addHiddenLabel(this, QStringLiteral("lblInizio"), QStringLiteral("1"));
    ui::addHiddenLabel(this, QStringLiteral("lblSolare"), QStringLiteral("ANNO"));
    // One hidden label per mem control of the layout. These are the labels that block dialogs fill
    // and read, for example memVettore for a delivery note.
    for (const QString& label : blockLabels())
        ui::addHiddenLabel(this, label);

    // Only the edits and combos built so far get the bold font, so this must come after every
    // section and item row exists.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        boldVerdana(edit);
    for (QComboBox* combo : findChildren<QComboBox*>())
        boldVerdana(combo);

    for (const KindCommand& command : kind_.commands) {
        // The opener is copied into the lambda, so it does not depend on the loop variable after
        // build returns.
        const Opener action = command.action;
        connect(findChild<QAbstractButton*>(command.name), &QAbstractButton::clicked, this,
                [this, action] { open(action); });
    }
    wireHeader();
    wireItemRows();
    // Created after all controls exist, so it can watch each kept firm control.
    firmEdits_ = new ui::UserEdits(this, keptByClearing());

    std::vector<ui::CommandHint> hints = commonHints(kind_.block);
    // Kind hints follow the common ones, so the kind's hint list stays separate from the shared
    // one.
    hints.insert(hints.end(), kind_.hints.begin(), kind_.hints.end());
    wireCommands(hints);
    // The four sections get the hint background through the field conventions.
    for (const char* panel : {"panDitta", "panCliente", "panNumFattura", "panArticoli"})
        fields().hintBackground(findChild<QWidget*>(QLatin1String(panel)));

    ui::connectButtons(this, {
                                 {"cmdTrova", &DocumentEditor::cmdTrovaClick},
                                 {"cmdSospese", &DocumentEditor::cmdSospeseClick},
                                 {"cmdEsporta", &DocumentEditor::cmdEsportaClick},
                                 {"cmdStampa", &DocumentEditor::cmdStampaClick},
                                 {"cmdAnteprima", &DocumentEditor::cmdAnteprimaClick},
                                 {"cmdPDF", &DocumentEditor::cmdPDFClick},
                                 {"cmdNumerazione", &DocumentEditor::cmdNumerazioneClick},
                                 {"cmdCalcola", &DocumentEditor::cmdCalcolaClick},
                                 {"btnCancDitta", &DocumentEditor::btnCancDittaClick},
                                 {"btnLogo", &DocumentEditor::btnLogoClick},
                                 {"btnIvaDitta", &DocumentEditor::btnIvaDittaClick},
                                 {"btnIvaCliente", &DocumentEditor::btnIvaClienteClick},
                                 {"btnCodFiscDitta", &DocumentEditor::btnCodFiscDittaClick},
                                 {"btnCodFiscCliente", &DocumentEditor::btnCodFiscClienteClick},
                                 {"impCliente", &DocumentEditor::impClienteClick},
                                 {"impOggi", &DocumentEditor::impOggiClick},
                             });
    // Only the buttons that buildCustomerBlock created for this block type are connected: the two
    // vehicle buttons, or cmdDatiTrasporto.
    if (kind_.block == BlockKind::Vehicle) {
        ui::connectButtons(this, {
                                     {"cmdDatiComputer", &DocumentEditor::cmdDatiComputerClick},
                                     {"cmdAntVeicolo", &DocumentEditor::blockDataClick},
                                 });
    } else {
        ui::connectButtons(this, {{"cmdDatiTrasporto", &DocumentEditor::blockDataClick}});
    }
}

QBoxLayout* DocumentEditor::buildFirmBlock(QBoxLayout* into)
{
    // Four rows: name with the logo and clear buttons, address, tax numbers with check buttons,
    // and two free fields.
    ui::Section firm(this, into, QStringLiteral("panDitta"), Picture::Money);
    QHBoxLayout* row = firm.row();
    ui::addEdit(row, QStringLiteral("txtDitta"), QStringLiteral("Ditta emittente:"), capacityOf("txtDitta"));
    ui::addFieldButton(row, QStringLiteral("btnLogo"), Picture::Open, QStringLiteral("Logo"));
    ui::addFieldButton(row, QStringLiteral("btnCancDitta"), Picture::Exit, QStringLiteral("Cancella"));
    row = firm.row();
    ui::addEdit(row, QStringLiteral("txtViaDitta"), QStringLiteral("Via e numero civico:"), capacityOf("txtViaDitta"));
    ui::addEdit(row, QStringLiteral("txtCapDitta"), QStringLiteral("CAP:"), capacityOf("txtCapDitta"), 5);
    ui::addEdit(row, QStringLiteral("txtCittaDitta"), QStringLiteral("Città:"), capacityOf("txtCittaDitta"));
    ui::addComboEdit(row, QStringLiteral("txtProvDitta"), QStringLiteral("Prov."), capacityOf("txtProvDitta"),
                     registers::provinceCodes());
    row = firm.row();
    ui::addEdit(row, QStringLiteral("txtIvaDitta"), QStringLiteral("Partita IVA:"), capacityOf("txtIvaDitta"), 0,
                Keys::Digits);
    ui::addFieldButton(row, QStringLiteral("btnIvaDitta"), Picture::Check, QStringLiteral("Controlla"));
    ui::addEdit(row, QStringLiteral("txtCodFiscDitta"), QStringLiteral("Codice fiscale:"),
                capacityOf("txtCodFiscDitta"), ui::kTaxCodeSample);
    ui::addFieldButton(row, QStringLiteral("btnCodFiscDitta"), Picture::Check, QStringLiteral("Controlla"));
    row = firm.row();
    ui::addEdit(row, QStringLiteral("txtLibero01"), QStringLiteral("Campo libero 1:"), capacityOf("txtLibero01"));
    ui::addEdit(row, QStringLiteral("txtLibero02"), QStringLiteral("Campo libero 2:"), capacityOf("txtLibero02"));
    return into;
}

void DocumentEditor::buildCustomerBlock(QBoxLayout* into)
{
    ui::Section customer(this, into, QStringLiteral("panCliente"), Picture::Person);
    QHBoxLayout* row = customer.row();
    ui::addEdit(row, QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome o ragione sociale Cliente:"),
                capacityOf("txtCliente"));
    ui::addFieldButton(row, QStringLiteral("impCliente"), Picture::Person, QStringLiteral("Importa"))
        ->setCursor(Qt::PointingHandCursor);
    row = customer.row();
    ui::addEdit(row, QStringLiteral("txtViaCliente"), QStringLiteral("Via e numero civico:"),
                capacityOf("txtViaCliente"));
    ui::addEdit(row, QStringLiteral("txtCapCliente"), QStringLiteral("CAP:"), capacityOf("txtCapCliente"), 5);
    ui::addEdit(row, QStringLiteral("txtCittaCliente"), QStringLiteral("Città:"), capacityOf("txtCittaCliente"));
    ui::addComboEdit(row, QStringLiteral("txtProvCliente"), QStringLiteral("Prov."), capacityOf("txtProvCliente"),
                     registers::provinceCodes());
    row = customer.row();
    ui::addEdit(row, QStringLiteral("txtIvaCliente"), QStringLiteral("Partita IVA:"), capacityOf("txtIvaCliente"), 0,
                Keys::Digits);
    ui::addFieldButton(row, QStringLiteral("btnIvaCliente"), Picture::Check, QStringLiteral("Controlla"));
    ui::addEdit(row, QStringLiteral("txtCodFiscCliente"), QStringLiteral("Codice fiscale:"),
                capacityOf("txtCodFiscCliente"), ui::kTaxCodeSample);
    ui::addFieldButton(row, QStringLiteral("btnCodFiscCliente"), Picture::Check, QStringLiteral("Controlla"));
    row = customer.row();
    ui::addEdit(row, QStringLiteral("txtRiferimenti"), QStringLiteral("Riferimenti:"), capacityOf("txtRiferimenti"));
    // A vehicle block gets the import and view buttons. Any other block gets the single transport
    // button, which must share its name with the hint and the connection in build.
    if (kind_.block == BlockKind::Vehicle) {
        row->addWidget(ui::commandButton(this, QStringLiteral("cmdDatiComputer"), QStringLiteral("Dati veicolo"),
                                         Picture::Car, QSize(128, 26)),
                       0, Qt::AlignBottom);
        ui::addFieldButton(row, QStringLiteral("cmdAntVeicolo"), Picture::Preview, QStringLiteral("Dati veicolo"))
            ->setCursor(Qt::PointingHandCursor);
    } else {
        row->addWidget(ui::commandButton(this, QStringLiteral("cmdDatiTrasporto"), QStringLiteral("Dati trasporto"),
                                         Picture::Car, QSize(136, 26)),
                       0, Qt::AlignBottom);
    }
}

void DocumentEditor::buildNumberBlock(QBoxLayout* into)
{
    // The section picture is the kind's emblem, and the number caption is the kind's own.
    ui::Section number(this, into, QStringLiteral("panNumFattura"), kind_.emblem);
    QHBoxLayout* row = number.row();
    ui::addEdit(row, QStringLiteral("txtNumFatt"), kind_.numberCaption, capacityOf("txtNumFatt"), 10)
        ->setAlignment(Qt::AlignCenter);
    ui::addEdit(row, QStringLiteral("txtData"), QStringLiteral("Data emissione:"), capacityOf("txtData"), 10)
        ->setAlignment(Qt::AlignCenter);
    ui::addFieldButton(row, QStringLiteral("impOggi"), Picture::Calendar, QStringLiteral("Oggi"))
        ->setCursor(Qt::PointingHandCursor);
    ui::addEdit(row, QStringLiteral("txtPagamento"), QStringLiteral("Pagamento:"), capacityOf("txtPagamento"));
    ui::addEdit(row, QStringLiteral("txtBanca"), QStringLiteral("Banca d'appoggio:"), capacityOf("txtBanca"));
    ui::addEdit(row, QStringLiteral("txtIban"), QStringLiteral("IBAN:"), capacityOf("txtIban"));
}

void DocumentEditor::wireHeader()
{
    ui::FieldConventions& f = fields();
    // Highlighting and the Return chain share the same order, ending at txtNote.
    f.highlight(headerChain());
    f.returnChain(headerChain());
    f.keys(QStringLiteral("txtIvaDitta"), Keys::Digits);
    f.keys(QStringLiteral("txtIvaCliente"), Keys::Digits);
    // Tax codes, the IBAN and the provinces are upper-cased and trimmed after each key release.
    // The customer's province is folded once more on leaving the field.
    for (const char* name : {"txtCodFiscDitta", "txtCodFiscCliente", "txtIban", "txtProvDitta", "txtProvCliente"})
        f.foldOnRelease(QLatin1String(name), ui::Fold::UpperTrimmed);
    f.foldOnExit(QStringLiteral("txtProvCliente"), ui::Fold::UpperTrimmed);
    // Each extra command of the kind shows its own hint.
    for (const KindCommand& command : kind_.commands)
        f.hint(command.name, command.hint);
}

QStringList DocumentEditor::blockLabels() const
{
    QStringList labels;
    for (const storage::Field& field : kind_.layout.fields()) {
        const auto name = field.control.view();
        // Only controls whose names begin with "mem" become hidden labels. For example, memPorto
        // is kept and txtCliente is skipped.
        if (name.starts_with("mem"))
            labels << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    return labels;
}

void DocumentEditor::open(const Opener& opener)
{
    // An empty opener, for a window the kind does not provide, does nothing.
    if (opener)
        opener(*this);
}

// ---- Showing, clearing, closing ------------------------------------------------

void DocumentEditor::showEvent(QShowEvent* event)
{
    // Firm settings are read before the base show so its focus and state see them. Restoring from
    // minimised does not count, so firm data the operator typed is not overwritten.
    if (!event->spontaneous())
        readFirmSettings();
    ui::RegisterEditor::showEvent(event);
}

void DocumentEditor::readFirmSettings()
{
    app::readSettings(this, kFirmSection, kFirmKeys);
    // The reset comes after reading, so values loaded from settings do not count as operator
    // edits.
    firmEdits_->reset();
}

void DocumentEditor::writeFirmSettings() { app::writeSettings(this, kFirmSection, kFirmKeys, firmEdits_); }

// Runs before the window closes, so firm changes reach the settings on every close.
void DocumentEditor::beforeClose() { writeFirmSettings(); }

void DocumentEditor::clearForm()
{
    // Every record control is cleared except the kept firm controls. The form then returns to its
    // first page, and the province combos keep no selected item.
    ui::clearRecordControls(this, kind_.layout, keptByClearing());
    showPage(1);
    for (const char* name : {"txtProvDitta", "txtProvCliente"})
        dropSelection(findChild<QComboBox*>(QLatin1String(name)));
    lblPosizione()->clear();
    if (QWidget* customer = findChild<QWidget*>(QStringLiteral("txtCliente")))
        customer->setFocus();
}

// ---- New and Save ------------------------------------------------------------------

void DocumentEditor::cmdNuovoClick()
{
    // Today is read once, so the number and the date written below come from the same day.
    const QDate today = platform::clock().today();
    const std::optional<QString> number = clearForNextNumber(kind_.callerKey, today);
    // Without a number, neither the number nor the date is written.
    if (!number)
        return;
    ui::setControlText(this, QStringLiteral("txtNumFatt"), *number);
    ui::setControlText(this, QStringLiteral("txtData"), core::formatDate(today));
    if (QWidget* customer = findChild<QWidget*>(QStringLiteral("txtCliente")))
        customer->setFocus();
}

bool DocumentEditor::checkBeforeSave()
{
    // Totals that cannot be computed are never saved beside their rows.
    if (!computeFigures())
        return false;
    if (!ui::RegisterEditor::checkBeforeSave())
        return false;
    // amountTooLong returns the first amount that is too long; when it returns one, the save stops
    // there.
    if (const std::optional<QString> amount = amountTooLong(readFigures(this))) {
        platform::warning(this, kAmountTooLong.arg(*amount));
        return false;
    }
    return true;
}

// ---- Commands of the kind's own windows --------------------------------------------

void DocumentEditor::cmdTrovaClick() { open(kind_.windows.search); }
void DocumentEditor::cmdSospeseClick() { open(kind_.windows.pending); }
void DocumentEditor::cmdEsportaClick() { open(kind_.windows.exporter); }

// The printout shows the rows with the totals computed from them.
void DocumentEditor::cmdStampaClick()
{
    // A failed computation opens no printout, so rows are never printed beside stale totals.
    if (computeFigures())
        open(kind_.windows.print);
}

void DocumentEditor::cmdAnteprimaClick()
{
    if (computeFigures())
        open(kind_.windows.preview);
}

void DocumentEditor::cmdPDFClick()
{
    if (computeFigures())
        open(kind_.windows.pdf);
}

void DocumentEditor::cmdNumerazioneClick() { app::ImpostaNumerazione(this, kind_.callerKey, kind_.numberingTitle); }

// ---- The blocks ------------------------------------------------------------------

void DocumentEditor::btnCancDittaClick()
{
    // Marking each control as edited means the emptied firm values are written to the settings
    // when the editor closes.
    for (std::size_t i = 0; i < kFirmFields; ++i) {
        ui::setControlText(this, QLatin1String(kFirmKeys[i].control), QString());
        firmEdits_->markEdited(QLatin1String(kFirmKeys[i].control));
    }
    if (QWidget* firm = findChild<QWidget*>(QStringLiteral("txtDitta")))
        firm->setFocus();
}

void DocumentEditor::btnLogoClick() { ui::DialogoModale<app::TfrmLogo>(this); }

// Each check receives the trimmed text of its field.
void DocumentEditor::btnIvaDittaClick() { app::ControllaPartitaIva(this, trimmed("txtIvaDitta")); }
void DocumentEditor::btnIvaClienteClick() { app::ControllaPartitaIva(this, trimmed("txtIvaCliente")); }
void DocumentEditor::btnCodFiscDittaClick() { app::ControllaCodiceFiscale(this, trimmed("txtCodFiscDitta")); }
void DocumentEditor::btnCodFiscClienteClick() { app::ControllaCodiceFiscale(this, trimmed("txtCodFiscCliente")); }

void DocumentEditor::impClienteClick()
{
    // The customer search receives this kind's caller key, so that its choice is written back into
    // this editor.
    ui::DialogoModale<registers::TfrmTrovaClienti>(
        this, [this](registers::TfrmTrovaClienti& search) { ui::setChiaveChiamante(&search, kind_.callerKey); });
}

void DocumentEditor::cmdDatiComputerClick()
{
    ui::DialogoModale<registers::TfrmTrovaFlotta>(
        this, [this](registers::TfrmTrovaFlotta& search) { ui::setChiaveChiamante(&search, kind_.callerKey); });
}

// Opens the kind's block-data opener, which for a delivery note is the transport-data dialog.
void DocumentEditor::blockDataClick() { open(kind_.windows.blockData); }

void DocumentEditor::impOggiClick()
{
    ui::setControlText(this, QStringLiteral("txtData"), core::formatDate(platform::clock().today()));
}

// ---- The documents menu ------------------------------------------------------------

bool openArchiveYear(DocumentEditor& editor, QStringView year)
{
    // yearlyArchivePath returns nothing when no path can be formed for the year and extension. The
    // editor is then left untouched.
    const std::optional<QString> path = storage::yearlyArchivePath(year, editor.kind().extension);
    if (!path)
        return false;
    ui::setControlText(&editor, QStringLiteral("lblFile"), *path);
    ui::setControlText(&editor, QStringLiteral("lblAnno"), year.toString());
    // yearTitle ends with "anno ", so the year 2014 makes the title end "anno 2014".
    editor.setWindowTitle(editor.kind().yearTitle + year.toString());
    return true;
}

}  // namespace documents
