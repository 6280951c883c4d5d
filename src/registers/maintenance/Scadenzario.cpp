/*
 * Builds and runs the maintenance schedule editor, which works on one yearly archive of deadline
 * records at a time. scheduleDesign and yearlyDesign give the YearlyRegisterEditor base the record
 * layout, the ordered save checks, the printed sheet, the help and the start card. The constructor
 * then builds the start panel and the editor panel and adds the hidden date and time labels. Each
 * show of the form scans the current year's records, swaps the imminent-deadline banners and may
 * start a reminder sound, which beforeClose stops through the shared soundStarted_ flag. Saving
 * runs checkBeforeSave: it normalises the lists and cost, lets the base check the required fields,
 * then writes the derived time and date into lblOra and lblData.
 */
#include "registers/maintenance/Scadenzario.h"

#include "app/checkers/Checkers.h"
#include "core/Dates.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "registers/fleet/TrovaFlotta.h"
#include "registers/maintenance/ScheduleExports.h"
#include "registers/maintenance/ScheduleLists.h"
#include "registers/maintenance/ScheduleTables.h"
#include "storage/ProgramFolder.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/ScheduleLayout.h"
#include "ui/DateLists.h"
#include "ui/Messages.h"
#include "ui/RecordSheet.h"
#include "ui/YearChooser.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registers {

