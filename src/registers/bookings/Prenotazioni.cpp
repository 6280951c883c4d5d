/*
 * Implements the booking editor: a departure and a return moment built from drop-down lists,
 * vehicle and customer fields, toolbar commands that open search, import, summary and export
 * dialogs, and the checks run before a booking is saved. The base editor receives everything
 * declarative (record layout, required checks, sheet, help, file extension) from bookingDesign and
 * yearlyDesign before build lays out the widgets. Controls are looked up by object name, so the
 * names given in build must match those read by clearForm, buildDate, checkBeforeSave and
 * confirmationLink. Before each save, checkBeforeSave turns the lists into the hidden date and
 * time labels that travel with the record.
 */
#include "registers/bookings/Prenotazioni.h"

#include "app/Product.h"
#include "app/checkers/Checkers.h"
#include "core/Dates.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "registers/bookings/BookingTables.h"
#include "registers/bookings/ExpPrenotazioni.h"
#include "registers/bookings/RiepAnnualePren.h"
#include "registers/bookings/RiepGiornalieroPren.h"
#include "registers/bookings/RiepMensilePren.h"
#include "registers/bookings/TrovaPrenotazioni.h"
#include "registers/customers/TrovaClienti.h"
#include "registers/fleet/TrovaFlotta.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/BookingLayout.h"
#include "ui/DateLists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace registers {

namespace {

using ui::Picture;

// Joins the shared save-warning lead, the UTF-8 subject and a closing full stop, so every vehicle
// and customer check reads the same way.
QString saveWarning(const char* what)
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what) +
           QStringLiteral(".");
}

// The checks of Save, in their order: the departure's and the return's lists
// (empty, then not two characters), then the vehicle and the customer.
std::vector<ui::RequiredField> requiredFields()
{
    // Seven checks per moment and five for the vehicle and customer give nineteen checks in all;
    // the entries with a trailing 2 are the two-character checks.
    std::vector<ui::RequiredField> checks;
    // The same seven checks are built for the departure ("Rit") and the return ("Ric"); the suffix
    // completes the list names, so "Rit" yields "txtGiornoRit", "txtMeseRit", "txtOreRit" and
    // "txtMinutiRit".
    for (const auto& [suffix, event] : {std::pair{"Rit", "del ritiro"}, std::pair{"Ric", "della riconsegna"}}) {
        const QString s = QLatin1String(suffix);
        const QString e = QString::fromUtf8(event);
        // The names are built here rather than written out, so they must match the names addMoment
        // gives the lists.
        const QString day = QStringLiteral("txtGiorno") + s, month = QStringLiteral("txtMese") + s,
                      hour = QStringLiteral("txtOre") + s, minute = QStringLiteral("txtMinuti") + s;
        const QString lead = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
        const QString twoDigits = QStringLiteral(" usando due cifre.");
        // Each list is first checked for emptiness; the day's length check follows at once, before
        // the month is looked at.
        checks.push_back({day, lead + QStringLiteral("il giorno ") + e + QStringLiteral(" del veicolo.")});
        checks.push_back(
            {day, lead + QStringLiteral("il giorno ") + e + QStringLiteral(" del veicolo") + twoDigits, 2});
        // The month gets only the emptiness check, with no two-character check.
        checks.push_back({month, lead + QStringLiteral("il mese ") + e + QStringLiteral(" del veicolo.")});
        // The hour and minute emptiness checks both come before their two-character checks, so a
        // missing minute is reported before a one-digit hour.
        checks.push_back({hour, lead + QStringLiteral("l'ora ") + e + QStringLiteral(" del veicolo.")});
        checks.push_back({minute, lead + QStringLiteral("i minuti dell'ora ") + e + QStringLiteral(" del veicolo.")});
        checks.push_back({hour, lead + QStringLiteral("l'ora ") + e + QStringLiteral(" del veicolo") + twoDigits, 2});
        checks.push_back(
            {minute, lead + QStringLiteral("i minuti dell'ora ") + e + QStringLiteral(" del veicolo") + twoDigits, 2});
    }
    // The vehicle fields are checked in screen order after both moments, and the customer name is
    // checked last.
    checks.push_back({QStringLiteral("txtVeicolo"), saveWarning("il tipo di veicolo")});
    checks.push_back({QStringLiteral("txtMarca"), saveWarning("la marca del veicolo")});
    checks.push_back({QStringLiteral("txtModello"), saveWarning("il modello del veicolo")});
    checks.push_back({QStringLiteral("txtTarga"), saveWarning("il numero di targa del veicolo")});
    checks.push_back({QStringLiteral("txtCliente"), saveWarning("il nome del Cliente")});
    return checks;
}

