/*
 * Builds and drives a contract editor, a NumberedEditor whose layout, screen sections, field
 * rules, remembered settings and linked windows all come from the ContractKind kept in kind_. The
 * constructor derives the editor and yearly designs from the kind, then build lays out the command
 * frame, the kind's sections, hidden labels, field conventions, hints and button handlers, in that
 * order. The section helpers return ScreenSection values and rows of the shape buildScreen walks
 * in kind_.screen. On show the remembered texts are read back and the form is cleared around them,
 * and on close they are written out. New draws the next contract number, Calcola counts rental
 * days, and the other commands open the kind's windows or modal dialogs keyed by kind_.callerKey.
 */
#include "contracts/common/ContractEditor.h"

#include "app/AllegaCartella.h"
#include "app/Logo.h"
#include "app/Numerazione.h"
#include "app/checkers/Checkers.h"
#include "contracts/common/ImpPrenotazioni.h"
#include "core/Dates.h"
#include "core/Format.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "registers/customers/CustomerTables.h"
#include "registers/customers/TrovaClienti.h"
#include "registers/fleet/FleetTables.h"
#include "registers/fleet/Flotta.h"
#include "registers/fleet/TrovaFlotta.h"
#include "registers/rates/TrovaTariffa.h"
#include "ui/RecordBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace contracts {