namespace {

using ui::Keys;
using ui::Picture;

const QString kTitle = QStringLiteral(" Corvesta 2.0 - Scadenzario Manutenzioni");

// The four date and time lists.
const char* const kLists[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"};

// Declared ahead because scheduleDesign stores the sheet before the definition below.
const ui::RecordSheet& scheduleSheet();

// Prefixes the shared warning to the UTF-8 tail, so saveNeeds("il mese della scadenza.") gives
// "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza.".
QString saveNeeds(const char* what)
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

// Built on each call and handed to the base by the constructor. It ties the editor to the
// TSchedaScadenza layout, which also sizes every field through capacity(). The required list
// repeats txtGiorno, txtOreApp and txtMinutiApp: each field is first checked plainly and later
// again with the entry carrying 2 and the two-digit message. The hour and minute plain checks both
// come before either two-digit check.
ui::RegisterEditorDesign scheduleDesign()
{
    ui::RegisterEditorDesign design;
    design.layout = storage::TSchedaScadenza;
    design.title = kTitle;
    // The same field that heads returnChain, so input starts where the Return chain starts.
    design.firstField = QStringLiteral("txtGiorno");
    // In this order; the first that fails stops the save.
    design.required = {
        {QStringLiteral("txtGiorno"), saveNeeds("il giorno della scadenza.")},
        {QStringLiteral("txtGiorno"), saveNeeds("il giorno della scadenza usando due cifre."), 2},
        {QStringLiteral("txtMese"), saveNeeds("il mese della scadenza.")},
        {QStringLiteral("txtOreApp"), saveNeeds("l'ora dell'appuntamento.")},
        {QStringLiteral("txtMinutiApp"), saveNeeds("i minuti dell'ora dell'appuntamento.")},
        {QStringLiteral("txtOreApp"), saveNeeds("l'ora dell'appuntamento usando due cifre."), 2},
        {QStringLiteral("txtMinutiApp"), saveNeeds("i minuti dell'ora dell'appuntamento usando due cifre."), 2},
        {QStringLiteral("txtAvviso"), saveNeeds("i giorni di preavviso.")},
        {QStringLiteral("txtVeicolo"), saveNeeds("il tipo di veicolo.")},
        {QStringLiteral("txtMarca"), saveNeeds("la marca del veicolo.")},
        {QStringLiteral("txtModello"), saveNeeds("il modello del veicolo.")},
        {QStringLiteral("txtTarga"), saveNeeds("il numero di targa del veicolo.")},
        {QStringLiteral("txtManutenzione"), saveNeeds("il tipo di manutenzione da effettuare.")},
    };
    design.insertedText = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    design.sheet = scheduleSheet();
    design.helpTitle = scheduleHelpTitle();
    design.helpText = scheduleHelpText();
    return design;
}

// The fields in the order of the Return chain; the check boxes are not in it.
const QStringList& returnChain()
{
    // Built once on first call and used twice in build, for highlighting and for the Return chain.
    // It follows the order of the printed sheet, not the screen. On screen txtCosto and
    // txtContatto share a row with txtManutenzione, but here they come after txtDettagli and
    // txtOfficina, as on the sheet.
    static const QStringList chain = {
        QStringLiteral("txtGiorno"),        QStringLiteral("txtMese"),     QStringLiteral("txtOreApp"),
        QStringLiteral("txtMinutiApp"),     QStringLiteral("txtAvviso"),   QStringLiteral("txtConducente"),
        QStringLiteral("txtCodFisc"),       QStringLiteral("txtRecapito"), QStringLiteral("txtVeicolo"),
        QStringLiteral("txtMarca"),         QStringLiteral("txtModello"),  QStringLiteral("txtColore"),
        QStringLiteral("txtAlimentazione"), QStringLiteral("txtTarga"),    QStringLiteral("txtManutenzione"),
        QStringLiteral("txtDettagli"),      QStringLiteral("txtOfficina"), QStringLiteral("txtCosto"),
        QStringLiteral("txtContatto"),      QStringLiteral("txtNote"),
    };
    return chain;
}

// Field names are looked up without the control prefix, so capacity("Giorno") sizes txtGiorno and
// capacity("OreApp") sizes txtOreApp.
int capacity(const char* field) { return storage::TSchedaScadenza[field].capacity; }

const ui::RecordSheet& scheduleSheet()
{
    using ui::ctl;
    // Static, built on the first call. Each row pairs a caption with controls and literal
    // separators. The date row joins txtGiorno, txtMese and lblAnno with spaces, and the time row
    // joins hours and minutes with a colon. The two check boxes use chk rather than ctl. The four
    // blank rows close the sheet.
    static const ui::RecordSheet sheet{
        QStringLiteral("SCHEDA SCADENZA MANUTENZIONE"),
        {
            {QStringLiteral("Data scadenza:"),
             {ctl(QStringLiteral("txtGiorno")), " ", ctl(QStringLiteral("txtMese")), " ",
              ctl(QStringLiteral("lblAnno"))}},
            {QStringLiteral("Ora appuntamento:"),
             {ctl(QStringLiteral("txtOreApp")), ":", ctl(QStringLiteral("txtMinutiApp"))}},
            {QStringLiteral("Giorni preavviso:"), {ctl(QStringLiteral("txtAvviso"))}},
            {QStringLiteral("Proprietario o responsabile:"), {ctl(QStringLiteral("txtConducente"))}},
            {QStringLiteral("Codice fiscale:"), {ctl(QStringLiteral("txtCodFisc"))}},
            {QStringLiteral("Recapito preferenziale:"), {ctl(QStringLiteral("txtRecapito"))}},
            {QStringLiteral("Tipo veicolo:"), {ctl(QStringLiteral("txtVeicolo"))}},
            {QStringLiteral("Marca:"), {ctl(QStringLiteral("txtMarca"))}},
            {QStringLiteral("Modello:"), {ctl(QStringLiteral("txtModello"))}},
            {QStringLiteral("Colore:"), {ctl(QStringLiteral("txtColore"))}},
            {QStringLiteral("Alimentazione:"), {ctl(QStringLiteral("txtAlimentazione"))}},
            {QStringLiteral("Targa:"), {ctl(QStringLiteral("txtTarga"))}},
            {QStringLiteral("Tipo manutenzione:"), {ctl(QStringLiteral("txtManutenzione"))}},
            {QStringLiteral("Dettagli intervento:"), {ctl(QStringLiteral("txtDettagli"))}},
            {QStringLiteral("Ricambi sostituiti:"), {ctl(QStringLiteral("txtOfficina"))}},
            {QStringLiteral("Costo intervento:"), {ctl(QStringLiteral("txtCosto"))}},
            {QStringLiteral("Meccanico esecutore:"), {ctl(QStringLiteral("txtContatto"))}},
            {QStringLiteral("Note:"), {ctl(QStringLiteral("txtNote"))}},
            {QStringLiteral("Appuntamento da confermare:"), {ui::chk(QStringLiteral("chkDaConfermare"))}},
            {QStringLiteral("Manutenzione effettuata:"), {ui::chk(QStringLiteral("chkEffettuata"))}},
            {QStringLiteral(" "), {" "}},
            {QStringLiteral(" "), {" "}},
            {QStringLiteral(" "), {" "}},
            {QStringLiteral(" "), {" "}},
        },
        {}};
    return sheet;
}

// Adds one word-wrapped label to the given layout, parented to parent so Qt deletes it with the
// panel. A null style leaves the default look.
QLabel* addLine(QWidget* parent, QBoxLayout* into, const char* name, const QString& text, const char* style = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    if (style)
        label->setStyleSheet(QLatin1String(style));
    into->addWidget(label);
    return label;
}

// The width of the start panel's year card and of each area beside it: the
// three side by side fit the narrowest screen.
constexpr int kStartAreaWidth = 300;

// A framed area of the start panel with its picture and title.
QVBoxLayout* startArea(QWidget* parent, QBoxLayout* into, const char* name, Picture picture, const QString& title)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFixedWidth(kStartAreaWidth);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    auto* head = new QHBoxLayout;
    auto* image = new QLabel(frame);
    image->setPixmap(ui::picturePixmap(picture, QSize(40, 40)));
    head->addWidget(image);
    auto* caption = new QLabel(title, frame);
    caption->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: #1f4e79;"));
    // Stretch 1 lets the caption take all the width left beside the picture.
    head->addWidget(caption, 1);
    layout->addLayout(head);
    into->addWidget(frame);
    return layout;
}

// One of the two banners of the imminent deadlines.
QLabel* banner(QWidget* parent, const char* name, const QString& text, const char* colour)
{
    // Both %1 markers take the same colour, so text and border always match; arg replaces every
    // %1.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Only one of the two banners is visible at a time, and the shared minimum height keeps the
    // area from jumping when they swap.
    label->setMinimumHeight(90);
    label->setStyleSheet(QStringLiteral("color: %1; font-family: Verdana; font-size: 16pt; font-weight: bold; "
                                        "border: 2px solid %1; border-radius: 8px; padding: 8px;")
                             .arg(QLatin1String(colour)));
    return label;
}

ui::YearlyEditorDesign yearlyDesign()
{
    ui::YearlyEditorDesign yearly;
    yearly.extension = storage::kScheduleExtension.toString();
    yearly.picture = Picture::Folder;
    // Same width as the two areas from startArea, so the three cards line up and fit the narrowest
    // screen.
    yearly.cardWidth = kStartAreaWidth;
    yearly.startLines = {
        {QStringLiteral("lblInfo05"),
         QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze.")},
        {QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri.")},
    };
    return yearly;
}

}  // namespace

// The two designs are built before the base is constructed, because the base takes them by value
// in its initialiser. lblData and lblOra are hidden because they hold derived values:
// checkBeforeSave writes the stored date and the hh:mm time there, and clearForm carries them
// over.
TfrmScadenzario::TfrmScadenzario(QWidget* parent) : ui::YearlyRegisterEditor(scheduleDesign(), yearlyDesign(), parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    build();
    ui::addHiddenLabel(this, QStringLiteral("lblData"));
    ui::addHiddenLabel(this, QStringLiteral("lblOra"));
}

void TfrmScadenzario::buildStartAreas()
{
    // Fills the start panel's row with the calendar area and the imminent-deadline area; build
    // calls it right after the yearly frame exists.
    QWidget* panel = panAvvio();

    // The calendar and the day and month lists.
    QVBoxLayout* days = startArea(panel, startRow(), "shpCalendario", Picture::Calendar, QStringLiteral("Calendario"));
    // Italian locale, Monday first and no week numbers. It opens on today as given by the platform
    // clock, not on the year chosen in the archive card.
    calendar_ = new QCalendarWidget(panel);
    calendar_->setObjectName(QStringLiteral("calAppuntamenti"));
    calendar_->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setSelectedDate(platform::clock().today());
    calendar_->setMinimumHeight(220);
    days->addWidget(calendar_);
    addLine(panel, days, "lblInfo01", QStringLiteral("Selezionare una data dal calendario"));
    addLine(panel, days, "lblInfo02", QStringLiteral("e fare clic sui pulsanti in calce per"));
    addLine(panel, days, "lblInfo03", QStringLiteral("visualizzare le scadenze relative a"));
    addLine(panel, days, "lblInfo04", QStringLiteral("un giorno o a un mese dell'anno."));
    auto* dayButtons = new QVBoxLayout;
    // Only the buttons are made here; build connects them to btnGiornoClick and btnMeseClick.
    dayButtons->addWidget(ui::commandButton(panel, QStringLiteral("btnGiorno"), QStringLiteral("Scadenze del giorno"),
                                            Picture::Calendar, QSize(190, 34)));
    dayButtons->addWidget(ui::commandButton(panel, QStringLiteral("btnMese"), QStringLiteral("Scadenze del mese"),
                                            Picture::List, QSize(190, 34)));
    days->addLayout(dayButtons);

    // The imminent deadlines.
    QVBoxLayout* soon =
        startArea(panel, startRow(), "shpImminenti", Picture::Clock, QStringLiteral("Scadenze imminenti"));
    auto* infoRow = new QHBoxLayout;
    auto* imgImminenti = new QLabel(panel);
    imgImminenti->setObjectName(QStringLiteral("imgImminenti"));
    imgImminenti->setPixmap(ui::picturePixmap(Picture::RoadSign, QSize(32, 32)));
    infoRow->addWidget(imgImminenti);
    auto* lblInfo06 = new QLabel(QStringLiteral("Visualizza le scadenze imminenti."), panel);
    lblInfo06->setObjectName(QStringLiteral("lblInfo06"));
    infoRow->addWidget(lblInfo06, 1);
    soon->addLayout(infoRow);
    auto* imgPresenti =
        banner(panel, "imgPresenti", QStringLiteral("ATTENZIONE: CI SONO SCADENZE IMMINENTI!"), "#c0161b");
    auto* imgAssenti = banner(panel, "imgAssenti", QStringLiteral("Nessuna scadenza imminente."), "#1f5fbf");
    // Until signalImminentDeadlines runs, only the "none" banner shows.
    imgPresenti->setVisible(false);
    soon->addWidget(imgPresenti);
    soon->addWidget(imgAssenti);
    addLine(panel, soon, "lblOK", QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."));
    auto* okRow = new QHBoxLayout;
    // Starts enabled; signalImminentDeadlines enables it only when at least one deadline is
    // imminent.
    auto* btnOK = new QPushButton(QStringLiteral("OK"), panel);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btnOK->setMinimumSize(90, 34);
    okRow->addWidget(btnOK);
    okRow->addStretch(1);
    soon->addLayout(okRow);
    soon->addStretch(1);
}

// The sections below go into the content layout returned by buildYearlyFrame and into
// panContainer. The order is deadline, owner, vehicle, work, and each section is a ui::Section
// whose row() opens a new line of controls.
void TfrmScadenzario::build()
{
    QVBoxLayout* content = buildYearlyFrame(
        {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
            {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"), Picture::Duplicate},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
            {QStringLiteral("cmdImporta"), QStringLiteral("Importa veicolo"), Picture::Car},
            {QStringLiteral("cmdDaEffettuare"), QStringLiteral("Da effettuare"), Picture::List},
            {QStringLiteral("cmdEffettuate"), QStringLiteral("Effettuate"), Picture::List},
            {QStringLiteral("cmdDaConfermare"), QStringLiteral("Da confermare"), Picture::List},
            {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Picture::Export},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Picture::Print},
            {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
            {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit},
        },
        QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QWidget* panel = panContainer();
    // Runs after buildYearlyFrame, because it fills panAvvio and startRow.
    buildStartAreas();

    // 1. The deadline: date, appointment and notice.
    ui::Section deadline(panel, content, QStringLiteral("grpScadenza"), Picture::Calendar);
    QHBoxLayout* row = deadline.row();
    auto* grpData = new QGroupBox(QStringLiteral(" Data scadenza: "), panel);
    grpData->setObjectName(QStringLiteral("grpData"));
    auto* dateRow = new QHBoxLayout(grpData);
    ui::addDateTimeList(dateRow, QStringLiteral("txtGiorno"), QStringLiteral("Giorno:"), capacity("Giorno"),
                        ui::dayItems());
    ui::addDateTimeList(dateRow, QStringLiteral("txtMese"), QStringLiteral("Mese:"), capacity("Mese"),
                        ui::monthItems());
    // The year is a label, not a list: it shows the archive year set by yearOpened and is not
    // edited here.
    auto* yearColumn = new QVBoxLayout;
    yearColumn->setSpacing(1);
    yearColumn->addWidget(new QLabel(QStringLiteral("Anno:"), grpData));
    auto* lblAnno = new QLabel(QStringLiteral("ANNO"), grpData);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    lblAnno->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e79;"));
    lblAnno->setMinimumHeight(24);
    yearColumn->addWidget(lblAnno);
    dateRow->addLayout(yearColumn);
    row->addWidget(grpData);

    auto* grpOra = new QGroupBox(QStringLiteral(" Ora appuntamento: "), panel);
    grpOra->setObjectName(QStringLiteral("grpOra"));
    auto* timeRow = new QHBoxLayout(grpOra);
    // Hours and minutes open on "00", the same value clearForm and clearForDuplicate write back.
    ui::addDateTimeList(timeRow, QStringLiteral("txtOreApp"), QStringLiteral("Ore:"), capacity("OreApp"),
                        ui::hourItems(), QStringLiteral("00"));
    auto* colon = new QLabel(QStringLiteral(":"), grpOra);
    colon->setObjectName(QStringLiteral("lblDuePunti"));
    timeRow->addWidget(colon, 0, Qt::AlignBottom);
    ui::addDateTimeList(timeRow, QStringLiteral("txtMinutiApp"), QStringLiteral("Minuti:"), capacity("MinutiApp"),
                        ui::minuteItems(), QStringLiteral("00"));
    row->addWidget(grpOra);

    auto* notice = new QHBoxLayout;
    auto* before = new QLabel(QStringLiteral("Avvisa n."), panel);
    before->setObjectName(QStringLiteral("titAvviso"));
    notice->addWidget(before);
    auto* txtAvviso = new QLineEdit(panel);
    txtAvviso->setObjectName(QStringLiteral("txtAvviso"));
    txtAvviso->setAlignment(Qt::AlignCenter);
    txtAvviso->setFixedWidth(52);
    // Digits only, up to the layout's capacity for Avviso; the notice is a count of days before
    // the deadline.
    ui::setCapacity(txtAvviso, capacity("Avviso"), Keys::Digits);
    notice->addWidget(txtAvviso);
    auto* after = new QLabel(QStringLiteral("giorni prima della scadenza."), panel);
    after->setObjectName(QStringLiteral("titAvvisoGiorni"));
    notice->addWidget(after);
    row->addSpacing(12);
    row->addLayout(notice);
    row->addStretch(1);

    // 2. The owner or person responsible.
    ui::Section owner(panel, content, QStringLiteral("grpProprietario"), Picture::Person);
    row = owner.row();
    ui::addEdit(row, QStringLiteral("txtConducente"), QStringLiteral("Proprietario o responsabile:"),
                capacity("Conducente"));
    ui::addEdit(row, QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), capacity("CodFisc"),
                ui::kTaxCodeSample);
    ui::addFieldButton(row, QStringLiteral("btnCodFisc"), Picture::Check, QStringLiteral("Controlla"));
    ui::addEdit(row, QStringLiteral("txtRecapito"), QStringLiteral("Recapito preferenziale:"), capacity("Recapito"));

    // 3. The vehicle.
    ui::Section vehicle(panel, content, QStringLiteral("grpVeicolo"), Picture::Car);
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtVeicolo"), QStringLiteral("Tipo veicolo:"), capacity("Veicolo"));
    ui::addEdit(row, QStringLiteral("txtMarca"), QStringLiteral("Marca:"), capacity("Marca"));
    ui::addEdit(row, QStringLiteral("txtModello"), QStringLiteral("Modello:"), capacity("Modello"));
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtColore"), QStringLiteral("Colore:"), capacity("Colore"));
    ui::addEdit(row, QStringLiteral("txtAlimentazione"), QStringLiteral("Alimentazione:"), capacity("Alimentazione"));
    ui::addEdit(row, QStringLiteral("txtTarga"), QStringLiteral("Targa:"), capacity("Targa"), 10);

    // 4. The work.
    ui::Section work(panel, content, QStringLiteral("grpManutenzione"), Picture::Note);
    row = work.row();
    ui::addEdit(row, QStringLiteral("txtManutenzione"), QStringLiteral("Tipo manutenzione:"), capacity("Manutenzione"));
    ui::addEdit(row, QStringLiteral("txtCosto"), QStringLiteral("Costo intervento:"), capacity("Costo"), 10,
                Keys::Amount);
    ui::addEdit(row, QStringLiteral("txtContatto"), QStringLiteral("Meccanico esecutore:"), capacity("Contatto"));
    row = work.row();
    ui::addEdit(row, QStringLiteral("txtDettagli"), QStringLiteral("Dettagli intervento:"), capacity("Dettagli"));
    row = work.row();
    ui::addEdit(row, QStringLiteral("txtOfficina"), QStringLiteral("Ricambi sostituiti:"), capacity("Officina"));
    row = work.row();
    ui::addEdit(row, QStringLiteral("txtNote"), QStringLiteral("Note:"), capacity("Note"));
    row = work.row();
    ui::addCheck(row, QStringLiteral("chkDaConfermare"), QStringLiteral("Appuntamento da confermare"));
    ui::addCheck(row, QStringLiteral("chkEffettuata"), QStringLiteral("Manutenzione effettuata"));
    row->addStretch(1);
    content->addStretch(1);

    // Each convention below is attached by control name. Highlight and Return use the same chain.
    // The four lists from kLists are found by the names addDateTimeList gave them and get the
    // date-time list behaviour.
    ui::FieldConventions& f = fields();
    f.highlight(returnChain());
    f.returnChain(returnChain());
    for (const char* name : kLists)
        ui::dateTimeList(f, findChild<QComboBox*>(QLatin1String(name)));
    f.keys(QStringLiteral("txtAvviso"), Keys::Digits);
    f.keys(QStringLiteral("txtCosto"), Keys::Amount);
    // On leaving the field the cost is formatted with the "0,00" rule, the same text clearForm and
    // checkBeforeSave use for an empty cost.
    f.numberExit(QStringLiteral("txtCosto"), ui::amountRule(QStringLiteral("0,00")));
    // The tax code and plate are folded to upper case and trimmed when a key is released.
    f.foldOnRelease(QStringLiteral("txtCodFisc"), ui::Fold::UpperTrimmed);
    f.foldOnRelease(QStringLiteral("txtTarga"), ui::Fold::UpperTrimmed);

    // Hint texts shown for these commands, the tax code button and the two check boxes; the other
    // buttons get none here.
    wireCommands({
        {QStringLiteral("cmdImporta"), QStringLiteral("Importa i dati dalla Flotta Automezzi.")},
        {QStringLiteral("cmdDaEffettuare"),
         QStringLiteral("Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.")},
        {QStringLiteral("cmdEffettuate"),
         QStringLiteral("Visualizza il riepilogo storico delle manutenzioni effettuate.")},
        {QStringLiteral("cmdDaConfermare"),
         QStringLiteral("Visualizza l'elenco degli appuntamenti in attesa di conferma.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("chkDaConfermare"),
         QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma.")},
        {QStringLiteral("chkEffettuata"),
         QStringLiteral("Spunta questa casella per annotare che la manutenzione è stata effettuata.")},
    });
    fields().hintBackground(panel);

    // Only these buttons are connected here, by object name, to the methods of this class.
    ui::connectButtons(this, {
                                 {"btnOK", &TfrmScadenzario::btnOKClick},
                                 {"btnGiorno", &TfrmScadenzario::btnGiornoClick},
                                 {"btnMese", &TfrmScadenzario::btnMeseClick},
                                 {"cmdTrova", &TfrmScadenzario::cmdTrovaClick},
                                 {"cmdImporta", &TfrmScadenzario::cmdImportaClick},
                                 {"cmdDaEffettuare", &TfrmScadenzario::cmdDaEffettuareClick},
                                 {"cmdEffettuate", &TfrmScadenzario::cmdEffettuateClick},
                                 {"cmdDaConfermare", &TfrmScadenzario::cmdDaConfermareClick},
                                 {"cmdEsporta", &TfrmScadenzario::cmdEsportaClick},
                                 {"btnCodFisc", &TfrmScadenzario::btnCodFiscClick},
                             });
}

// ---- Start panel ------------------------------------------------------------

void TfrmScadenzario::FormShow()
{
    // The base show runs first, then the deadline scan, so the banners are refreshed every time
    // the form is shown.
    ui::YearlyRegisterEditor::FormShow();
    signalImminentDeadlines();
}

// Called when a yearly archive is opened; the year goes to lblAnno, which clearForm keeps and
// checkBeforeSave passes to listDate.
void TfrmScadenzario::yearOpened(const ui::ArchivioAnnuale& archive)
{
    ui::setControlText(this, QStringLiteral("lblAnno"), archive.year);
}

// Counts the records of the current year's schedule for which isImminent returns true. If the scan
// fails, a message is shown and the banners, OK button and sound are left untouched. Otherwise,
// for example with 3 imminent records, the red banner shows, OK is enabled and the reminder sound
// plays if its file exists. With 0, the blue banner shows, OK is disabled and no sound is started.
void TfrmScadenzario::signalImminentDeadlines()
{
    const QDate today = platform::clock().today();
    int imminent = 0;
    // A record whose date or notice cannot be read is no deadline: it is passed over.
    const ui::ListSource source = currentYearScheduleSource();
    const storage::FileStatus status = ui::scanSource(source, [&](qint64, const storage::RecordView& record) {
        // value_or(false) turns an unreadable date or notice into "not imminent", so one bad
        // record neither stops the scan nor counts.
        if (isImminent(record, today).value_or(false))
            ++imminent;
    });
    if (!status) {
        // The banner keeps what it showed: no deadline is signalled as absent unread.
        platform::messages().show(this, design().archiveFailureKind, ui::archiveAccessText(status, source.resolve()));
        return;
    }
    findChild<QLabel*>(QStringLiteral("imgPresenti"))->setVisible(imminent > 0);
    findChild<QLabel*>(QStringLiteral("imgAssenti"))->setVisible(imminent == 0);
    findChild<QPushButton*>(QStringLiteral("btnOK"))->setEnabled(imminent > 0);
    if (imminent == 0)
        return;
    // The sound file is looked up in the program folder. If it is missing, the sound is skipped
    // without a message and soundStarted_ stays as it was.
    const QString sound = storage::programFile(QString::fromLatin1(kReminderSound));
    if (QFile::exists(sound)) {
        platform::sound().play(sound);
        // Marks that a sound was started, so beforeClose stops it once and only when needed.
        soundStarted_ = true;
    }
}

// Each start panel button opens its list dialog modally over this editor.
void TfrmScadenzario::btnOKClick() { ui::DialogoModale<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() { ui::DialogoModale<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { ui::DialogoModale<TfrmExpMensili>(this); }

// The start panel is shown again, the editor panel is hidden, and any reminder sound started by
// signalImminentDeadlines is stopped. The flag is then reset so a later close does not stop a
// sound twice.
void TfrmScadenzario::beforeClose()
{
    // The next opening starts on the start panel.
    panAvvio()->setVisible(true);
    panContainer()->setVisible(false);
    if (soundStarted_) {
        platform::sound().stop();
        soundStarted_ = false;
    }
}

// ---- Editor panel -----------------------------------------------------------

void TfrmScadenzario::dropListSelections()
{
    for (const char* name : kLists) {
        auto* list = findChild<QComboBox*>(QLatin1String(name));
        const QString text = list->currentText();
        list->setCurrentIndex(-1);
        list->setEditText(text);
    }
}

// The base clear empties every field. The year, date and time labels are read first and written
// back after it, and the time lists and the cost are then reset to "00", "00" and "0,00".
void TfrmScadenzario::clearForm()
{
    // The year, date and time labels keep their values.
    const QString kept[] = {ui::controlText(this, QStringLiteral("lblAnno")),
                            ui::controlText(this, QStringLiteral("lblData")),
                            ui::controlText(this, QStringLiteral("lblOra"))};
    ui::RegisterEditor::clearForm();
    ui::setControlText(this, QStringLiteral("lblAnno"), kept[0]);
    ui::setControlText(this, QStringLiteral("lblData"), kept[1]);
    ui::setControlText(this, QStringLiteral("lblOra"), kept[2]);
    ui::setControlText(this, QStringLiteral("txtOreApp"), QStringLiteral("00"));
    ui::setControlText(this, QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
    ui::setControlText(this, QStringLiteral("txtCosto"), QStringLiteral("0,00"));
}

// After the base prepares the duplicate, day and month are emptied and the time reset to "00:00",
// so only the new date and time need choosing before Salva. Dropping the selections afterwards
// leaves the emptied lists with no item selected.
void TfrmScadenzario::clearForDuplicate()
{
    ui::RegisterEditor::clearForDuplicate();
    ui::setControlText(this, QStringLiteral("txtGiorno"), QString());
    ui::setControlText(this, QStringLiteral("txtMese"), QString());
    ui::setControlText(this, QStringLiteral("txtOreApp"), QStringLiteral("00"));
    ui::setControlText(this, QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
    dropListSelections();
}

// The order matters. The lists are normalised and an empty cost becomes "0,00" before the base
// checks the required fields in design order. Only then are the time and date derived. A false
// return stops the save, with focus on the field to fix.
bool TfrmScadenzario::checkBeforeSave()
{
    dropListSelections();
    auto trimmed = [this](const char* name) {
        return core::platformTrim(ui::controlText(this, QString::fromLatin1(name)));
    };
    if (trimmed("txtCosto").isEmpty())
        ui::setControlText(this, QStringLiteral("txtCosto"), QStringLiteral("0,00"));
    if (!ui::RegisterEditor::checkBeforeSave())
        return false;

    // Trimmed hours and minutes joined by a colon, so "09" and "30" give "09:30" in lblOra.
    ui::setControlText(this, QStringLiteral("lblOra"), trimmed("txtOreApp") + u':' + trimmed("txtMinutiApp"));
    const QString date = ui::listDate(trimmed("txtGiorno"), trimmed("txtMese"), trimmed("lblAnno"));
    // listDate returns an empty string when day, month and year cannot be combined into a date
    // text; the user is sent to the month list.
    if (date.isEmpty()) {
        platform::warning(this, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                               "Per poter salvare la scheda è necessario indicare una data valida."));
        fields().control(QStringLiteral("txtMese"))->setFocus();
        return false;
    }
    // The uncanonical date is written first, then validated against the clock's current year.
    ui::setControlText(this, QStringLiteral("lblData"), date);
    const int year = platform::clock().today().year();
    // A date text that exists only as text, such as day 31 in a 30-day month, fails here; focus
    // goes back to the day list.
    if (!core::IsDate(date, year)) {
        platform::plain(this, QStringLiteral("Attenzione: la data ") + core::platformTrim(date) +
                                  QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                                                 "indicare una data valida."));
        fields().control(QStringLiteral("txtGiorno"))->setFocus();
        return false;
    }
    // Stored dates are "dd/mm/yyyy" whatever the year label holds.
    ui::setControlText(this, QStringLiteral("lblData"), core::canonicalDate(date, year));
    return true;
}

// The schedule search gets kScheduleKey as its caller key before it is shown modally.
void TfrmScadenzario::cmdTrovaClick()
{
    ui::DialogoModale<TfrmTrovaScadenzario>(this,
                                            [](TfrmTrovaScadenzario& d) { ui::setChiaveChiamante(&d, kScheduleKey); });
}

// The vehicle search is keyed "scadenzario", so its ImportaDatiVeicolo fill targets this editor's
// vehicle and owner fields.
void TfrmScadenzario::cmdImportaClick()
{
    ui::DialogoModale<TfrmTrovaFlotta>(
        this, [](TfrmTrovaFlotta& d) { ui::setChiaveChiamante(&d, QStringLiteral("scadenzario")); });
}

void TfrmScadenzario::cmdDaEffettuareClick() { ui::DialogoModale<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { ui::DialogoModale<TfrmNonConfermati>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { ui::DialogoModale<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdEsportaClick() { ui::DialogoModale<TfrmExpScadenzario>(this); }

// The checker gets the trimmed tax code, including an empty one when the field is blank.
void TfrmScadenzario::btnCodFiscClick()
{
    app::ControllaCodiceFiscale(this, core::platformTrim(ui::controlText(this, QStringLiteral("txtCodFisc"))));
}

QString scheduleHelpTitle() { return QStringLiteral("Scadenzario Manutenzioni."); }

// The paragraphs are joined with a blank CRLF line between each pair, giving the help window its
// spacing.
QString scheduleHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("Lo Scadenzario Manutenzioni di Corvesta 2.0 raccoglie le scadenze e gli appuntamenti per la "
                       "manutenzione dei veicoli (revisioni, tagliandi, riparazioni), in un archivio per ogni anno "
                       "solare. Per ogni scadenza si annotano la data e l'ora dell'appuntamento, il proprietario o "
                       "responsabile del veicolo, i dati del veicolo, il tipo di manutenzione, i ricambi sostituiti, "
                       "il costo, il meccanico esecutore e le note."),
        QStringLiteral("Il campo Avvisa indica quanti giorni prima della scadenza si desidera essere avvisati. Ogni "
                       "volta che si apre lo Scadenzario, il programma controlla le scadenze dell'anno in corso: se "
                       "ve ne sono di imminenti compare un avviso in rosso e viene emesso un segnale acustico. Facendo "
                       "clic sul pulsante OK si ottiene l'elenco delle scadenze imminenti. Scegliendo un giorno dal "
                       "calendario, i pulsanti in calce elencano le scadenze di quel giorno o di quel mese."),
        QStringLiteral("La casella Appuntamento da confermare annota che l'appuntamento con l'officina attende "
                       "ancora una conferma; il pulsante Da confermare elenca tutti gli appuntamenti in questa "
                       "situazione."),
        QStringLiteral("Dopo l'intervento spuntare la casella Manutenzione effettuata e salvare la scheda: il "
                       "pulsante Da effettuare elenca le manutenzioni ancora da eseguire, scadute e non, mentre il "
                       "pulsante Effettuate ne mostra lo storico."),
        QStringLiteral(
            "Per inserire una nuova scadenza indicare l'anno e premere Apri, poi scegliere dai menu a "
            "cascata giorno, mese, ora e minuti dell'appuntamento, i giorni di preavviso, il tipo, la marca, "
            "il modello e la targa del veicolo e il tipo di manutenzione, quindi premere Salva. I dati del "
            "veicolo e del proprietario si possono importare dalla Flotta Automezzi con il pulsante "
            "Importa veicolo."),
        QStringLiteral("Il pulsante Duplica prepara una nuova scheda con gli stessi dati di quella visualizzata: è "
                       "utile per le scadenze che si ripetono nel corso dell'anno, per le quali basta scegliere il "
                       "nuovo giorno, il mese e l'ora e premere Salva."),
        QStringLiteral("Il pulsante Trova apre la ricerca delle schede: si possono compilare uno o più filtri "
                       "contemporaneamente (data, ora, proprietario, codice fiscale, tipo di manutenzione, targa, "
                       "marca, modello, dettagli e note) e verranno elencate le schede che li soddisfano tutti. Un "
                       "doppio clic su una voce dell'elenco richiama la scheda."),
        QStringLiteral("Con Esporta archivio tutte le schede dell'anno aperto vengono esportate in un file di "
                       "Microsoft Excel, che può essere aperto con qualsiasi programma di fogli di calcolo."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registers