// Gathers the editor's fixed description; firstField names the same list that clearForm focuses,
// so both start the user on the departure day.
ui::RegisterEditorDesign bookingDesign()
{
    ui::RegisterEditorDesign design;
    design.layout = storage::TSchedaPrenotazione;
    design.title = QStringLiteral(" Corvesta 2.0 - Prenotazione Veicoli");
    design.firstField = QStringLiteral("txtGiornoRit");
    design.required = requiredFields();
    design.insertedText = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    // The printed sheet and the help topic come from the booking functions, so a change to them
    // reaches the editor here.
    design.sheet = bookingSheet();
    design.helpTitle = bookingHelpTitle();
    design.helpText = bookingHelpText();
    return design;
}

// The yearly files take their extension from the booking storage constant, and the start panel
// shows them with the calendar picture.
ui::YearlyEditorDesign yearlyDesign()
{
    ui::YearlyEditorDesign yearly;
    yearly.extension = storage::kBookingsExtension.toString();
    yearly.picture = Picture::Calendar;
    return yearly;
}

// The Return chain, which is also the order of the screen.
const QStringList& returnChain()
{
    // Built once on first call and returned by reference. build passes it to both highlight and
    // returnChain, so adding a field here changes the Return order and the highlighting together.
    static const QStringList chain = {
        QStringLiteral("txtGiornoRit"), QStringLiteral("txtMeseRit"), QStringLiteral("txtOreRit"),
        QStringLiteral("txtMinutiRit"), QStringLiteral("txtSedeRit"), QStringLiteral("txtVeicolo"),
        QStringLiteral("txtMarca"),     QStringLiteral("txtModello"), QStringLiteral("txtColore"),
        QStringLiteral("txtPosti"),     QStringLiteral("txtTarga"),   QStringLiteral("txtAlimentazione"),
        QStringLiteral("txtCliente"),   QStringLiteral("txtCodFisc"), QStringLiteral("txtRecapito"),
        QStringLiteral("txtTelCel"),    QStringLiteral("txtEmail"),   QStringLiteral("txtGiornoRic"),
        QStringLiteral("txtMeseRic"),   QStringLiteral("txtOreRic"),  QStringLiteral("txtMinutiRic"),
        QStringLiteral("txtSedeRic"),
    };
    return chain;
}

// The fourteen text fields (everything but the lists and the labels).
const char* const kTextFields[] = {"txtSedeRit", "txtSedeRic",  "txtVeicolo", "txtMarca",         "txtModello",
                                   "txtColore",  "txtPosti",    "txtTarga",   "txtAlimentazione", "txtCliente",
                                   "txtCodFisc", "txtRecapito", "txtTelCel",  "txtEmail"};

// Reads the field's capacity from the booking record layout, keyed by the layout's field name
// without the "txt" prefix, for example "Targa" for txtTarga; build passes it to each edit.
int capacity(const char* field) { return storage::TSchedaPrenotazione[field].capacity; }