namespace {

using ui::Picture;

// The checks of Save, in their order; the date is also checked to be one.
const std::vector<ui::RequiredField>& saveChecks()
{
    // A function-local static built on the first call; editorDesign copies it into the design of
    // every contract kind.
    static const std::vector<ui::RequiredField> checks = {
        {QStringLiteral("txtDitta"), QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la "
                                                    "denominazione della propria Ditta di Corvesta.")},
        {QStringLiteral("txtNumContratto"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del contratto.")},
        {QStringLiteral("txtData"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di stipula del contratto.")},
        {QStringLiteral("txtLuogo"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il luogo di stipula del contratto.")},
        {QStringLiteral("txtCliente"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.")},
    };
    return checks;
}

// Every kind shares the required fields, the first field (txtCliente), the date field and
// attachment support; only the layout, title and help come from the kind.
ui::RegisterEditorDesign editorDesign(const ContractKind& kind)
{
    ui::RegisterEditorDesign design;
    design.layout = kind.layout;
    design.title = kind.title;
    design.firstField = QStringLiteral("txtCliente");
    design.required = saveChecks();
    design.dateField = QStringLiteral("txtData");
    design.attachments = true;
    // A failure while reading the archive is reported as an error, while the first-record and save
    // failures are reported as warnings.
    design.archiveFailureKind = platform::MessageKind::Error;
    design.firstAndSaveFailureKind = platform::MessageKind::Warning;
    design.helpTitle = kind.helpTitle;
    design.helpText = kind.helpText;
    return design;
}

// Only the archive extension varies by kind; the picture is always the contract one.
ui::YearlyEditorDesign yearlyDesign(const ContractKind& kind)
{
    ui::YearlyEditorDesign yearly;
    yearly.extension = kind.extension;
    yearly.picture = Picture::Contract;
    return yearly;
}

// The hints of the controls every contract editor has.
const std::vector<ui::CommandHint>& contractHints()
{
    // Hints for the controls every kind has; build appends kind_.hints after these, so a kind's
    // own controls get theirs too.
    static const std::vector<ui::CommandHint> hints = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Predispone la schermata per l'emissione di un nuovo contratto.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna il contratto corrente.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza il primo contratto in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza il contratto precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza il contratto successivo in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultimo contratto in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova un contratto in archivio.")},
        {QStringLiteral("cmdDaSaldare"), QStringLiteral("Visualizza il riepilogo dei contratti da saldare.")},
        {QStringLiteral("cmdEsporta"),
         QStringLiteral("Esporta i contratti in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdImporta"), QStringLiteral("Importa i dati dall'archivio annuale delle prenotazioni.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa il contratto corrente.")},
        {QStringLiteral("cmdWord"), QStringLiteral("Esporta e stampa il contratto corrente.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file al contratto corrente.")},
        {QStringLiteral("cmdNumerazione"),
         QStringLiteral("Imposta il numero iniziale per la numerazione dei contratti.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("cmdCalcola"), QStringLiteral("Calcola il numero totale dei giorni di noleggio.")},
        {QStringLiteral("impCliente"), QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti.")},
        {QStringLiteral("impVeicolo"), QStringLiteral("Importa i dati dalla Flotta Automezzi.")},
        {QStringLiteral("impTariffa"), QStringLiteral("Importa i dati dal Tariffario Noleggi.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnLogo"), QStringLiteral("Carica il logo della Ditta emittente.")},
    };
    return hints;
}

QString numberingTitle() { return QStringLiteral("Impostazione inizio numerazione contratti"); }

}  // namespace

// The entries of the txtTariffa combo built in rateSection, in the order they are listed.
const QStringList& rateKinds()
{
    static const QStringList items = {QStringLiteral("Oraria"),  QStringLiteral("Giornaliera"),
                                      QStringLiteral("Weekend"), QStringLiteral("Settimanale"),
                                      QStringLiteral("Mensile"), QStringLiteral("Chilometrica")};
    return items;
}

QString newContractHelp()
{
    return QStringLiteral(
        "Per inserire un contratto scegliere l'anno dell'archivio e premere Apri, quindi Nuovo: il programma propone "
        "il numero successivo, la data e l'ora correnti. Compilare i campi e premere Salva. Per modificare un "
        "contratto richiamarlo con le frecce di navigazione o con il pulsante Trova, apportare le modifiche e premere "
        "Salva. La Ditta, il luogo di stipula, le sedi, il foro e il titolare privacy vengono ricordati da un "
        "contratto all'altro.");
}

QStringList closingHelpParagraphs()
{
    return {
        QStringLiteral("Con il pulsante Allega file si possono collegare al contratto fino a tre file esterni "
                       "(documenti, immagini, fogli di calcolo), ciascuno con una descrizione; i file si aprono dalla "
                       "stessa finestra. Gli allegati vengono conservati quando si salva il contratto."),
        QStringLiteral("Il pulsante accanto alla Ditta carica il logo che compare sul contratto breve; il pulsante "
                       "Numerazione imposta il numero da cui parte la numerazione automatica dei contratti e se "
                       "indicare l'anno dopo il numero."),
        QStringLiteral("Con Esporta archivio tutti i contratti dell'anno vengono esportati in un file di Microsoft "
                       "Excel, che si può aprire subito e salvare dove si preferisce."),
    };
}

ScreenSection contractSection()
{
    // The number after a caption becomes the item's width; buildScreen takes each edit's capacity
    // from the record layout instead.
    return {"grpContratto",
            ui::Picture::Contract,
            {{edit("txtDitta", "Ditta Corvesta:"), button("btnLogo", ui::Picture::Open, "Logo"),
              edit("txtNumContratto", "Contratto n.", 10), edit("txtData", "Data stipula:", 10),
              edit("txtLuogo", "Luogo stipula:", 16)}}};
}

std::vector<std::vector<ScreenItem>> customerRows()
{
    // Taken once by reference and shared by both province combos, the one for residence and the
    // one for birth.
    const QStringList& provinces = registers::provinceCodes();
    return {{edit("txtCliente", "Cognome e nome Cliente:"),
             button("impCliente", ui::Picture::Person, "Anagrafica Clienti"), edit("txtSesso", "Sesso:", 1),
             edit("txtIndirizzoRes", "Indirizzo e numero civico:"), edit("txtComuneRes", "Comune di residenza:"),
             combo("txtProvRes", "Prov.", provinces), edit("txtCapRes", "CAP:", 5)},
            {edit("txtCodFisc", "Codice fiscale:", ui::kTaxCodeSample),
             button("btnCodFisc", ui::Picture::Check, "Controlla"), edit("txtRecapito", "Tel."),
             edit("txtDataNasc", "Data di nascita:", 10), edit("txtComuneNasc", "Comune di nascita:"),
             combo("txtProvNasc", "Prov.", provinces)}};
}

ScreenSection vehicleSection()
{
    // The second row holds only the accessories edit, which therefore has the row to itself.
    return {"grpVeicolo",
            ui::Picture::Car,
            {{combo("txtVeicolo", "Tipo veicolo locato:", registers::vehicleTypes()),
              button("impVeicolo", ui::Picture::Car, "Flotta Automezzi"), edit("txtMarca", "Marca e modello:"),
              edit("txtColore", "Colore:", 10), combo("txtAlimentazione", "Alimentazione:", registers::fuelTypes()),
              edit("txtTarga", "Targa:", 10), edit("txtPosti", "Posti:", 3)},
             {edit("txtImpianti", "Accessori in dotazione:")}}};
}

ScreenSection rateSection()
{
    return {"grpTariffa",
            ui::Picture::PriceTag,
            {{combo("txtTariffa", "Tipologia tariffa:", rateKinds()),
              button("impTariffa", ui::Picture::PriceTag, "Tariffario Noleggi"),
              edit("txtConteggio", "Criterio conteggio:"), edit("txtEccedenza", "Criterio calcolo eccedenza:"),
              edit("txtImporto", "Importo unitario:", 10), edit("txtTotale", "Importo totale:", 10)}}};
}

std::vector<ScreenItem> closingRow()
{
    // A bare row rather than a ScreenSection: the privacy holder, notes and the check box marking
    // the contract as still to be paid.
    return {edit("txtPrivacy", "Titolare privacy:"), edit("txtNote", "Note:"), check("chkDaSaldare", "Da saldare")};
}

ContractEditor::ContractEditor(const ContractKind& kind, QWidget* parent)
    : NumberedEditor(editorDesign(kind), yearlyDesign(kind), parent), kind_(kind)
{
    setObjectName(kind.variable);
    core::applyProgramFormat();
    build();
}

void ContractEditor::build()
{
    // The twelve commands of the frame, in this order; the last argument is the text the frame
    // starts with.
    QVBoxLayout* content = buildYearlyFrame(
        {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
            {QStringLiteral("cmdDaSaldare"), QStringLiteral("Da saldare"), Picture::List},
            {QStringLiteral("cmdImporta"), QStringLiteral("Importa prenotaz."), Picture::Calendar},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Picture::Print},
            {QStringLiteral("cmdWord"), QStringLiteral("Contratto esteso"), Picture::Documents},
            {QStringLiteral("cmdFile"), QStringLiteral("Allega file"), Picture::Attach},
            {QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), Picture::Note},
            {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Picture::Export},
            {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
            {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit},
        },
        QStringLiteral("Pronto per stampare una nuova scheda..."));
    content->setSpacing(4);
    buildScreen(content);
    content->addStretch(1);

    // Added hidden, so controls with these names exist without showing on screen.
    for (const char* name : {"lblInizio", "lblSolare"})
        ui::addHiddenLabel(this, QLatin1String(name));

    // Run after buildScreen, so the edits these rules name have already been created.
    wireFields();
    std::vector<ui::CommandHint> hints = contractHints();
    hints.insert(hints.end(), kind_.hints.begin(), kind_.hints.end());
    wireCommands(hints);

    // Connected by object name, so each handler fires only when build or buildScreen created a
    // control with exactly that name.
    ui::connectButtons(this, {
                                 {"cmdTrova", &ContractEditor::cmdTrovaClick},
                                 {"cmdDaSaldare", &ContractEditor::cmdDaSaldareClick},
                                 {"cmdEsporta", &ContractEditor::cmdEsportaClick},
                                 {"cmdImporta", &ContractEditor::cmdImportaClick},
                                 {"cmdStampa", &ContractEditor::cmdStampaClick},
                                 {"cmdWord", &ContractEditor::cmdWordClick},
                                 {"cmdFile", &ContractEditor::cmdFileClick},
                                 {"cmdNumerazione", &ContractEditor::cmdNumerazioneClick},
                                 {"cmdCalcola", &ContractEditor::cmdCalcolaClick},
                                 {"impCliente", &ContractEditor::impClienteClick},
                                 {"impVeicolo", &ContractEditor::impVeicoloClick},
                                 {"impTariffa", &ContractEditor::impTariffaClick},
                                 {"btnCodFisc", &ContractEditor::btnCodFiscClick},
                                 {"btnLogo", &ContractEditor::btnLogoClick},
                             });
}

void ContractEditor::buildScreen(QVBoxLayout* content)
{
    for (const ScreenSection& s : kind_.screen) {
        ui::Section section(this, content, QLatin1String(s.name), s.picture);
        // Each section frame is registered with the field conventions before its rows are filled.
        fields().hintBackground(section.frame());
        for (const std::vector<ScreenItem>& items : s.rows) {
            QHBoxLayout* row = section.row();
            for (const ScreenItem& item : items) {
                const QString name = QLatin1String(item.control);
                const QString caption = QString::fromUtf8(item.caption);
                switch (item.kind) {
                case ScreenItem::Edit: {
                    // Edits and combos take their capacity from the layout field with the same
                    // control name; the assertion names the control when the screen lists one the
                    // layout lacks.
                    const int index = kind_.layout.indexOfControl(name);
                    Q_ASSERT_X(index >= 0, "ContractEditor", item.control);
                    // Digit fields take precedence over amount fields; for example, a name in both
                    // lists gets Digits, and any other name takes all keys.
                    const ui::Keys keys = kind_.digitFields.contains(name)    ? ui::Keys::Digits
                                          : kind_.amountFields.contains(name) ? ui::Keys::Amount
                                                                              : ui::Keys::All;
                    ui::addEdit(row, name, caption, kind_.layout.field(index).capacity, item.width, keys);
                    break;
                }
                case ScreenItem::Combo: {
                    const int index = kind_.layout.indexOfControl(name);
                    Q_ASSERT_X(index >= 0, "ContractEditor", item.control);
                    ui::addComboEdit(row, name, caption, kind_.layout.field(index).capacity, *item.items, item.width);
                    break;
                }
                case ScreenItem::Check: ui::addCheck(row, name, caption)->setCursor(Qt::PointingHandCursor); break;
                case ScreenItem::Button:
                    // Whether a button has a picture decides between a plain command button and a
                    // field button with an icon.
                    if (item.picture == Picture::None) {
                        // A command of the field before it, with its caption ("Calcola").
                        auto* command = new QPushButton(caption, this);
                        command->setObjectName(name);
                        command->setAutoDefault(false);
                        command->setFixedHeight(24);
                        command->setCursor(Qt::PointingHandCursor);
                        command->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it is
                        row->addWidget(command, 0, Qt::AlignBottom);
                    } else {
                        ui::addFieldButton(row, name, item.picture, caption)->setCursor(Qt::PointingHandCursor);
                    }
                    break;
                }
            }
        }
    }
}

void ContractEditor::wireFields()
{
    ui::FieldConventions& f = fields();
    // The fields of the Return chain are also the ones that get highlighting.
    f.highlight(kind_.returnChain);
    f.returnChain(kind_.returnChain);
    for (const QString& name : kind_.digitFields)
        f.keys(name, ui::Keys::Digits);
    for (const QString& name : kind_.amountFields) {
        f.keys(name, ui::Keys::Amount);
        // Every amount field is formatted with the "0,00" pattern when the user leaves it, which
        // matches the value clearForm puts there.
        f.numberExit(name, ui::amountRule(QStringLiteral("0,00")));
    }
    for (const char* name : {"txtCodFisc", "txtTarga", "txtProvRes", "txtProvNasc"})
        f.foldOnRelease(QLatin1String(name), ui::Fold::UpperTrimmed);
    f.foldOnRelease(QStringLiteral("txtSesso"), ui::Fold::Upper);
    // The provinces are folded when the field is left as well as on key release.
    f.foldOnExit(QStringLiteral("txtProvRes"), ui::Fold::UpperTrimmed);
    f.foldOnExit(QStringLiteral("txtProvNasc"), ui::Fold::UpperTrimmed);
}

void ContractEditor::open(const Opener& opener)
{
    // A kind that has no such window leaves the Opener empty, and the command then does nothing.
    if (opener)
        opener(*this);
}

// ---- Showing, clearing, closing ------------------------------------------------

void ContractEditor::FormShow()
{
    // The remembered texts are read before clearForm, which leaves those controls untouched
    // through settingControls, so they survive the clearing.
    app::readSettings(this, kind_.settingsSection, kRememberedTexts);
    clearForm();
    ui::YearlyRegisterEditor::FormShow();
}

// Written back on close so that the next FormShow can restore them.
void ContractEditor::beforeClose() { app::writeSettings(this, kind_.settingsSection, kRememberedTexts); }

void ContractEditor::clearForm()
{
    ui::clearRecordControls(this, kind_.layout, app::settingControls(kRememberedTexts));
    // Amounts are reset to "0,00" rather than left empty, to match their exit format.
    for (const QString& amount : kind_.amountFields)
        ui::setControlText(this, amount, QStringLiteral("0,00"));
    lblPosizione()->clear();
    if (QWidget* customer = findChild<QWidget*>(QStringLiteral("txtCliente")))
        customer->setFocus();
}

// ---- New, Save and the day count ---------------------------------------------

void ContractEditor::cmdNuovoClick()
{
    const QDateTime now = platform::clock().now();
    // With no number returned, New stops here and none of the fields below are filled in.
    const std::optional<QString> number = clearForNextNumber(kind_.callerKey, now.date());
    if (!number)
        return;
    ui::setControlText(this, QStringLiteral("txtNumContratto"), *number);
    // The contract date, start date and start time all come from the one clock reading, so they
    // always agree.
    ui::setControlText(this, QStringLiteral("txtData"), core::formatDate(now.date()));
    ui::setControlText(this, QStringLiteral("txtDataInizio"), core::formatDate(now.date()));
    ui::setControlText(this, QStringLiteral("txtOraInizio"), now.time().toString(QStringLiteral("hh:mm")));
    if (QWidget* customer = findChild<QWidget*>(QStringLiteral("txtCliente")))
        customer->setFocus();
}

void ContractEditor::cmdCalcolaClick()
{
    auto* start = findChild<QLineEdit*>(QStringLiteral("txtDataInizio"));
    auto* end = findChild<QLineEdit*>(QStringLiteral("txtDataFine"));
    const QString lead =
        QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare ");
    // The blank checks come before the date checks, so an empty field gets its own message and the
    // focus.
    if (core::isBlank(start->text())) {
        platform::warning(this, lead + QStringLiteral("la data di inizio noleggio."));
        start->setFocus();
        return;
    }
    if (core::isBlank(end->text())) {
        platform::warning(this, lead + QStringLiteral("la data di fine noleggio."));
        end->setFocus();
        return;
    }
    for (QLineEdit* date : {start, end}) {
        // Start is checked before end; the first date keepDate rejects gets the message and the
        // focus, and the count stops.
        if (!ui::keepDate(date)) {
            platform::plain(this, QStringLiteral("Attenzione: la data ") + core::platformTrim(date->text()) +
                                      QStringLiteral(" non esiste.\n\r\n\rPer poter visualizzare il riepilogo è "
                                                     "necessario indicare una data valida."));
            date->setFocus();
            return;
        }
    }
    // The dereferences rely on keepDate having accepted both texts above; the current year is
    // passed to parseDate together with each text.
    const int year = platform::clock().today().year();
    const QDate from = *core::parseDate(start->text(), year);
    const QDate to = *core::parseDate(end->text(), year);
    // An end date before the start date shows a message, leaves the focus where it is and does not
    // change txtTotGiorni.
    if (from > to) {
        platform::plain(this, QStringLiteral("Attenzione: la data di fine noleggio (") + end->text() +
                                  QStringLiteral(") non può essere anteriore a quella di inizio noleggio (") +
                                  start->text() +
                                  QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare "
                                                 "un intervallo di tempo valido."));
        return;
    }
    // daysTo counts the nights between the dates, for example 10 to 12 March gives 2. A start and
    // end on the same day gives 0, which is shown as 1 day.
    const qint64 days = from.daysTo(to);
    ui::setControlText(this, QStringLiteral("txtTotGiorni"), QString::number(days == 0 ? 1 : days));
}

// ---- Commands ----------------------------------------------------------------------

void ContractEditor::cmdTrovaClick() { open(kind_.windows.search); }
void ContractEditor::cmdDaSaldareClick() { open(kind_.windows.unpaid); }
void ContractEditor::cmdEsportaClick() { open(kind_.windows.exporter); }
void ContractEditor::cmdStampaClick() { open(kind_.windows.print); }
void ContractEditor::cmdWordClick() { open(kind_.windows.word); }

void ContractEditor::cmdImportaClick()
{
    // Each import or search dialog runs modally and receives kind_.callerKey before it shows, so
    // it knows which contract editor opened it.
    ui::DialogoModale<TfrmImpPrenotazioni>(
        this, [this](TfrmImpPrenotazioni& d) { ui::setChiaveChiamante(&d, kind_.callerKey); });
}

void ContractEditor::cmdFileClick() { app::openAttachments(this, kind_.callerKey); }

void ContractEditor::cmdNumerazioneClick() { app::ImpostaNumerazione(this, kind_.callerKey, numberingTitle()); }

void ContractEditor::impClienteClick()
{
    ui::DialogoModale<registers::TfrmTrovaClienti>(
        this, [this](registers::TfrmTrovaClienti& d) { ui::setChiaveChiamante(&d, kind_.callerKey); });
}

void ContractEditor::impVeicoloClick()
{
    ui::DialogoModale<registers::TfrmTrovaFlotta>(
        this, [this](registers::TfrmTrovaFlotta& d) { ui::setChiaveChiamante(&d, kind_.callerKey); });
}

void ContractEditor::impTariffaClick()
{
    ui::DialogoModale<registers::TfrmTrovaTariffa>(
        this, [this](registers::TfrmTrovaTariffa& d) { ui::setChiaveChiamante(&d, kind_.callerKey); });
}

// The code is trimmed here; ControllaCodiceFiscale opens the VAT-number dialog when what remains
// is all digits.
void ContractEditor::btnCodFiscClick() { app::ControllaCodiceFiscale(this, trimmed("txtCodFisc")); }

// Opened with no pre-fill and nothing read back afterwards.
void ContractEditor::btnLogoClick() { ui::DialogoModale<app::TfrmLogo>(this); }

}  // namespace contracts
