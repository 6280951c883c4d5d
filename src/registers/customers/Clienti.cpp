/*
 * Customer register editor. customerDesign gathers the layout, file name, title, required field,
 * attachment flag, printed sheet and help into the design that the RegisterEditor base takes at
 * construction. build then creates the button frame and five field sections. It sets the
 * highlight, Return-order and case-folding rules from returnChain and explicit lists, and connects
 * nine click handlers. Those handlers open mail or attachments, show modal dialogs, or pass
 * trimmed field text to the checkers. The object name frmClienti and the caller key "clienti" are
 * the ones the customer fill table pairs for whole-record recall.
 */
#include "registers/customers/Clienti.h"

#include "app/AllegaCartella.h"
#include "app/Product.h"
#include "app/checkers/Checkers.h"
#include "core/Text.h"
#include "platform/OpenTarget.h"
#include "registers/customers/CustomerTables.h"
#include "registers/customers/ExpClienti.h"
#include "registers/customers/Ricontatta.h"
#include "registers/customers/TrovaClienti.h"
#include "storage/layouts/CustomerLayout.h"
#include "ui/Help.h"
#include "ui/RecordSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registers {

namespace {

using ui::Keys;
using ui::Picture;

// Declared ahead because customerDesign, just below, needs the sheet that is defined later in this
// namespace.
const ui::RecordSheet& customerSheet();

ui::RegisterEditorDesign customerDesign()
{
    // Built fresh on each call. It is evaluated in the constructor's initializer list, so the base
    // receives a complete design.
    ui::RegisterEditorDesign design;
    design.layout = storage::TSchedaCliente;
    design.fileName = QString::fromLatin1(storage::kCustomerFileName);
    design.title = QStringLiteral(" Corvesta 2.0 - Anagrafica Clienti");
    design.firstField = QStringLiteral("txtCliente");
    // txtCliente is the only required control; it is paired with the warning text shown for a
    // missing customer name.
    design.required = {
        {QStringLiteral("txtCliente"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.")}};
    // Enables attachments for this register. cmdFileClick opens them under the key "clienti".
    design.attachments = true;
    design.sheet = customerSheet();
    design.helpTitle = customerHelpTitle();
    design.helpText = customerHelpText();
    return design;
}

// The fields in the order of the Return chain (and of the screen).
const QStringList& returnChain()
{
    // A function-local static, built once on first use and then shared. It holds 29 control names,
    // read both for highlighting and for the Return chain in build.
    static const QStringList chain = {
        QStringLiteral("txtCliente"),      QStringLiteral("txtDataNasc"),   QStringLiteral("txtComuneNasc"),
        QStringLiteral("txtProvNasc"),     QStringLiteral("txtSesso"),      QStringLiteral("txtRecapito"),
        QStringLiteral("txtIndirizzoRes"), QStringLiteral("txtProvRes"),    QStringLiteral("txtComuneRes"),
        QStringLiteral("txtCapRes"),       QStringLiteral("txtEstremi"),    QStringLiteral("txtTelCasa"),
        QStringLiteral("txtTelUff"),       QStringLiteral("txtTelCel"),     QStringLiteral("txtFax"),
        QStringLiteral("txtEmail"),        QStringLiteral("txtCodFisc"),    QStringLiteral("txtCarta"),
        QStringLiteral("txtScadeCarta"),   QStringLiteral("txtPartitaIva"), QStringLiteral("txtIban"),
        QStringLiteral("txtTipoPat"),      QStringLiteral("txtNumPat"),     QStringLiteral("txtEnteRil"),
        QStringLiteral("txtDataRil"),      QStringLiteral("txtDataSca"),    QStringLiteral("txtConducente"),
        QStringLiteral("txtQuestioni"),    QStringLiteral("txtNote"),
    };
    return chain;
}

// Looks the field up by name in the customer layout. This ties each edit in build to the stored
// field's capacity, so a layout change reaches the screen without touching build.
int capacity(const char* field) { return storage::TSchedaCliente[field].capacity; }

const ui::RecordSheet& customerSheet()
{
    using ui::ctl;
    // Each row pairs a printed label with pieces that mix control values and literal text. For
    // example, "Comune di nascita:" prints the municipality, a space, then the province. The sheet
    // carries the file name Cliente.pdf and, like the chain, is built once.
    static const ui::RecordSheet sheet{
        QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
        {
            {QStringLiteral("Cognome e nome:"), {ctl(QStringLiteral("txtCliente"))}},
            {QStringLiteral("Data di nascita:"), {ctl(QStringLiteral("txtDataNasc"))}},
            {QStringLiteral("Comune di nascita:"),
             {ctl(QStringLiteral("txtComuneNasc")), " ", ctl(QStringLiteral("txtProvNasc"))}},
            {QStringLiteral("Sesso:"), {ctl(QStringLiteral("txtSesso"))}},
            {QStringLiteral("Recapito preferenziale:"), {ctl(QStringLiteral("txtRecapito"))}},
            {QStringLiteral("Indirizzo di residenza:"), {ctl(QStringLiteral("txtIndirizzoRes"))}},
            {QStringLiteral("Comune di residenza:"),
             {ctl(QStringLiteral("txtComuneRes")), " ", ctl(QStringLiteral("txtProvRes"))}},
            {QStringLiteral("Modalità pagamento:"), {ctl(QStringLiteral("txtEstremi"))}},
            {QStringLiteral("Tel. casa:"), {ctl(QStringLiteral("txtTelCasa"))}},
            {QStringLiteral("Tel. ufficio:"), {ctl(QStringLiteral("txtTelUff"))}},
            {QStringLiteral("Tel. cellulare:"), {ctl(QStringLiteral("txtTelCel"))}},
            {QStringLiteral("Fax:"), {ctl(QStringLiteral("txtFax"))}},
            {QStringLiteral("E-mail:"), {ctl(QStringLiteral("txtEmail"))}},
            {QStringLiteral("Codice fiscale:"), {ctl(QStringLiteral("txtCodFisc"))}},
            {QStringLiteral("Partita IVA:"), {ctl(QStringLiteral("txtPartitaIva"))}},
            {QStringLiteral("Carta di credito:"),
             {"N. ", ctl(QStringLiteral("txtCarta")), "  -  Scadenza: ", ctl(QStringLiteral("txtScadeCarta"))}},
            {QStringLiteral("IBAN:"), {ctl(QStringLiteral("txtIban"))}},
            {QStringLiteral("Patente:"),
             {"Tipo: ", ctl(QStringLiteral("txtTipoPat")), "  -  N. ", ctl(QStringLiteral("txtNumPat"))}},
            {QStringLiteral("Ente di rilascio:"), {ctl(QStringLiteral("txtEnteRil"))}},
            {QStringLiteral("Data di rilascio:"), {ctl(QStringLiteral("txtDataRil"))}},
            {QStringLiteral("Data di scadenza:"), {ctl(QStringLiteral("txtDataSca"))}},
            {QStringLiteral("Conducente supplementare:"), {ctl(QStringLiteral("txtConducente"))}},
            {QStringLiteral("Questioni in sospeso:"), {ctl(QStringLiteral("txtQuestioni"))}},
            {QStringLiteral("Note:"), {ctl(QStringLiteral("txtNote"))}},
        },
        QStringLiteral("Cliente.pdf")};
    return sheet;
}

}  // namespace

// The design is complete before RegisterEditor runs. build comes after, once the base exists.
TfrmClienti::TfrmClienti(QWidget* parent) : ui::RegisterEditor(customerDesign(), parent)
{
    // "frmClienti" is the window name the fill table lists for the key "clienti", the key the
    // search dialog is given in cmdTrovaClick.
    setObjectName(QStringLiteral("frmClienti"));
    build();
}

void TfrmClienti::build()
{
    // Twelve buttons, each with an object name, a caption and a picture, plus the initial status
    // text. Only cmdFile, cmdTrova, cmdRicontatta and cmdEsporta among them get handlers in
    // connectButtons below. The returned layout receives every section.
    QVBoxLayout* content = buildFrame(
        {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
            {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"), Picture::Duplicate},
            {QStringLiteral("cmdFile"), QStringLiteral("Allega file"), Picture::Attach},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
            {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), Picture::Preview},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Picture::Print},
            {QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF"), Picture::Pdf},
            {QStringLiteral("cmdRicontatta"), QStringLiteral("Da ricontattare"), Picture::List},
            {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Picture::Export},
            {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
            {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit},
        },
        QStringLiteral("Pronto per archiviare una nuova scheda..."));

    // 1. Personal data.
    ui::Section personal(this, content, QStringLiteral("grpAnagrafica"), Picture::Person);
    // Each row() call starts a new horizontal line inside the section. Reusing `row` moves the
    // following edits onto that line.
    QHBoxLayout* row = personal.row();
    ui::addEdit(row, QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome o ragione sociale:"),
                capacity("Cliente"));
    ui::addEdit(row, QStringLiteral("txtDataNasc"), QStringLiteral("Data di nascita:"), capacity("DataNasc"), 10);
    ui::addEdit(row, QStringLiteral("txtComuneNasc"), QStringLiteral("Comune di nascita:"), capacity("ComuneNasc"));
    // The province combo offers the two-letter codes from provinceCodes; txtProvRes below does the
    // same.
    ui::addComboEdit(row, QStringLiteral("txtProvNasc"), QStringLiteral("Prov."), capacity("ProvNasc"),
                     provinceCodes());
    row = personal.row();
    // The trailing numbers given to some edits (1 here, 5 for CAP, 10 for dates) differ from the
    // capacity argument and are passed as given.
    ui::addEdit(row, QStringLiteral("txtSesso"), QStringLiteral("Sesso:"), capacity("Sesso"), 1);
    ui::addEdit(row, QStringLiteral("txtRecapito"), QStringLiteral("Recapito preferenziale:"), capacity("Recapito"));
    ui::addEdit(row, QStringLiteral("txtIndirizzoRes"), QStringLiteral("Residente in Via / Piazza e numero civico:"),
                capacity("IndirizzoRes"));
    ui::addComboEdit(row, QStringLiteral("txtProvRes"), QStringLiteral("Prov."), capacity("ProvRes"), provinceCodes());
    row = personal.row();
    ui::addEdit(row, QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza:"), capacity("ComuneRes"));
    ui::addEdit(row, QStringLiteral("txtCapRes"), QStringLiteral("CAP:"), capacity("CapRes"), 5);
    ui::addEdit(row, QStringLiteral("txtEstremi"), QStringLiteral("Modalità di pagamento:"), capacity("Estremi"));

    // 2. Contacts.
    ui::Section contacts(this, content, QStringLiteral("grpRecapiti"), Picture::Phone);
    row = contacts.row();
    ui::addEdit(row, QStringLiteral("txtTelCasa"), QStringLiteral("Tel. casa:"), capacity("TelCasa"));
    ui::addEdit(row, QStringLiteral("txtTelUff"), QStringLiteral("Tel. ufficio:"), capacity("TelUff"));
    ui::addEdit(row, QStringLiteral("txtTelCel"), QStringLiteral("Tel. cellulare:"), capacity("TelCel"));
    row = contacts.row();
    ui::addEdit(row, QStringLiteral("txtFax"), QStringLiteral("Fax:"), capacity("Fax"));
    ui::addEdit(row, QStringLiteral("txtEmail"), QStringLiteral("E-mail:"), capacity("Email"));
    // Sits next to the e-mail edit. btnEmailClick reads txtEmail when it is pressed.
    ui::addFieldButton(row, QStringLiteral("btnEmail"), Picture::Mail, QStringLiteral("Invia una e-mail"));

    // 3. Tax and payment data.
    ui::Section tax(this, content, QStringLiteral("grpFiscali"), Picture::Card);
    row = tax.row();
    ui::addEdit(row, QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), capacity("CodFisc"));
    ui::addFieldButton(row, QStringLiteral("btnCodFisc"), Picture::Check, QStringLiteral("Controlla"));
    // The Digits key rule is given here and again through fields() below, for txtCarta and
    // txtPartitaIva alike.
    ui::addEdit(row, QStringLiteral("txtCarta"), QStringLiteral("Carta di credito n."), capacity("Carta"), 0,
                Keys::Digits);
    ui::addFieldButton(row, QStringLiteral("btnCarta"), Picture::Check, QStringLiteral("Controlla"));
    ui::addEdit(row, QStringLiteral("txtScadeCarta"), QStringLiteral("Scadenza:"), capacity("ScadeCarta"), 10);
    row = tax.row();
    ui::addEdit(row, QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"), capacity("PartitaIva"), 0,
                Keys::Digits);
    ui::addFieldButton(row, QStringLiteral("btnPartitaIva"), Picture::Check, QStringLiteral("Controlla"));
    ui::addEdit(row, QStringLiteral("txtIban"), QStringLiteral("IBAN:"), capacity("Iban"));
    ui::addFieldButton(row, QStringLiteral("btnIban"), Picture::Check, QStringLiteral("Controlla"));

    // 4. Driving licence.
    ui::Section licence(this, content, QStringLiteral("grpPatente"), Picture::Car);
    row = licence.row();
    ui::addEdit(row, QStringLiteral("txtTipoPat"), QStringLiteral("Tipo patente:"), capacity("TipoPat"));
    ui::addEdit(row, QStringLiteral("txtNumPat"), QStringLiteral("Numero:"), capacity("NumPat"));
    ui::addEdit(row, QStringLiteral("txtEnteRil"), QStringLiteral("Ente di rilascio:"), capacity("EnteRil"));
    row = licence.row();
    ui::addEdit(row, QStringLiteral("txtDataRil"), QStringLiteral("Data di rilascio:"), capacity("DataRil"), 10);
    ui::addEdit(row, QStringLiteral("txtDataSca"), QStringLiteral("Data di scadenza:"), capacity("DataSca"), 10);
    ui::addEdit(row, QStringLiteral("txtConducente"), QStringLiteral("Conducente supplementare:"),
                capacity("Conducente"));

    // 5. Pending issues.
    ui::Section pending(this, content, QStringLiteral("grpQuestioni"), Picture::Note);
    row = pending.row();
    ui::addEdit(row, QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"), capacity("Questioni"));
    // The only check box on the screen. Its hint below ties it to the call-back list opened by
    // cmdRicontatta.
    ui::addCheck(row, QStringLiteral("chkRicontatta"), QStringLiteral("Da ricontattare"));
    row = pending.row();
    ui::addEdit(row, QStringLiteral("txtNote"), QStringLiteral("Note:"), capacity("Note"));
    // The stretch takes up spare height, keeping the sections packed at the top.
    content->addStretch(1);

    ui::FieldConventions& f = fields();
    // One list feeds both calls, so the highlighted fields and the Return order cannot drift
    // apart.
    f.highlight(returnChain());
    f.returnChain(returnChain());
    f.keys(QStringLiteral("txtCarta"), Keys::Digits);
    f.keys(QStringLiteral("txtPartitaIva"), Keys::Digits);
    // Tax code, IBAN and both province fields get the upper-trimmed fold on key release. Sex and
    // CAP get the upper fold only, and e-mail only the trimmed one.
    for (const char* name : {"txtCodFisc", "txtIban", "txtProvNasc", "txtProvRes"})
        f.foldOnRelease(QString::fromLatin1(name), ui::Fold::UpperTrimmed);
    for (const char* name : {"txtSesso", "txtCapRes"})
        f.foldOnRelease(QString::fromLatin1(name), ui::Fold::Upper);
    f.foldOnRelease(QStringLiteral("txtEmail"), ui::Fold::Trimmed);
    // The provinces and e-mail are folded again on leaving the field. That also covers text that
    // arrives without a key release, such as a pick from the province combo.
    f.foldOnExit(QStringLiteral("txtProvNasc"), ui::Fold::UpperTrimmed);
    f.foldOnExit(QStringLiteral("txtProvRes"), ui::Fold::UpperTrimmed);
    f.foldOnExit(QStringLiteral("txtEmail"), ui::Fold::Trimmed);

    // Gives each listed control its own description text. Of the seven, all but chkRicontatta and
    // cmdRicontatta are the field check and mail buttons.
    wireCommands({
        {QStringLiteral("cmdRicontatta"), QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare.")},
        {QStringLiteral("btnEmail"), QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnPartitaIva"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnCarta"), QStringLiteral("Controlla il numero di carta di credito.")},
        {QStringLiteral("btnIban"), QStringLiteral("Controlla l'IBAN.")},
        {QStringLiteral("chkRicontatta"),
         QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso.")},
    });

    // Maps object names to member handlers. These names must match the ones given to buildFrame
    // and addFieldButton above, or the button stays unconnected.
    ui::connectButtons(this, {
                                 {"cmdFile", &TfrmClienti::cmdFileClick},
                                 {"cmdTrova", &TfrmClienti::cmdTrovaClick},
                                 {"cmdRicontatta", &TfrmClienti::cmdRicontattaClick},
                                 {"cmdEsporta", &TfrmClienti::cmdEsportaClick},
                                 {"btnEmail", &TfrmClienti::btnEmailClick},
                                 {"btnCodFisc", &TfrmClienti::btnCodFiscClick},
                                 {"btnPartitaIva", &TfrmClienti::btnPartitaIvaClick},
                                 {"btnCarta", &TfrmClienti::btnCartaClick},
                                 {"btnIban", &TfrmClienti::btnIbanClick},
                             });
}

void TfrmClienti::btnEmailClick()
{
    // Trims the address first, then builds a mailto link from it and asks the platform to open it,
    // with this window as parent.
    app::openMail(app::mailtoLink(core::platformTrim(ui::controlText(this, QStringLiteral("txtEmail")))), this);
}

// "clienti" picks the customer register's attachment set.
void TfrmClienti::cmdFileClick() { app::openAttachments(this, QStringLiteral("clienti")); }

void TfrmClienti::cmdTrovaClick()
{
    // The setup lambda tags the dialog with the caller key "clienti". The fill table maps that key
    // to frmClienti with a whole-record fill, so a chosen customer reloads this editor.
    ui::DialogoModale<TfrmTrovaClienti>(
        this, [](TfrmTrovaClienti& d) { ui::setChiaveChiamante(&d, QStringLiteral("clienti")); });
}

// Both dialogs are modal, so the editor waits until they close.
void TfrmClienti::cmdRicontattaClick() { ui::DialogoModale<TfrmRicontatta>(this); }
void TfrmClienti::cmdEsportaClick() { ui::DialogoModale<TfrmExpClienti>(this); }

// Each checker receives this window and the trimmed field text; a blank field reaches the checker
// as an empty string.
void TfrmClienti::btnCodFiscClick() { app::ControllaCodiceFiscale(this, trimmed("txtCodFisc")); }
void TfrmClienti::btnPartitaIvaClick() { app::ControllaPartitaIva(this, trimmed("txtPartitaIva")); }
void TfrmClienti::btnCartaClick() { app::ControllaCarta(this, trimmed("txtCarta")); }
void TfrmClienti::btnIbanClick() { app::ControllaIban(this, trimmed("txtIban")); }

// Paired with customerHelpText to form the design's help topic.
QString customerHelpTitle() { return QStringLiteral("Anagrafica Clienti."); }

QString customerHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral(
            "L'archivio Clienti di Corvesta 2.0 raccoglie le schede anagrafiche dei Clienti dell'azienda: "
            "i loro dati possono essere importati con un clic nelle prenotazioni, nei contratti di noleggio "
            "e nei documenti commerciali, senza doverli digitare di nuovo. L'archivio funziona anche da "
            "rubrica: permette di inviare una e-mail al Cliente e di controllare codice fiscale, partita IVA, "
            "numero della carta di credito e IBAN."),
        QStringLiteral("Per ogni Cliente si possono annotare i dati anagrafici (nome o ragione sociale, data, comune e "
                       "provincia di nascita, sesso), la residenza, il recapito preferenziale, i numeri di telefono e "
                       "di fax, l'indirizzo e-mail, il codice fiscale, la partita IVA, la carta di credito con la sua "
                       "scadenza, l'IBAN e la modalità di pagamento preferita."),
        QStringLiteral("I dati della patente di guida (tipo, numero, ente, data di rilascio e di scadenza) e il "
                       "conducente supplementare servono a compilare i contratti di noleggio. Il campo Note accoglie "
                       "ogni altra informazione utile."),
        QStringLiteral("Per inserire un nuovo Cliente premere Nuovo, compilare i campi e premere Salva. Per modificare "
                       "una scheda esistente richiamarla con le frecce di navigazione o con il pulsante Trova, "
                       "apportare le modifiche e premere Salva."),
        QStringLiteral("Il campo Questioni in sospeso ricorda le pendenze aperte con il Cliente. Spuntando la casella "
                       "Da ricontattare la scheda compare nell'elenco dei Clienti da ricontattare, che si apre con il "
                       "pulsante omonimo e si può stampare."),
        QStringLiteral("Il pulsante Duplica crea una nuova scheda a partire da quella visualizzata: è utile, ad "
                       "esempio, per registrare una scheda per ciascun veicolo noleggiato dallo stesso Cliente. Dopo "
                       "la duplicazione modificare i dati e premere Salva per inserire la copia in archivio."),
        QStringLiteral("Il pulsante Trova apre la ricerca delle schede: si possono compilare uno o più filtri "
                       "contemporaneamente (nome, comune, partita IVA, codice fiscale, telefoni, patente, conducente, "
                       "questioni in sospeso, note) e verranno elencate le schede che li soddisfano tutti. Un doppio "
                       "clic su una voce dell'elenco richiama la scheda."),
        QStringLiteral(
            "Con il pulsante Allega file si possono collegare alla scheda fino a tre file esterni (documenti, "
            "immagini, fogli di calcolo), ciascuno con una descrizione. I file si aprono con il pulsante "
            "Apri della stessa finestra."),
        QStringLiteral("I pulsanti accanto ai campi controllano il codice fiscale, la partita IVA (indicando anche "
                       "l'ufficio provinciale che l'ha rilasciata), il numero della carta di credito e l'IBAN; il "
                       "pulsante accanto all'indirizzo e-mail prepara un nuovo messaggio per il Cliente."),
        QStringLiteral("La scheda visualizzata si può stampare, vedere in anteprima o salvare in formato PDF; con "
                       "Esporta archivio l'intero archivio dei Clienti viene esportato in un file di Microsoft Excel."),
    };
    // The paragraphs are joined by CRLF pairs, which leave one blank line between paragraphs.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registers