// A group of the departure or return: the date lists with the year label beside
// them, the time lists, and the "now" button.
void addMoment(QWidget* owner, QHBoxLayout* row, const QString& suffix, const QString& dateTitle,
               const QString& timeTitle, const QString& nowButton)
{
    // The date group holds the day and month lists and the year label; later code finds them as
    // "txtGiorno", "txtMese" and "lblAnno" followed by the suffix.
    ui::addDateGroup(owner, row, suffix, dateTitle, 10);

    auto* time = new QGroupBox(timeTitle, owner);
    // The suffix keeps the two time groups apart: "grpOraRit" and "grpOraRic".
    time->setObjectName(QStringLiteral("grpOra") + suffix);
    auto* timeRow = new QHBoxLayout(time);
    // Both time lists start at "00", the same value clearForm restores, so a new booking begins at
    // midnight unless changed.
    ui::addDateTimeList(timeRow, QStringLiteral("txtOre") + suffix, QStringLiteral("Ore:"), 2, ui::hourItems(),
                        QStringLiteral("00"));
    ui::addDateTimeList(timeRow, QStringLiteral("txtMinuti") + suffix, QStringLiteral("Minuti:"), 2, ui::minuteItems(),
                        QStringLiteral("00"));
    row->addWidget(time);
    // The button's name comes from the caller; build connects "impRitiro" and "impRiconsegna" to
    // the handlers that fill these lists with the current time.
    ui::addFieldButton(row, nowButton, Picture::Calendar, QStringLiteral("Data e ora correnti"));
}

}  // namespace

// Both designs are built before the base constructor runs, so the base editor already has the
// layout and checks when build adds the widgets.
TfrmPrenotazioni::TfrmPrenotazioni(QWidget* parent) : ui::YearlyRegisterEditor(bookingDesign(), yearlyDesign(), parent)
{
    setObjectName(QStringLiteral("frmPrenotazioni"));
    // build must run in the constructor: every other method finds its controls by the names it
    // creates.
    build();
}

