/*
 * Builds the rate editor window on top of ui::RegisterEditor. rateDesign hands the base class the
 * rate file, title, required fields, attachments flag, print sheet and help topic; the constructor
 * then names the window and calls build. build lays out the toolbar and six sections, sets the
 * field conventions and connects the editor's own buttons. Those buttons open the search,
 * price-list, export and attachment windows, passing the caller key "tariffario" or the typed list
 * name. Controls are referred to only by object name, so a name such as "txtListino" must agree
 * across returnChain, the sheet, the required list, the layout calls and the handlers.
 */
#include "registers/rates/Tariffario.h"

#include "app/AllegaCartella.h"
#include "app/checkers/Checkers.h"
#include "core/Text.h"
#include "registers/fleet/FleetTables.h"
#include "registers/fleet/Flotta.h"
#include "registers/rates/ExpTariffario.h"
#include "registers/rates/Listino.h"
#include "registers/rates/TrovaTariffa.h"
#include "storage/layouts/RateLayout.h"
#include "ui/Help.h"
#include "ui/RecordSheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registers {

namespace {

using ui::Keys;
using ui::Picture;

// Declared ahead so that rateDesign, above its definition, can put the sheet into the design.
const ui::RecordSheet& rateSheet();

// Evaluated in the constructor's initializer, before any widget of this editor exists, so the
// design carries only names, texts and tables.
ui::RegisterEditorDesign rateDesign()
{
    ui::RegisterEditorDesign design;
    design.layout = storage::TSchedaTariffa;
    design.fileName = QString::fromLatin1(storage::kRateFileName);
    design.title = QStringLiteral(" Corvesta 2.0 - Tariffario Noleggi");
    design.firstField = QStringLiteral("txtTariffa");
    // Each pair names a control that must not be empty for a save, and the warning for it. These
    // five are the mandatory fields the help text lists: kind, invoice description and code, list
    // name and list description.
    design.required = {
        {QStringLiteral("txtTariffa"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il tipo di tariffa.")},
        {QStringLiteral("txtDescrizione"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da "
                        "riportare in fattura.")},
        {QStringLiteral("txtCodice"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice della tariffa da "
                        "riportare in fattura.")},
        {QStringLiteral("txtListino"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del listino di "
                        "appartenenza della tariffa.")},
        {QStringLiteral("txtDescList"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da "
                        "riportare in listino.")},
    };
    // Attachments are kept under the key "tariffario", the same key cmdFileClick opens.
    design.attachments = true;
    design.sheet = rateSheet();
    design.helpTitle = rateHelpTitle();
    design.helpText = rateHelpText();
    return design;
}

// The fields in the order of the Return chain.
const QStringList& returnChain()
{
    // The order walks the sections as arrangeSections places them, left to right within each line
    // and section after section: rate, counting, vehicle, price list, payment, requirements. Built
    // once and used for both highlighting and Return.
    static const QStringList chain = {
        QStringLiteral("txtTariffa"),   QStringLiteral("txtDescrizione"),  QStringLiteral("txtCodice"),
        QStringLiteral("txtImporto"),   QStringLiteral("txtConteggio"),    QStringLiteral("txtEccedenza"),
        QStringLiteral("txtVeicolo"),   QStringLiteral("txtClasse"),       QStringLiteral("txtAlimentazione"),
        QStringLiteral("txtPosti"),     QStringLiteral("txtRitiro"),       QStringLiteral("txtRiconsegna"),
        QStringLiteral("txtListino"),   QStringLiteral("txtPrezzoList"),   QStringLiteral("txtDescList"),
        QStringLiteral("txtPagamento"), QStringLiteral("txtBanca"),        QStringLiteral("txtCauzione"),
        QStringLiteral("txtIban"),      QStringLiteral("txtIntestatario"), QStringLiteral("txtNote"),
        QStringLiteral("txtPatente"),   QStringLiteral("txtDocumenti"),    QStringLiteral("txtAssicurazioni"),
        QStringLiteral("txtRequisiti"),
    };
    return chain;
}

// The amount fields: digits and the decimal comma, and the amount exit with
// "0,00" for an empty text.
const char* const kAmountFields[] = {"txtImporto", "txtPrezzoList"};

// Looks up the field's capacity in the rate layout. It takes layout field names such as "Tariffa",
// not control names such as "txtTariffa".
int capacity(const char* field) { return storage::TSchedaTariffa[field].capacity; }

// The record sheet: printed at once, no preview and no PDF.
const ui::RecordSheet& rateSheet()
{
    using ui::ctl;
    // Each line is a label and its parts. Only the class line joins two controls, with "  -
    // Posti: " between class and seats; the others print one control each.
    static const ui::RecordSheet sheet{
        QStringLiteral("SCHEDA TARIFFA NOLEGGIO VEICOLO"),
        {
            {QStringLiteral("Tariffa:"), {ctl(QStringLiteral("txtTariffa"))}},
            {QStringLiteral("Descrizione in fattura:"), {ctl(QStringLiteral("txtDescrizione"))}},
            {QStringLiteral("Codice:"), {ctl(QStringLiteral("txtCodice"))}},
            {QStringLiteral("Importo unitario:"), {ctl(QStringLiteral("txtImporto"))}},
            {QStringLiteral("Conteggio ore o giorni:"), {ctl(QStringLiteral("txtConteggio"))}},
            {QStringLiteral("Calcolo eccedenza:"), {ctl(QStringLiteral("txtEccedenza"))}},
            {QStringLiteral("Tipo veicolo:"), {ctl(QStringLiteral("txtVeicolo"))}},
            {QStringLiteral("Classe veicolo:"),
             {ctl(QStringLiteral("txtClasse")), "  -  Posti: ", ctl(QStringLiteral("txtPosti"))}},
            {QStringLiteral("Alimentazione:"), {ctl(QStringLiteral("txtAlimentazione"))}},
            {QStringLiteral("Modalità di ritiro:"), {ctl(QStringLiteral("txtRitiro"))}},
            {QStringLiteral("Modalità di riconsegna:"), {ctl(QStringLiteral("txtRiconsegna"))}},
            {QStringLiteral("Listino di appartenenza:"), {ctl(QStringLiteral("txtListino"))}},
            {QStringLiteral("Prezzo in listino:"), {ctl(QStringLiteral("txtPrezzoList"))}},
            {QStringLiteral("Descrizione in listino:"), {ctl(QStringLiteral("txtDescList"))}},
            {QStringLiteral("Modalità di pagamento:"), {ctl(QStringLiteral("txtPagamento"))}},
            {QStringLiteral("Banca d'appoggio:"), {ctl(QStringLiteral("txtBanca"))}},
            {QStringLiteral("Cauzione:"), {ctl(QStringLiteral("txtCauzione"))}},
            {QStringLiteral("IBAN:"), {ctl(QStringLiteral("txtIban"))}},
            {QStringLiteral("Intestatario C/C:"), {ctl(QStringLiteral("txtIntestatario"))}},
            {QStringLiteral("Note:"), {ctl(QStringLiteral("txtNote"))}},
            {QStringLiteral("Patente:"), {ctl(QStringLiteral("txtPatente"))}},
            {QStringLiteral("Documenti richiesti:"), {ctl(QStringLiteral("txtDocumenti"))}},
            {QStringLiteral("Assicurazioni:"), {ctl(QStringLiteral("txtAssicurazioni"))}},
            {QStringLiteral("Altri requisiti:"), {ctl(QStringLiteral("txtRequisiti"))}},
        },
        QString()};
    return sheet;
}

}  // namespace

// The kinds offered by the rate-kind combo edit, in the order shown; "Weekend" sits between daily
// and weekly.
const QStringList& rateKinds()
{
    static const QStringList items = {
        QStringLiteral("Oraria"),      QStringLiteral("Giornaliera"), QStringLiteral("Weekend"),
        QStringLiteral("Settimanale"), QStringLiteral("Mensile"),     QStringLiteral("Chilometrica"),
    };
    return items;
}

// The vehicle classes are kept in alphabetical order.
const QStringList& vehicleClasses()
{
    static const QStringList items = {
        QStringLiteral("Compatta"),   QStringLiteral("Economica"), QStringLiteral("Grande"),
        QStringLiteral("Intermedia"), QStringLiteral("Lusso"),     QStringLiteral("Mini"),
        QStringLiteral("Premium"),    QStringLiteral("Speciale"),
    };
    return items;
}

TfrmTariffario::TfrmTariffario(QWidget* parent) : ui::RegisterEditor(rateDesign(), parent)
{
    // "frmTariffario" is the window that the fill table's "tariffario" key writes into, so a rate
    // chosen in the search lands in this editor.
    setObjectName(QStringLiteral("frmTariffario"));
    // Runs after the base class has been built from rateDesign, so buildFrame and fields() work on
    // a fully constructed RegisterEditor.
    build();
}

void TfrmTariffario::build()
{
    // The entries give the toolbar's buttons in order from left to right, with commandGap
    // separators and the navigation group between printing and export. The returned layout is what
    // arrangeSections fills below the commands.
    QVBoxLayout* content = buildFrame(
        {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
            {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"), Picture::Duplicate},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
            ui::commandGap(),
            {QStringLiteral("cmdFile"), QStringLiteral("Allega file"), Picture::Attach},
            ui::commandGap(),
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Picture::Print},
            ui::commandGap(),
            ui::navigationGroup(),
            ui::commandGap(),
            {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), Picture::Export},
            {QStringLiteral("cmdListino"), QStringLiteral("Listino"), Picture::List},
            ui::commandGap(),
            {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
            {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit},
        },
        QStringLiteral("Pronto per stampare una nuova scheda..."), /*commandsOnTop=*/true);
    arrangeSections(content);

    // Highlighting and the Return chain use the same list, so every field that Return reaches is
    // also highlighted.
    ui::FieldConventions& f = fields();
    f.highlight(returnChain());
    f.returnChain(returnChain());
    // Only the IBAN is folded, to upper case with spaces trimmed, as keys are released, so
    // btnIbanClick checks the folded text.
    f.foldOnRelease(QStringLiteral("txtIban"), ui::Fold::UpperTrimmed);
    // The two amount fields get amount-only keys and an exit rule. For example, leaving
    // "txtPrezzoList" empty puts "0,00" in it.
    for (const char* name : kAmountFields) {
        const QString field = QString::fromLatin1(name);
        f.keys(field, Keys::Amount);
        f.numberExit(field, ui::amountRule(QStringLiteral("0,00")));
    }

    wireCommands({
        {QStringLiteral("cmdListino"), QStringLiteral("Visualizza il listino delle tariffe.")},
        {QStringLiteral("btnIban"), QStringLiteral("Controlla l'IBAN.")},
    });

    // Handlers are matched by object name, so "btnIban" here must match the name given to
    // addFieldButton, and "cmdFile" the one given to buildFrame.
    ui::connectButtons(this, {
                                 {"cmdFile", &TfrmTariffario::cmdFileClick},
                                 {"cmdTrova", &TfrmTariffario::cmdTrovaClick},
                                 {"cmdListino", &TfrmTariffario::cmdListinoClick},
                                 {"cmdEsporta", &TfrmTariffario::cmdEsportaClick},
                                 {"btnIban", &TfrmTariffario::btnIbanClick},
                             });
}

// Six sections in two columns, three rows: rate and counting rules, vehicle
// and price list, payment and requirements.
void TfrmTariffario::arrangeSections(QVBoxLayout* content)
{
    // Each call appends a fresh horizontal row to the content. The two sections built on it then
    // stand side by side as the two columns.
    auto sectionRow = [content] {
        auto* row = new QHBoxLayout;
        content->addLayout(row);
        return row;
    };

    QHBoxLayout* top = sectionRow();
    // A Section is placed in the row it is given; each call to row() adds a new line inside it.
    ui::Section rate(this, top, QStringLiteral("grpTariffa"), Picture::Money);
    QHBoxLayout* row = rate.row();
    // The trailing 20 is the combo edit's width. The stretch after it takes the line's spare room,
    // so the combo keeps that width.
    ui::addComboEdit(row, QStringLiteral("txtTariffa"), QStringLiteral("Tariffa:"), capacity("Tariffa"), rateKinds(),
                     20);
    row->addStretch(1);
    row = rate.row();
    ui::addEdit(row, QStringLiteral("txtDescrizione"), QStringLiteral("Descrizione in fattura:"),
                capacity("Descrizione"));
    row = rate.row();
    ui::addEdit(row, QStringLiteral("txtCodice"), QStringLiteral("Codice:"), capacity("Codice"));
    // The unit amount sits beside the code, 10 wide, with amount keys. The exit rule for it is set
    // in build through kAmountFields.
    ui::addEdit(row, QStringLiteral("txtImporto"), QStringLiteral("Importo unitario:"), capacity("Importo"), 10,
                Keys::Amount);

    ui::Section counting(this, top, QStringLiteral("grpConteggio"), Picture::Calendar);
    // Each counting.row() call opens a new line, so the two rules stack one under the other.
    ui::addEdit(counting.row(), QStringLiteral("txtConteggio"), QStringLiteral("Criterio conteggio ore o giorni:"),
                capacity("Conteggio"));
    ui::addEdit(counting.row(), QStringLiteral("txtEccedenza"), QStringLiteral("Criterio calcolo eccedenza:"),
                capacity("Eccedenza"));

    QHBoxLayout* middle = sectionRow();
    ui::Section vehicle(this, middle, QStringLiteral("grpVeicolo"), Picture::Car);
    row = vehicle.row();
    // The vehicle and fuel kinds reuse the fleet editor's lists, so the rate and fleet editors
    // offer the same items.
    ui::addComboEdit(row, QStringLiteral("txtVeicolo"), QStringLiteral("Tipo veicolo:"), capacity("Veicolo"),
                     vehicleTypes(), 20);
    row->addStretch(1);
    row = vehicle.row();
    ui::addComboEdit(row, QStringLiteral("txtClasse"), QStringLiteral("Classe veicolo:"), capacity("Classe"),
                     vehicleClasses(), 12);
    ui::addComboEdit(row, QStringLiteral("txtAlimentazione"), QStringLiteral("Alimentazione:"),
                     capacity("Alimentazione"), fuelTypes(), 12);
    // Seats take a width of 4 and share a line with class and fuel; the stretch after them keeps
    // the three narrow.
    ui::addEdit(row, QStringLiteral("txtPosti"), QStringLiteral("Posti:"), capacity("Posti"), 4);
    row->addStretch(1);
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtRitiro"), QStringLiteral("Modalità di ritiro:"), capacity("Ritiro"));
    ui::addEdit(row, QStringLiteral("txtRiconsegna"), QStringLiteral("Modalità di riconsegna:"),
                capacity("Riconsegna"));

    ui::Section priceList(this, middle, QStringLiteral("grpListino"), Picture::List);
    row = priceList.row();
    ui::addEdit(row, QStringLiteral("txtListino"), QStringLiteral("Listino di appartenenza:"), capacity("Listino"));
    ui::addEdit(row, QStringLiteral("txtPrezzoList"), QStringLiteral("Prezzo in listino:"), capacity("PrezzoList"), 10,
                Keys::Amount);
    // The list description gets a line of its own under the list name and price.
    ui::addEdit(priceList.row(), QStringLiteral("txtDescList"), QStringLiteral("Descrizione in listino:"),
                capacity("DescList"));

    QHBoxLayout* bottom = sectionRow();
    ui::Section payment(this, bottom, QStringLiteral("grpPagamento"), Picture::Card);
    ui::addEdit(payment.row(), QStringLiteral("txtPagamento"), QStringLiteral("Modalità di pagamento:"),
                capacity("Pagamento"));
    row = payment.row();
    ui::addEdit(row, QStringLiteral("txtBanca"), QStringLiteral("Banca d'appoggio:"), capacity("Banca"));
    ui::addEdit(row, QStringLiteral("txtCauzione"), QStringLiteral("Cauzione:"), capacity("Cauzione"));
    row = payment.row();
    ui::addEdit(row, QStringLiteral("txtIban"), QStringLiteral("IBAN:"), capacity("Iban"));
    // The check button sits right after the IBAN edit and is connected to btnIbanClick by its name
    // "btnIban".
    ui::addFieldButton(row, QStringLiteral("btnIban"), Picture::Check, QStringLiteral("Controlla"));
    ui::addEdit(row, QStringLiteral("txtIntestatario"), QStringLiteral("Intestatario C/C:"), capacity("Intestatario"));
    ui::addEdit(payment.row(), QStringLiteral("txtNote"), QStringLiteral("Note:"), capacity("Note"));

    ui::Section requirements(this, bottom, QStringLiteral("grpRequisiti"), Picture::Check);
    ui::addEdit(requirements.row(), QStringLiteral("txtPatente"), QStringLiteral("Patente:"), capacity("Patente"));
    ui::addEdit(requirements.row(), QStringLiteral("txtDocumenti"), QStringLiteral("Documenti richiesti:"),
                capacity("Documenti"));
    ui::addEdit(requirements.row(), QStringLiteral("txtAssicurazioni"), QStringLiteral("Assicurazioni:"),
                capacity("Assicurazioni"));
    ui::addEdit(requirements.row(), QStringLiteral("txtRequisiti"), QStringLiteral("Altri requisiti:"),
                capacity("Requisiti"));

    // Indices 0 and 1 are the two sections added to each row. Equal stretch makes both columns
    // share the width evenly on all three rows.
    for (QHBoxLayout* sections : {top, middle, bottom}) {
        sections->setStretch(0, 1);
        sections->setStretch(1, 1);
    }
    // The final stretch takes the spare height, so the sections stay packed at the top when the
    // window grows.
    content->addStretch(1);
}

void TfrmTariffario::cmdTrovaClick()
{
    // The caller key "tariffario" selects the fill-table entry that writes the whole chosen rate
    // back into this editor.
    ui::DialogoModale<TfrmTrovaTariffa>(
        this, [](TfrmTrovaTariffa& search) { ui::setChiaveChiamante(&search, QStringLiteral("tariffario")); });
}

void TfrmTariffario::cmdListinoClick()
{
    // The list name is trimmed before being handed over. An empty name gives the view with every
    // rate, as Listino.h describes.
    const QString list = core::platformTrim(ui::controlText(this, QStringLiteral("txtListino")));
    ui::DialogoModale<TfrmListino>(
        this, [&list](TfrmListino& view) { ui::setControlText(&view, QStringLiteral("txtTipologia"), list); });
}

// The export window gets no setup; it is opened modally over the editor.
void TfrmTariffario::cmdEsportaClick() { ui::DialogoModale<TfrmExpTariffario>(this); }

void TfrmTariffario::cmdFileClick() { app::openAttachments(this, QStringLiteral("tariffario")); }

// Checks the IBAN text as it stands in the field; the result is left to app::ControllaIban.
void TfrmTariffario::btnIbanClick() { app::ControllaIban(this, ui::controlText(this, QStringLiteral("txtIban"))); }

QString rateHelpTitle() { return QStringLiteral("Tariffario Noleggi."); }

QString rateHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("Il Tariffario di Corvesta 2.0 raccoglie le tariffe di noleggio dell'azienda, organizzate in "
                       "listini differenziati. I dati di ogni tariffa si richiamano con un clic durante la "
                       "compilazione di preventivi, note di credito, documenti di trasporto e fatture, oltre che "
                       "dei contratti di noleggio, senza doverli digitare di nuovo."),
        QStringLiteral("Per ogni tariffa si annotano il tipo (oraria, giornaliera, settimanale...), la descrizione "
                       "e il codice da riportare in fattura con l'importo unitario, il tipo, la classe, "
                       "l'alimentazione e i posti del veicolo, le modalità di pagamento con banca, cauzione e IBAN, "
                       "le assicurazioni, i documenti richiesti, le modalità di ritiro e di riconsegna, la patente "
                       "necessaria e i criteri di conteggio delle ore o dei giorni e di calcolo dell'eccedenza."),
        QStringLiteral("Per inserire una nuova tariffa premere Nuovo, compilare i campi e premere Salva: tipo di "
                       "tariffa, descrizione e codice in fattura, nome del listino e descrizione in listino sono "
                       "obbligatori. Per modificare una tariffa esistente richiamarla con le frecce di navigazione "
                       "o con il pulsante Trova, apportare le modifiche e premere Salva."),
        QStringLiteral("Il pulsante Duplica crea una nuova scheda a partire da quella visualizzata: è utile per "
                       "offrire lo stesso servizio a prezzi diversi, ad esempio secondo la stagione. Dopo la "
                       "duplicazione modificare i dati e premere Salva per inserire la copia in archivio."),
        QStringLiteral("Il pulsante Trova apre la ricerca avanzata: si possono compilare uno o più criteri "
                       "contemporaneamente (tipo di tariffa, descrizione, codice, criterio di conteggio, veicolo, "
                       "classe, alimentazione, patente, listino, note) e verranno elencate le tariffe che li "
                       "soddisfano tutti. Un doppio clic su una voce dell'elenco richiama la scheda."),
        QStringLiteral("Con il pulsante Esporta l'intero Tariffario viene esportato in un file di Microsoft Excel, "
                       "che si può aprire con qualsiasi programma di fogli di calcolo."),
    };
    // Paragraphs are joined with CR LF pairs, leaving one blank line between them and none after
    // the last.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registers
