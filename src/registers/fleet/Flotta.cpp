/*
 * Builds the fleet register editor. fleetDesign gives the generic register editor the vehicle
 * layout and file, the required fields with their messages, the printable record sheet and the
 * help. build then lays out the command bar, the vehicle, owner, notes and availability sections,
 * sets the field conventions and connects the fleet-specific commands. Every input is created
 * under a name, and those names tie together the Return chain, the record sheet, the fill writes
 * in FleetTables and the search criteria, so renaming a control means renaming it in all of them.
 * The extra buttons open the search, available-vehicles and export windows modally, as well as the
 * attachment folder and the tax-code check.
 */
#include "registers/fleet/Flotta.h"

#include "app/AllegaCartella.h"
#include "app/checkers/Checkers.h"
#include "registers/fleet/Disponibili.h"
#include "registers/fleet/ExpFlotta.h"
#include "registers/fleet/FleetTables.h"
#include "registers/fleet/TrovaFlotta.h"
#include "storage/layouts/VehicleLayout.h"
#include "ui/Help.h"
#include "ui/RecordSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registers {

namespace {

using ui::Keys;
using ui::Picture;

// Declared ahead because fleetDesign, which comes before its definition, puts it into the design.
const ui::RecordSheet& vehicleSheet();

// Called in the constructor's initializer list, so the base editor has the whole design before
// build adds any control.
ui::RegisterEditorDesign fleetDesign()
{
    ui::RegisterEditorDesign design;
    design.layout = storage::TSchedaAutomezzo;
    design.fileName = QString::fromLatin1(storage::kVehicleFileName);
    design.title = QStringLiteral(" Corvesta 2.0 - Parco Automezzi");
    design.firstField = QStringLiteral("txtVeicolo");
    // Four controls are mandatory, each paired with the warning that names it. These are the same
    // four that the help text calls obligatory; the other fields may stay blank.
    design.required = {
        {QStringLiteral("txtVeicolo"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo.")},
        {QStringLiteral("txtMarca"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la marca del veicolo.")},
        {QStringLiteral("txtModello"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il modello del veicolo.")},
        {QStringLiteral("txtTarga"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la targa del veicolo.")},
    };
    // Attachments are turned on for this register, to match the "Allega file" button created in
    // build.
    design.attachments = true;
    design.sheet = vehicleSheet();
    design.helpTitle = fleetHelpTitle();
    design.helpText = fleetHelpText();
    return design;
}

// The fields in the order of the Return chain; the check box is not in it.
const QStringList& returnChain()
{
    static const QStringList chain = {
        QStringLiteral("txtVeicolo"),    QStringLiteral("txtMarca"),         QStringLiteral("txtModello"),
        QStringLiteral("txtColore"),     QStringLiteral("txtAlimentazione"), QStringLiteral("txtTarga"),
        QStringLiteral("txtImpianti"),   QStringLiteral("txtTelaio"),        QStringLiteral("txtImmatricolazione"),
        QStringLiteral("txtCilindrata"), QStringLiteral("txtCavalli"),       QStringLiteral("txtDataAcq"),
        QStringLiteral("txtPrezzoAcq"),  QStringLiteral("txtTelepass"),      QStringLiteral("txtPosti"),
        QStringLiteral("txtPeso"),       QStringLiteral("txtViacard"),       QStringLiteral("txtLitro"),
        QStringLiteral("txtUso"),        QStringLiteral("txtPneumatici"),    QStringLiteral("txtAssi"),
        QStringLiteral("txtAmbientale"), QStringLiteral("txtOfficina"),      QStringLiteral("txtCompagnia"),
        QStringLiteral("txtIncidenti"),  QStringLiteral("txtStato"),         QStringLiteral("txtConducente"),
        QStringLiteral("txtCodFisc"),    QStringLiteral("txtRecapito"),      QStringLiteral("txtNote"),
    };
    return chain;
}

// Reads a field's capacity from the vehicle layout, so each edit box is sized to the record field
// it is saved into. The field names passed here must exist in TSchedaAutomezzo.
int capacity(const char* field) { return storage::TSchedaAutomezzo[field].capacity; }

// The record sheet "SCHEDA AUTOMEZZO": Peso, Uso, Assi, Officina, the flag and
// the attachments are not on it.
const ui::RecordSheet& vehicleSheet()
{
    using ui::ctl;
    // Each row is a caption followed by parts taken from control texts with ctl, plus literal
    // separators. The sheet therefore prints what the controls currently show. For example, "Data
    // acquisto:" prints the date, then "  -  Prezzo: ", then the price.
    static const ui::RecordSheet sheet{
        QStringLiteral("SCHEDA AUTOMEZZO"),
        {
            {QStringLiteral("Tipo veicolo:"), {ctl(QStringLiteral("txtVeicolo"))}},
            {QStringLiteral("Marca e modello:"),
             {ctl(QStringLiteral("txtMarca")), " ", ctl(QStringLiteral("txtModello"))}},
            {QStringLiteral("Colore:"), {ctl(QStringLiteral("txtColore"))}},
            {QStringLiteral("Alimentazione:"), {ctl(QStringLiteral("txtAlimentazione"))}},
            {QStringLiteral("Targa:"), {ctl(QStringLiteral("txtTarga"))}},
            {QStringLiteral("Impianti e accessori:"), {ctl(QStringLiteral("txtImpianti"))}},
            {QStringLiteral("Telaio:"), {ctl(QStringLiteral("txtTelaio"))}},
            {QStringLiteral("Data immatricolazione:"), {ctl(QStringLiteral("txtImmatricolazione"))}},
            {QStringLiteral("Cilindrata:"), {ctl(QStringLiteral("txtCilindrata"))}},
            {QStringLiteral("Cavalli fiscali:"), {ctl(QStringLiteral("txtCavalli"))}},
            {QStringLiteral("Data acquisto:"),
             {ctl(QStringLiteral("txtDataAcq")), "  -  Prezzo: ", ctl(QStringLiteral("txtPrezzoAcq"))}},
            {QStringLiteral("Apparato Telepass:"), {ctl(QStringLiteral("txtTelepass"))}},
            {QStringLiteral("Numero posti:"), {ctl(QStringLiteral("txtPosti"))}},
            {QStringLiteral("Tessera Viacard:"), {ctl(QStringLiteral("txtViacard"))}},
            {QStringLiteral("Km al litro:"), {ctl(QStringLiteral("txtLitro"))}},
            {QStringLiteral("Pneumatici:"), {ctl(QStringLiteral("txtPneumatici"))}},
            {QStringLiteral("Compatibilità ambientale:"), {ctl(QStringLiteral("txtAmbientale"))}},
            {QStringLiteral("Compagnia assicurazione:"), {ctl(QStringLiteral("txtCompagnia"))}},
            {QStringLiteral("Incidenti subiti:"), {ctl(QStringLiteral("txtIncidenti"))}},
            {QStringLiteral("Stato veicolo:"), {ctl(QStringLiteral("txtStato"))}},
            {QStringLiteral("Proprietario o responsabile:"), {ctl(QStringLiteral("txtConducente"))}},
            {QStringLiteral("Codice fiscale:"), {ctl(QStringLiteral("txtCodFisc"))}},
            {QStringLiteral("Recapito preferenziale:"), {ctl(QStringLiteral("txtRecapito"))}},
            {QStringLiteral("Note:"), {ctl(QStringLiteral("txtNote"))}},
        },
        QStringLiteral("Automezzo.pdf")};
    return sheet;
}

}  // namespace

// Offered by the txtAlimentazione combo, in alphabetical order.
const QStringList& fuelTypes()
{
    static const QStringList items = {QStringLiteral("Benzina"),     QStringLiteral("Diesel"),
                                      QStringLiteral("Elettricità"), QStringLiteral("GPL"),
                                      QStringLiteral("Ibrida"),      QStringLiteral("Metano")};
    return items;
}

// Offered by the txtStato combo, ordered from "Ottimo" down to "Da rottamare".
const QStringList& vehicleConditions()
{
    static const QStringList items = {QStringLiteral("Ottimo"),   QStringLiteral("Buono"),
                                      QStringLiteral("Discreto"), QStringLiteral("Utilizzabile"),
                                      QStringLiteral("Precario"), QStringLiteral("Da rottamare")};
    return items;
}

// The base editor is built from fleetDesign first. The object name must stay "frmFlotta", because
// the "flotta" row of ImportaDatiVeicolo targets that name.
TfrmFlotta::TfrmFlotta(QWidget* parent) : ui::RegisterEditor(fleetDesign(), parent)
{
    setObjectName(QStringLiteral("frmFlotta"));
    // Runs only after the object name is set, so it happens inside the constructor.
    build();
}

void TfrmFlotta::build()
{
    // buildFrame creates the command bar from these name, caption and picture triples, with the
    // idle message, and returns the layout the sections go into. The buttons with fleet handlers
    // must keep the names used in connectButtons below.
    QVBoxLayout* content = buildFrame(
        {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
            {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"), Picture::Duplicate},
            {QStringLiteral("cmdAllega"), QStringLiteral("Allega file"), Picture::Attach},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
            {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), Picture::Preview},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Picture::Print},
            {QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF"), Picture::Pdf},
            {QStringLiteral("cmdDisponibili"), QStringLiteral("Disponibili"), Picture::List},
            {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Picture::Export},
            {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
            {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit},
        },
        QStringLiteral("Pronto per archiviare una nuova scheda..."));

    // 1. The vehicle.
    ui::Section vehicle(this, content, QStringLiteral("grpVeicolo"), Picture::Car);
    // Each row() call starts a new horizontal line in the section. Controls go in from left to
    // right, in the same order as the Return chain.
    QHBoxLayout* row = vehicle.row();
    ui::addComboEdit(row, QStringLiteral("txtVeicolo"), QStringLiteral("Tipo veicolo:"), capacity("Veicolo"),
                     vehicleTypes(), 26);
    ui::addEdit(row, QStringLiteral("txtMarca"), QStringLiteral("Marca:"), capacity("Marca"));
    ui::addEdit(row, QStringLiteral("txtModello"), QStringLiteral("Modello:"), capacity("Modello"));
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtColore"), QStringLiteral("Colore:"), capacity("Colore"));
    ui::addComboEdit(row, QStringLiteral("txtAlimentazione"), QStringLiteral("Alimentazione:"),
                     capacity("Alimentazione"), fuelTypes(), 20);
    ui::addEdit(row, QStringLiteral("txtTarga"), QStringLiteral("Targa:"), capacity("Targa"), 10);
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtImpianti"), QStringLiteral("Impianti e accessori:"), capacity("Impianti"));
    ui::addEdit(row, QStringLiteral("txtTelaio"), QStringLiteral("Telaio:"), capacity("Telaio"), 20);
    ui::addEdit(row, QStringLiteral("txtImmatricolazione"), QStringLiteral("Data immatricolazione:"),
                capacity("Immatricolazione"), 14);
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtCilindrata"), QStringLiteral("Cilindrata:"), capacity("Cilindrata"));
    ui::addEdit(row, QStringLiteral("txtCavalli"), QStringLiteral("Cavalli fiscali:"), capacity("Cavalli"));
    ui::addEdit(row, QStringLiteral("txtDataAcq"), QStringLiteral("Data acquisto:"), capacity("DataAcq"));
    ui::addEdit(row, QStringLiteral("txtPrezzoAcq"), QStringLiteral("Prezzo acquisto:"), capacity("PrezzoAcq"));
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtTelepass"), QStringLiteral("Apparato Telepass:"), capacity("Telepass"));
    ui::addEdit(row, QStringLiteral("txtPosti"), QStringLiteral("Numero posti:"), capacity("Posti"), 4);
    ui::addEdit(row, QStringLiteral("txtPeso"), QStringLiteral("Peso massimo (in t):"), capacity("Peso"), 6);
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtViacard"), QStringLiteral("Tessera Viacard:"), capacity("Viacard"));
    // Only digits can be typed here. numberExit below also checks the value when the field is
    // left.
    ui::addEdit(row, QStringLiteral("txtLitro"), QStringLiteral("Km al litro:"), capacity("Litro"), 6, Keys::Digits);
    ui::addEdit(row, QStringLiteral("txtUso"), QStringLiteral("Destinazione ed uso:"), capacity("Uso"));
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtPneumatici"), QStringLiteral("Pneumatici:"), capacity("Pneumatici"));
    ui::addEdit(row, QStringLiteral("txtAssi"), QStringLiteral("Numero assi:"), capacity("Assi"), 3);
    ui::addEdit(row, QStringLiteral("txtAmbientale"), QStringLiteral("Compatibilità ambientale:"),
                capacity("Ambientale"), 16);
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtOfficina"),
                QStringLiteral("Estremi Libretto di circolazione e Certificato di proprietà:"), capacity("Officina"));
    ui::addEdit(row, QStringLiteral("txtCompagnia"), QStringLiteral("Compagnia assicurazione:"), capacity("Compagnia"),
                24);
    row = vehicle.row();
    ui::addEdit(row, QStringLiteral("txtIncidenti"), QStringLiteral("Incidenti subiti:"), capacity("Incidenti"));
    ui::addComboEdit(row, QStringLiteral("txtStato"), QStringLiteral("Stato veicolo:"), capacity("Stato"),
                     vehicleConditions(), 22);

    // 2. The owner or person in charge.
    ui::Section owner(this, content, QStringLiteral("grpProprietario"), Picture::Person);
    row = owner.row();
    ui::addEdit(row, QStringLiteral("txtConducente"), QStringLiteral("Proprietario o responsabile:"),
                capacity("Conducente"));
    ui::addEdit(row, QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), capacity("CodFisc"),
                ui::kTaxCodeSample);
    // This is the check button next to the tax code. It is connected to btnCodFiscClick below, so
    // its name must stay "btnCodFisc".
    ui::addFieldButton(row, QStringLiteral("btnCodFisc"), Picture::Check, QStringLiteral("Controlla"));
    ui::addEdit(row, QStringLiteral("txtRecapito"), QStringLiteral("Recapito preferenziale:"), capacity("Recapito"));

    // 3. The notes, and 4. beside them the availability on a grey strip.
    auto* bottom = new QHBoxLayout;
    // Notes and availability share one horizontal layout, which is added to the content before the
    // two sections fill it.
    content->addLayout(bottom);
    ui::Section notes(this, bottom, QStringLiteral("grpNote"), Picture::Note);
    ui::addEdit(notes.row(), QStringLiteral("txtNote"), QStringLiteral("Note:"), capacity("Note"));
    // With a stretch factor of 1, the notes take the spare width while the availability strip
    // keeps its own size.
    bottom->setStretchFactor(notes.frame(), 1);
    ui::Section availability(this, bottom, QStringLiteral("grpDisponibile"), Picture::Check);
    // The selector matches the frame by its object name, so the grey background stays on that
    // frame and the check box inside it does not take it.
    availability.frame()->setStyleSheet(QStringLiteral("QFrame#grpDisponibile { background-color: #d8d8d8; }"));
    // The name follows the layout's Disponibile flag, which is the field the available-vehicles
    // list filters on.
    ui::addCheck(availability.row(), QStringLiteral("chkDisponibile"), QStringLiteral("Veicolo disponibile"));
    // Pushes all sections to the top when the window is taller than its content.
    content->addStretch(1);

    // The conventions are set only after every control exists, because they refer to controls by
    // name.
    ui::FieldConventions& f = fields();
    // Highlighting and the Return order share one list. A new control must be added to returnChain
    // to join either of them.
    f.highlight(returnChain());
    f.returnChain(returnChain());
    f.keys(QStringLiteral("txtLitro"), Keys::Digits);
    // When the user leaves txtLitro, its value must pass the whole-number rule, so "12" passes.
    f.numberExit(QStringLiteral("txtLitro"), ui::wholeNumberRule());
    // Plate and tax code are folded on key release, so " ab123cd" becomes "AB123CD" while being
    // typed.
    f.foldOnRelease(QStringLiteral("txtTarga"), ui::Fold::UpperTrimmed);
    f.foldOnRelease(QStringLiteral("txtCodFisc"), ui::Fold::UpperTrimmed);

    // Adds hint texts for the controls that are not in the standard command bar set.
    wireCommands({
        {QStringLiteral("cmdDisponibili"),
         QStringLiteral("Visualizza il riepilogo dei veicoli attualmente disponibili.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("chkDisponibile"),
         QStringLiteral("Spunta questa casella per annotare che il veicolo è attualmente disponibile.")},
    });

    // Only the buttons with fleet-specific handlers are listed here. Nuovo, Salva, Stampa and the
    // other standard commands are not.
    ui::connectButtons(this, {
                                 {"cmdAllega", &TfrmFlotta::cmdAllegaClick},
                                 {"cmdTrova", &TfrmFlotta::cmdTrovaClick},
                                 {"cmdDisponibili", &TfrmFlotta::cmdDisponibiliClick},
                                 {"cmdEsporta", &TfrmFlotta::cmdEsportaClick},
                                 {"btnCodFisc", &TfrmFlotta::btnCodFiscClick},
                             });
}

void TfrmFlotta::cmdTrovaClick()
{
    // The caller key "flotta" is set on the search before it runs. A double-click then reloads the
    // chosen vehicle into this editor through the "flotta" row of ImportaDatiVeicolo.
    ui::DialogoModale<TfrmTrovaFlotta>(
        this, [](TfrmTrovaFlotta& search) { ui::setChiaveChiamante(&search, QStringLiteral("flotta")); });
}

// No caller key is set here, because the list already carries its fixed key "flotta".
void TfrmFlotta::cmdDisponibiliClick() { ui::DialogoModale<TfrmDisponibili>(this); }
void TfrmFlotta::cmdEsportaClick() { ui::DialogoModale<TfrmExpFlotta>(this); }

// The attachment folder is opened under the key "flotta".
void TfrmFlotta::cmdAllegaClick() { app::openAttachments(this, QStringLiteral("flotta")); }

// The owner may be a person or a firm: digits open the VAT-number checker.
void TfrmFlotta::btnCodFiscClick()
{
    // Reads the control when the button is clicked, so a code that has been typed but not saved is
    // checked too.
    app::ControllaCodiceFiscale(this, ui::controlText(this, QStringLiteral("txtCodFisc")));
}

// fleetDesign uses this as the help title.
QString fleetHelpTitle() { return QStringLiteral("Parco Automezzi."); }

QString fleetHelpText()
{
    // The help text for the Guida command, in six paragraphs covering the fields, the attachments,
    // saving, searching, the available list and the outputs.
    const QStringList paragraphs = {
        QStringLiteral("L'archivio Parco Automezzi di Corvesta 2.0 registra una scheda per ogni veicolo dell'azienda: "
                       "tipo di veicolo, destinazione ed uso, marca e modello, targa e numero di telaio, data di "
                       "immatricolazione, colore, alimentazione, cavalli fiscali, cilindrata, chilometri percorsi con "
                       "un litro, data e prezzo di acquisto, compatibilità ambientale, numero di posti, peso massimo, "
                       "tessera Viacard e apparato Telepass, impianti e accessori."),
        QStringLiteral("Nella scheda si annotano inoltre lo stato del veicolo, gli incidenti subiti, la compagnia di "
                       "assicurazione, il proprietario o responsabile con il suo codice fiscale e il suo recapito, gli "
                       "estremi del libretto di circolazione e del certificato di proprietà; con il pulsante Allega "
                       "file si possono collegare alla scheda fino a tre file esterni, e la casella Veicolo "
                       "disponibile indica se il veicolo può essere noleggiato."),
        QStringLiteral("Per inserire un nuovo veicolo premere Nuovo, compilare i campi e premere Salva: i campi "
                       "\"Tipo veicolo\", \"Marca\", \"Modello\" e \"Targa\" sono obbligatori. Per aggiornare una "
                       "scheda richiamarla con le frecce di navigazione o con il pulsante Trova, apportare le "
                       "modifiche e premere Salva."),
        QStringLiteral("Il pulsante Trova apre la ricerca dei veicoli: in ogni filtro basta immettere una parte della "
                       "parola cercata, e si possono compilare più filtri contemporaneamente; l'elenco dei veicoli "
                       "trovati può essere stampato e un doppio clic su una voce richiama la scheda."),
        QStringLiteral("Tenere aggiornati la casella Veicolo disponibile e il campo Note: il pulsante Disponibili "
                       "mostra il riepilogo dei veicoli attualmente disponibili con le relative note, che si può "
                       "stampare nel numero di copie desiderato."),
        QStringLiteral("La scheda visualizzata si può stampare con Stampa, vedere in anteprima o salvare in formato "
                       "PDF con Crea PDF; con Esporta archivio l'intero parco automezzi viene esportato in un file di "
                       "Microsoft Excel."),
    };
    // The paragraphs are separated by blank CR LF lines, so two paragraphs A and B give
    // "A\r\n\r\nB".
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registers