void TfrmPrenotazioni::build()
{
    // The command list gives each toolbar button its object name, caption and picture; the names
    // must match those used by wireCommands and connectButtons below. The last argument is the
    // status text shown on opening.
    QVBoxLayout* content = buildYearlyFrame(
        {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
            {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), Picture::Preview},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Picture::Print},
            {QStringLiteral("cmdEmail"), QStringLiteral("Conferma e-mail"), Picture::Mail},
            {QStringLiteral("cmdRiepGiornaliero"), QStringLiteral("Riep. giornaliero"), Picture::Calendar},
            {QStringLiteral("cmdRiepMensile"), QStringLiteral("Riep. mensile"), Picture::Calendar},
            {QStringLiteral("cmdRiepAnnuale"), QStringLiteral("Riep. annuale"), Picture::Calendar},
            {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Picture::Export},
            {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
            {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit},
        },
        QStringLiteral("Pronto per stampare una nuova scheda..."));

    // 1. Departure and return, one above the other, each with its branch.
    ui::Section departure(this, content, QStringLiteral("grpPartenza"), Picture::Calendar);
    // The departure and return sections each take a single row: the date group, the time group,
    // the "now" button, then the branch field.
    QHBoxLayout* row = departure.row();
    addMoment(this, row, QStringLiteral("Rit"), QStringLiteral(" Data partenza: "), QStringLiteral(" Ora partenza: "),
              QStringLiteral("impRitiro"));
    // The branch capacity is read under its layout name "SedeRit", not under the edit's name.
    ui::addEdit(row, QStringLiteral("txtSedeRit"), QStringLiteral("Sede partenza:"), capacity("SedeRit"));
    ui::Section back(this, content, QStringLiteral("grpRientro"), Picture::Calendar);
    row = back.row();
    addMoment(this, row, QStringLiteral("Ric"), QStringLiteral(" Data rientro: "), QStringLiteral(" Ora rientro: "),
              QStringLiteral("impRiconsegna"));
    ui::addEdit(row, QStringLiteral("txtSedeRic"), QStringLiteral("Sede rientro:"), capacity("SedeRic"));

    // 2. The vehicle.
    ui::Section vehicle(this, content, QStringLiteral("grpVeicolo"), Picture::Car);
    // The vehicle and customer sections call row() twice, putting their fields on two lines.
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtVeicolo"), QStringLiteral("Tipo veicolo:"), capacity("Veicolo"));
    ui::addEdit(row, QStringLiteral("txtMarca"), QStringLiteral("Marca:"), capacity("Marca"));
    ui::addEdit(row, QStringLiteral("txtModello"), QStringLiteral("Modello:"), capacity("Modello"));
    // The import button sits beside the vehicle fields it fills, and its name matches the
    // connectButtons entry for impVeicoloClick.
    ui::addFieldButton(row, QStringLiteral("impVeicolo"), Picture::Car, QStringLiteral("Flotta Automezzi"));
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtColore"), QStringLiteral("Colore:"), capacity("Colore"));
    // The seat count is centred in its edit.
    ui::addEdit(row, QStringLiteral("txtPosti"), QStringLiteral("Posti:"), capacity("Posti"), 4)
        ->setAlignment(Qt::AlignCenter);
    ui::addEdit(row, QStringLiteral("txtTarga"), QStringLiteral("Targa:"), capacity("Targa"), 10);
    ui::addEdit(row, QStringLiteral("txtAlimentazione"), QStringLiteral("Alimentazione:"), capacity("Alimentazione"));

    // 3. The customer.
    ui::Section customer(this, content, QStringLiteral("grpCliente"), Picture::Person);
    row = customer.row();
    ui::addEdit(row, QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:"), capacity("Cliente"));
    ui::addFieldButton(row, QStringLiteral("impCliente"), Picture::Person, QStringLiteral("Anagrafica Clienti"));
    ui::addEdit(row, QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), capacity("CodFisc"),
                ui::kTaxCodeSample);
    // The check button sits right after the tax code field it checks.
    ui::addFieldButton(row, QStringLiteral("btnCodFisc"), Picture::Check, QStringLiteral("Controlla"));
    row = customer.row();
    ui::addEdit(row, QStringLiteral("txtRecapito"), QStringLiteral("Recapito preferenziale:"), capacity("Recapito"));
    ui::addEdit(row, QStringLiteral("txtTelCel"), QStringLiteral("Tel. cellulare:"), capacity("TelCel"));
    ui::addEdit(row, QStringLiteral("txtEmail"), QStringLiteral("E-mail:"), capacity("Email"));
    // The stretch keeps the sections at the top when the window is taller than its content.
    content->addStretch(1);

    // The built date and time travel in hidden labels.
    for (const char* name : {"lblDataRit", "lblOraRit", "lblDataRic", "lblOraRic"})
        ui::addHiddenLabel(this, QString::fromLatin1(name));

    // The conventions object comes from the base editor, so the settings below apply to the same
    // fields it manages.
    ui::FieldConventions& f = fields();
    f.highlight(returnChain());
    f.returnChain(returnChain());
    // All eight lists, four per moment, get the list conventions; the names are built exactly as
    // in requiredFields and addMoment.
    for (const QString& suffix : {QStringLiteral("Rit"), QStringLiteral("Ric")}) {
        for (const char* list : {"txtGiorno", "txtMese", "txtOre", "txtMinuti"})
            ui::dateTimeList(f, findChild<QComboBox*>(QLatin1String(list) + suffix));
    }
    // The tax code and the plate are upper-cased and trimmed as keys are released; the e-mail is
    // only trimmed.
    f.foldOnRelease(QStringLiteral("txtCodFisc"), ui::Fold::UpperTrimmed);
    f.foldOnRelease(QStringLiteral("txtTarga"), ui::Fold::UpperTrimmed);
    f.foldOnRelease(QStringLiteral("txtEmail"), ui::Fold::Trimmed);
    // The e-mail is trimmed again on leaving the field, so text entered without a key release
    // still reaches confirmationLink and cmdEmailClick trimmed.
    f.foldOnExit(QStringLiteral("txtEmail"), ui::Fold::Trimmed);

    // Attaches a description to each named button; the names must match those given in build.
    wireCommands({
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente.")},
        {QStringLiteral("cmdRiepAnnuale"),
         QStringLiteral("Visualizza il riepilogo annuale delle prenotazioni veicoli.")},
        {QStringLiteral("cmdRiepMensile"),
         QStringLiteral("Visualizza il riepilogo mensile delle prenotazioni veicoli.")},
        {QStringLiteral("cmdRiepGiornaliero"),
         QStringLiteral("Visualizza il riepilogo giornaliero delle prenotazioni veicoli.")},
        {QStringLiteral("cmdEmail"), QStringLiteral("Invia al Cliente una e-mail di conferma prenotazione.")},
        {QStringLiteral("impRitiro"), QStringLiteral("Inserisci la data e l'ora corrente.")},
        {QStringLiteral("impRiconsegna"), QStringLiteral("Inserisci la data e l'ora corrente.")},
        {QStringLiteral("impCliente"), QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti.")},
        {QStringLiteral("impVeicolo"), QStringLiteral("Importa i dati dalla Flotta Automezzi.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
    });

    // Connects eleven button names to their handlers here; a name that does not match an object
    // name from build is not connected to its handler.
    ui::connectButtons(this, {
                                 {"cmdTrova", &TfrmPrenotazioni::cmdTrovaClick},
                                 {"cmdEsporta", &TfrmPrenotazioni::cmdEsportaClick},
                                 {"cmdRiepAnnuale", &TfrmPrenotazioni::cmdRiepAnnualeClick},
                                 {"cmdRiepMensile", &TfrmPrenotazioni::cmdRiepMensileClick},
                                 {"cmdRiepGiornaliero", &TfrmPrenotazioni::cmdRiepGiornalieroClick},
                                 {"cmdEmail", &TfrmPrenotazioni::cmdEmailClick},
                                 {"impRitiro", &TfrmPrenotazioni::impRitiroClick},
                                 {"impRiconsegna", &TfrmPrenotazioni::impRiconsegnaClick},
                                 {"impCliente", &TfrmPrenotazioni::impClienteClick},
                                 {"impVeicolo", &TfrmPrenotazioni::impVeicoloClick},
                                 {"btnCodFisc", &TfrmPrenotazioni::btnCodFiscClick},
                             });
}

// Both moments show the archive's year, so a booking's departure and return always lie in the year
// of the open file. buildDate, the e-mail and the summaries read these labels.
void TfrmPrenotazioni::yearOpened(const ui::ArchivioAnnuale& archive)
{
    ui::setControlText(this, QStringLiteral("lblAnnoRit"), archive.year);
    ui::setControlText(this, QStringLiteral("lblAnnoRic"), archive.year);
}

// The day and month lists are emptied, while the time lists go back to "00", their starting value.
void TfrmPrenotazioni::clearForm()
{
    for (const QString& suffix : {QStringLiteral("Rit"), QStringLiteral("Ric")}) {
        ui::setControlText(this, QStringLiteral("txtGiorno") + suffix, QString());
        ui::setControlText(this, QStringLiteral("txtMese") + suffix, QString());
        ui::setControlText(this, QStringLiteral("txtOre") + suffix, QStringLiteral("00"));
        ui::setControlText(this, QStringLiteral("txtMinuti") + suffix, QStringLiteral("00"));
    }
    // The fourteen text fields are emptied by name; the hidden date and time labels are left as
    // they are, because checkBeforeSave rewrites them before every save.
    for (const char* field : kTextFields)
        ui::setControlText(this, QString::fromLatin1(field), QString());
    lblPosizione()->clear();
    // The focus returns to the departure day, the field named as firstField in bookingDesign.
    if (QWidget* first = findChild<QWidget*>(QStringLiteral("txtGiornoRit")))
        first->setFocus();
}

// The month is tested first because listDate needs a month it can read; monthNumber returns 0 when
// the list text is not a month.
bool TfrmPrenotazioni::buildDate(const QString& suffix)
{
    const QString month = QStringLiteral("txtMese") + suffix;
    const QString day = QStringLiteral("txtGiorno") + suffix;
    if (ui::monthNumber(ui::controlText(this, month)) == 0) {
        platform::warning(this, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                               "Per poter salvare la scheda è necessario indicare una data valida."));
        // The focus goes to the list that failed, so the user can correct it at once.
        findChild<QWidget*>(month)->setFocus();
        return false;
    }
    // The date is built from the texts of the day and month lists and the year label of the same
    // moment.
    const QString date = ui::listDate(ui::controlText(this, day), ui::controlText(this, month),
                                      ui::controlText(this, QStringLiteral("lblAnno") + suffix));
    const QString label = QStringLiteral("lblData") + suffix;
    // The label is written before the check; on failure it keeps the built text, and on success it
    // is overwritten with the canonical form below.
    ui::setControlText(this, label, date);
    // The same year is passed to IsDate and to canonicalDate, so the check and the stored form
    // agree.
    const int currentYear = platform::clock().today().year();
    if (!core::IsDate(date, currentYear)) {
        platform::plain(this, QStringLiteral("Attenzione: la data ") + core::platformTrim(date) +
                                  QStringLiteral(" non esiste.") + QStringLiteral("\n\r\n\r") +
                                  QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."));
        // A date that does not exist, such as the 31st of a thirty-day month, leaves the focus on
        // the day list.
        findChild<QWidget*>(day)->setFocus();
        return false;
    }
    // The stored date is always "dd/mm/yyyy": the summaries read it at fixed positions.
    ui::setControlText(this, label, core::canonicalDate(date, currentYear));
    return true;
}

// The base checks run first, including the nineteen required fields, so the lists are known to be
// filled before they are combined.
bool TfrmPrenotazioni::checkBeforeSave()
{
    if (!RegisterEditor::checkBeforeSave())
        return false;
    for (const QString& suffix : {QStringLiteral("Rit"), QStringLiteral("Ric")}) {
        // Each time label is "hours:minutes" from the trimmed lists: "09" and "05" give "09:05".
        ui::setControlText(this, QStringLiteral("lblOra") + suffix,
                           core::platformTrim(ui::controlText(this, QStringLiteral("txtOre") + suffix)) + u':' +
                               core::platformTrim(ui::controlText(this, QStringLiteral("txtMinuti") + suffix)));
    }
    // The && stops after a failed departure date, so only one message appears and the focus stays
    // on the departure.
    return buildDate(QStringLiteral("Rit")) && buildDate(QStringLiteral("Ric"));
}

void TfrmPrenotazioni::cmdTrovaClick()
{
    // The find dialog is opened modally; the lambda sets its caller key to "prenotazioni", the
    // same key given to the customer and fleet dialogs below.
    ui::DialogoModale<TfrmTrovaPrenotazioni>(
        this, [](TfrmTrovaPrenotazioni& d) { ui::setChiaveChiamante(&d, QStringLiteral("prenotazioni")); });
}

void TfrmPrenotazioni::cmdEsportaClick() { ui::DialogoModale<TfrmExpPrenotazioni>(this); }

void TfrmPrenotazioni::cmdRiepAnnualeClick() { ui::DialogoModale<TfrmRiepAnnualePren>(this); }

void TfrmPrenotazioni::cmdRiepMensileClick()
{
    // The monthly and daily summaries receive the editor's year through their "lblAnno" label,
    // read from the departure's year label. The annual summary receives nothing here.
    const QString year = trimmed("lblAnnoRit");
    ui::DialogoModale<TfrmRiepMensilePren>(
        this, [&year](TfrmRiepMensilePren& d) { ui::setControlText(&d, QStringLiteral("lblAnno"), year); });
}

void TfrmPrenotazioni::cmdRiepGiornalieroClick()
{
    const QString year = trimmed("lblAnnoRit");
    ui::DialogoModale<TfrmRiepGiornalieroPren>(
        this, [&year](TfrmRiepGiornalieroPren& d) { ui::setControlText(&d, QStringLiteral("lblAnno"), year); });
}

void TfrmPrenotazioni::impRitiroClick()
{
    // Only the four departure lists are set to the clock's current moment; the year stays the
    // archive's year shown in the label.
    ui::setListsToNow(this, platform::clock().now(), QStringLiteral("txtGiornoRit"), QStringLiteral("txtMeseRit"),
                      QStringLiteral("txtOreRit"), QStringLiteral("txtMinutiRit"));
}

void TfrmPrenotazioni::impRiconsegnaClick()
{
    // The same as impRitiroClick, with the four return lists.
    ui::setListsToNow(this, platform::clock().now(), QStringLiteral("txtGiornoRic"), QStringLiteral("txtMeseRic"),
                      QStringLiteral("txtOreRic"), QStringLiteral("txtMinutiRic"));
}

void TfrmPrenotazioni::impClienteClick()
{
    ui::DialogoModale<TfrmTrovaClienti>(
        this, [](TfrmTrovaClienti& d) { ui::setChiaveChiamante(&d, QStringLiteral("prenotazioni")); });
}

void TfrmPrenotazioni::impVeicoloClick()
{
    ui::DialogoModale<TfrmTrovaFlotta>(
        this, [](TfrmTrovaFlotta& d) { ui::setChiaveChiamante(&d, QStringLiteral("prenotazioni")); });
}

// Checks the trimmed text of the tax code field and passes the editor as the owner.
void TfrmPrenotazioni::btnCodFiscClick() { app::ControllaCodiceFiscale(this, trimmed("txtCodFisc")); }

QUrl TfrmPrenotazioni::confirmationLink() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString bullet = QStringLiteral("   \u2022 ");
    // The body is built from the screen, not from the stored record, so it shows unsaved edits.
    // The dates use the list texts and the year labels rather than the hidden date labels, so it
    // works without a save; the lines end in CRLF and each vehicle line starts with an indented
    // bullet.
    const QString body = QStringLiteral("Gentile Cliente,") + crlf + crlf +
                         QStringLiteral("la presente è per confermare la prenotazione effettuata a nome di ") +
                         trimmed("txtCliente") + QStringLiteral(" relativa al noleggio del seguente veicolo:") + crlf +
                         crlf + bullet + QStringLiteral("Tipo: ") + trimmed("txtVeicolo") + crlf + bullet +
                         QStringLiteral("Marca e modello: ") + trimmed("txtMarca") + u' ' + trimmed("txtModello") +
                         crlf + bullet + QStringLiteral("Targa: ") + trimmed("txtTarga") + crlf + bullet +
                         QStringLiteral("Colore: ") + trimmed("txtColore") + crlf + bullet + QStringLiteral("Posti: ") +
                         trimmed("txtPosti") + crlf + crlf + QStringLiteral("La partenza avverrà in data ") +
                         trimmed("txtGiornoRit") + u' ' + trimmed("txtMeseRit") + u' ' + trimmed("lblAnnoRit") +
                         QStringLiteral(" alle ore ") + trimmed("txtOreRit") + u':' + trimmed("txtMinutiRit") +
                         QStringLiteral(" presso la sede di ") + trimmed("txtSedeRit") +
                         QStringLiteral(" mentre il rientro è previsto in data ") + trimmed("txtGiornoRic") + u' ' +
                         trimmed("txtMeseRic") + u' ' + trimmed("lblAnnoRic") + QStringLiteral(" alle ore ") +
                         trimmed("txtOreRic") + u':' + trimmed("txtMinutiRic") + QStringLiteral(" presso la sede di ") +
                         trimmed("txtSedeRic") + QStringLiteral(".") + crlf + crlf +
                         QStringLiteral("Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
    // Every value goes through mailtoLink with the trimmed address and a fixed subject.
    return app::mailtoLink(trimmed("txtEmail"), QStringLiteral("Conferma prenotazione Corvesta"), body);
}

void TfrmPrenotazioni::cmdEmailClick()
{
    // The address is checked before the customer name; only the first missing field gets the
    // message and the focus.
    if (trimmed("txtEmail").isEmpty()) {
        platform::warning(this, QStringLiteral("Attenzione: per inviare la conferma di prenotazione al Cliente è "
                                               "necessario indicare l'indirizzo di posta elettronica."));
        findChild<QWidget*>(QStringLiteral("txtEmail"))->setFocus();
        return;
    }
    if (trimmed("txtCliente").isEmpty()) {
        platform::warning(this, QStringLiteral("Attenzione: per inviare la conferma di prenotazione è necessario "
                                               "indicare il nome del Cliente."));
        findChild<QWidget*>(QStringLiteral("txtCliente"))->setFocus();
        return;
    }
    // The link opens in the mail program only after both checks have passed.
    app::openMail(confirmationLink(), this);
}

// The title shown with the help text of the booking editor.
QString bookingHelpTitle() { return QStringLiteral("Prenotazioni Veicoli."); }

QString bookingHelpText()
{
    // Each paragraph is one entry, and the join puts a blank CRLF line between them, so adding a
    // paragraph needs no separators.
    const QStringList paragraphs = {
        QStringLiteral("L'archivio Prenotazioni di Corvesta 2.0 registra le prenotazioni dei veicoli: per ciascuna "
                       "annota il Cliente, il veicolo prenotato, la data, l'ora e la sede della partenza e del "
                       "rientro e i recapiti del Cliente. Le prenotazioni sono conservate in un archivio per ogni "
                       "anno solare e possono essere importate nei contratti di noleggio, che si compilano così in "
                       "pochi istanti."),
        QStringLiteral("I riepiloghi giornaliero, mensile e annuale e il riepilogo delle prenotazioni per intervallo "
                       "di tempo permettono di vedere a colpo d'occhio quali veicoli sono impegnati e quali restano "
                       "liberi. Ogni prenotazione si può stampare come scheda da far firmare al Cliente, anche per "
                       "il consenso al trattamento dei dati personali."),
        QStringLiteral("Per registrare una nuova prenotazione premere Nuovo, scegliere dagli elenchi a cascata il "
                       "giorno, il mese, l'ora e i minuti della partenza e del rientro, compilare gli altri campi "
                       "(i dati del veicolo e del Cliente si possono importare con i pulsanti accanto ai campi) e "
                       "premere Salva. Per modificare una prenotazione richiamarla con le frecce di navigazione o "
                       "con il pulsante Trova, apportare le modifiche e premere Salva."),
        QStringLiteral("Il pulsante Trova apre la ricerca delle prenotazioni: si possono compilare uno o più filtri "
                       "contemporaneamente (date di partenza e di rientro, veicolo, targa, Cliente, codice fiscale, "
                       "sedi) e verranno elencate le prenotazioni che li soddisfano tutti. Un doppio clic su una voce "
                       "dell'elenco richiama la prenotazione."),
        QStringLiteral("Il pulsante Conferma e-mail prepara nel programma di posta elettronica un messaggio di "
                       "conferma della prenotazione indirizzato al Cliente, con i dati del veicolo, della partenza e "
                       "del rientro: basta controllarlo e inviarlo."),
        QStringLiteral("Con Esporta archivio tutte le prenotazioni dell'anno vengono esportate in un file di Microsoft "
                       "Excel, che si può aprire con qualsiasi programma di fogli di calcolo e salvare con il nome "
                       "preferito."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registers
