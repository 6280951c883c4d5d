/*
 * Edits one appeal against a fine notice, one record of the fine archive at a time. The
 * constructor hands the generic register editor a design (layout, file, required fields, help),
 * then build lays out the seven sections of edits, sets the field conventions and connects the
 * commands. Its buttons open modal windows for search, export, letter, attachments, contract
 * import and the pending list; several of them get the caller key "multe", and the fill tables
 * those windows use write back into the window named "frmMulte". The remembered texts are read
 * when the form is shown and written back before it closes.
 */
#include "registers/fines/Multe.h"

#include "app/AllegaCartella.h"
#include "app/Settings.h"
#include "app/checkers/Checkers.h"
#include "platform/Services.h"
#include "registers/customers/CustomerTables.h"
#include "registers/fines/ExpMulte.h"
#include "registers/fines/ImpContrattiNSC.h"
#include "registers/fines/Sospeso.h"
#include "registers/fines/StampaRicorso.h"
#include "registers/fines/TrovaMulte.h"
#include "registers/fleet/FleetTables.h"
#include "storage/layouts/FineLayout.h"
#include "ui/RecordBinding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace registers {

namespace {

using ui::Picture;

// The caller key shared by every window that must write back into this editor, and the attachments
// key of this register.
const QString kMulte = QStringLiteral("multe");

// The texts the settings section "Multe" keeps, and clearing leaves in place.
constexpr app::SettingControl kRememberedTexts[] = {
    {"Ditta", "txtDitta"}, {"Nome Contatto", "txtNomeCont"}, {"Telefono Contatto", "txtTelCont"}, {"Luogo", "txtLuogo"},
    {"Firma", "txtFirma"},
};

ui::RegisterEditorDesign fineDesign()
{
    // Each required field pairs a control with the warning shown when saving with it empty, e.g.
    // "txtCliente" gives the standard sentence ending in "il nome del Cliente.".
    const auto required = [](const char* control, const char* what) {
        return ui::RequiredField{QLatin1String(control),
                                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
                                     QString::fromUtf8(what) + u'.'};
    };
    ui::RegisterEditorDesign design;
    design.layout = storage::TSchedaMulta;
    design.fileName = QString::fromLatin1(storage::kFineFileName);
    // The fine record has attachments, which cmdFileClick opens.
    design.attachments = true;
    design.title = QStringLiteral(" Corvesta 2.0 - Gestione ricorsi contro multe");
    // The control that takes focus after each clearing.
    design.firstField = QStringLiteral("txtNumVerb");
    design.required = {
        required("txtDitta", "il nome della Ditta di Corvesta"),
        required("txtNumVerb", "il numero di verbale"),
        required("txtDataVerb", "il numero la data del verbale"),
        required("txtEnteVerb", "l'Ente che ha emesso il verbale"),
        required("txtCittaVerb", "la città dell'Ente che ha emesso il verbale"),
        required("txtCliente", "il nome del Cliente"),
        required("txtInfrazione", "l'infrazione commessa dal Cliente"),
    };
    design.helpTitle = fineHelpTitle();
    design.helpText = fineHelpText();
    return design;
}

// The 39 input fields in record order: the Return chain (a ring) and the highlights.
const QStringList& returnChain()
{
    // Built once on first use and shared by the highlight and Return calls in build.
    static const QStringList chain = [] {
        QStringList names;
        // Walks the layout in record order and keeps only controls named "txt…", so the check box
        // chkSospeso falls outside both the Return ring and the highlights.
        for (const storage::Field& field : storage::TSchedaMulta.fields) {
            const QString control = QString::fromLatin1(field.control.view());
            if (control.startsWith(QLatin1String("txt")))
                names << control;
        }
        return names;
    }();
    return chain;
}

// Looks the field up by name in the fine layout, so each edit accepts no more characters than the
// record stores.
int capacity(const char* field) { return storage::TSchedaMulta[field].capacity; }

// An edit of the field with the control's name ("txtNumVerb" shows "NumVerb").
void edit(QHBoxLayout* row, const char* field, const char* caption, ui::FieldWidth width = {})
{
    // The optional width sets the field width, e.g. 10 for a date; without it the default width is
    // used.
    ui::addEdit(row, QStringLiteral("txt") + QLatin1String(field), QString::fromUtf8(caption), capacity(field), width);
}

void combo(QHBoxLayout* row, const char* field, const char* caption, const QStringList& items,
           ui::FieldWidth width = {})
{
    // Like edit, with a drop-down list of items that the field still accepts typed text beside.
    ui::addComboEdit(row, QStringLiteral("txt") + QLatin1String(field), QString::fromUtf8(caption), capacity(field),
                     items, width);
}

}  // namespace

// The design is complete before the base class is built; build then adds the controls the design's
// names refer to.
TfrmMulte::TfrmMulte(QWidget* parent) : ui::RegisterEditor(fineDesign(), parent)
{
    // "frmMulte" is the target the fill tables name and the window subRicorso looks up, so
    // renaming it would cut off searches, imports, the pending list and the letter.
    setObjectName(QStringLiteral("frmMulte"));
    build();
}

void TfrmMulte::build()
{
    // The names of the commands are what wireCommands and connectButtons look them up by, so both
    // lists below must keep them; the text is the status line shown at start.
    QVBoxLayout* content = buildFrame(
        {
            {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Picture::New},
            {QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Picture::Save},
            {QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Picture::Find},
            ui::commandGap(),
            ui::navigationGroup(),
            ui::commandGap(),
            {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), Picture::Export},
            {QStringLiteral("cmdStampa"), QStringLiteral("Ricorso"), Picture::Print},
            {QStringLiteral("cmdFile"), QStringLiteral("Allega file"), Picture::Attach},
            {QStringLiteral("cmdImporta"), QStringLiteral("Importa"), Picture::Contract},
            {QStringLiteral("cmdSospeso"), QStringLiteral("In sospeso"), Picture::List},
            ui::commandGap(),
            {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Picture::Help},
            {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Picture::Exit},
        },
        QStringLiteral("Pronto per stampare una nuova scheda..."), /*commandsOnTop=*/true);

    // 1. The firm and 2. its contact, side by side.
    auto* top = new QHBoxLayout;
    content->addLayout(top);
    // Sections sharing a row take space in the ratio 3 to 2, so the firm takes three fifths of the
    // width and the contact two fifths.
    ui::Section firm(this, top, QStringLiteral("grpDitta"), Picture::Info);
    edit(firm.row(), "Ditta", "Ditta Corvesta:");
    top->setStretchFactor(firm.frame(), 3);
    ui::Section contact(this, top, QStringLiteral("grpContatto"), Picture::Phone);
    QHBoxLayout* row = contact.row();
    edit(row, "NomeCont", "Nome contatto:");
    edit(row, "TelCont", "Tel. contatto:", 14);
    top->setStretchFactor(contact.frame(), 2);

    // 3. The fine notice.
    ui::Section notice(this, content, QStringLiteral("grpVerbale"), Picture::RoadSign);
    row = notice.row();
    edit(row, "NumVerb", "Verbale n.", 14);
    edit(row, "DataVerb", "Data verbale:", 10);
    edit(row, "EnteVerb", "Ente emittente:");
    edit(row, "CittaVerb", "Città:");
    row = notice.row();
    edit(row, "Agente", "Agente accertatore:");
    edit(row, "DataNot", "Data notifica:", 10);
    // Built directly instead of through edit, since it needs the amount key set as well as a
    // width.
    ui::addEdit(row, QStringLiteral("txtImporto"), QStringLiteral("Importo sanzione:"), capacity("Importo"), 10,
                ui::Keys::Amount);
    edit(row, "Proprietario", "Proprietario veicolo:");

    // 4. The responsible customer.
    ui::Section customer(this, content, QStringLiteral("grpCliente"), Picture::Person);
    row = customer.row();
    edit(row, "Cliente", "Cliente responsabile:");
    edit(row, "IndirizzoRes", "Residente in Via / Piazza e numero civico:");
    row = customer.row();
    edit(row, "ComuneRes", "Comune di residenza:");
    // Both province fields offer the same code list and still accept free text, which the folds
    // below tidy.
    combo(row, "ProvRes", "Prov.", provinceCodes());
    edit(row, "CapRes", "CAP:", 5);
    edit(row, "CodFisc", "Codice fiscale:", ui::kTaxCodeSample);
    // The check button sits right after the tax code edit and reads its text when clicked.
    ui::addFieldButton(row, QStringLiteral("btnCodFisc"), Picture::Check, QStringLiteral("Controlla"));
    edit(row, "Recapito", "Tel.", 14);
    row = customer.row();
    edit(row, "DataNasc", "Data di nascita:", 10);
    edit(row, "ComuneNasc", "Comune di nascita:");
    combo(row, "ProvNasc", "Prov.", provinceCodes());

    // 5. The rental contract and 6. the vehicle, side by side.
    auto* middle = new QHBoxLayout;
    content->addLayout(middle);
    ui::Section contract(this, middle, QStringLiteral("grpContratto"), Picture::Contract);
    row = contract.row();
    edit(row, "NumContratto", "Contratto n.", 10);
    edit(row, "DataContratto", "Data contratto:", 10);
    row = contract.row();
    edit(row, "DataInizio", "Data inizio noleggio:", 10);
    edit(row, "OraInizio", "Ora inizio:", 5);
    edit(row, "DataFine", "Data fine noleggio:", 10);
    edit(row, "OraFine", "Ora fine:", 5);
    ui::Section vehicle(this, middle, QStringLiteral("grpVeicolo"), Picture::Car);
    row = vehicle.row();
    // The vehicle type list comes from the fleet tables, so both registers offer the same types.
    combo(row, "Veicolo", "Tipo veicolo:", vehicleTypes());
    edit(row, "Marca", "Marca:");
    row = vehicle.row();
    edit(row, "Modello", "Modello:");
    edit(row, "Targa", "Targa:", 10);

    // 7. The offence and the appeal.
    ui::Section appeal(this, content, QStringLiteral("grpRicorso"), Picture::Note);
    row = appeal.row();
    edit(row, "Infrazione", "Infrazione:");
    row = appeal.row();
    edit(row, "Articolo", "Articolo violato:");
    edit(row, "DataInf", "Data infrazione:", 10);
    edit(row, "OraInf", "Ora infrazione:", 5);
    edit(row, "Esito", "Esito ricorso:");
    row = appeal.row();
    edit(row, "Luogo", "Luogo:");
    edit(row, "Data", "Data:", 10);
    edit(row, "Firma", "Firma:");
    // The pending flag the list window filters on; it is a check box and so stays out of the
    // Return ring.
    ui::addCheck(row, QStringLiteral("chkSospeso"), QStringLiteral("In sospeso"));
    content->addStretch(1);

    ui::FieldConventions& f = fields();
    // Highlight and Return order follow record order, whatever the on-screen order of the
    // sections.
    f.highlight(returnChain());
    f.returnChain(returnChain());
    f.keys(QStringLiteral("txtImporto"), ui::Keys::Amount);
    // The amount field leaves with the "0,00" pattern, the same text clearForm puts in it.
    f.numberExit(QStringLiteral("txtImporto"), ui::amountRule(QStringLiteral("0,00")));
    // The tax code, plate and province fields fold to upper case without spaces as each key is
    // released.
    for (const char* name : {"txtCodFisc", "txtTarga", "txtProvRes", "txtProvNasc"})
        f.foldOnRelease(QLatin1String(name), ui::Fold::UpperTrimmed);
    // The province fields fold once more when focus leaves, so a value chosen from the list or
    // pasted is folded too.
    f.foldOnExit(QStringLiteral("txtProvRes"), ui::Fold::UpperTrimmed);
    f.foldOnExit(QStringLiteral("txtProvNasc"), ui::Fold::UpperTrimmed);

    // Gives the commands added by this editor their description text; the shared commands are left
    // as the base editor sets them.
    wireCommands({
        {QStringLiteral("cmdStampa"), QStringLiteral("Esporta e stampa il ricorso corrente.")},
        {QStringLiteral("cmdImporta"),
         QStringLiteral("Importa i dati dall'archivio annuale dei contratti di Corvesta senza conducente.")},
        {QStringLiteral("cmdSospeso"), QStringLiteral("Visualizza l'elenco dei ricorsi in sospeso.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
    });
    // Binds each of this editor's own buttons, looked up by name, to its handler; New, Save,
    // navigation, Help and Exit are left to the base editor.
    ui::connectButtons(this, {
                                 {"cmdTrova", &TfrmMulte::cmdTrovaClick},
                                 {"cmdEsporta", &TfrmMulte::cmdEsportaClick},
                                 {"cmdStampa", &TfrmMulte::cmdStampaClick},
                                 {"cmdFile", &TfrmMulte::cmdFileClick},
                                 {"cmdImporta", &TfrmMulte::cmdImportaClick},
                                 {"cmdSospeso", &TfrmMulte::cmdSospesoClick},
                                 {"btnCodFisc", &TfrmMulte::btnCodFiscClick},
                             });
}

void TfrmMulte::FormShow()
{
    // The remembered texts are read first; clearForm then empties every other field, so the read
    // values survive.
    app::readSettings(this, QStringLiteral("Multe"), kRememberedTexts);
    clearForm();
}

// Saves the current firm, contact, place and signatory, so the next showing opens with them.
void TfrmMulte::beforeClose() { app::writeSettings(this, QStringLiteral("Multe"), kRememberedTexts); }

void TfrmMulte::clearForm()
{
    // Empties every control of the fine layout except the remembered texts.
    ui::clearRecordControls(this, storage::TSchedaMulta, app::settingControls(kRememberedTexts));
    ui::setControlText(this, QStringLiteral("txtImporto"), QStringLiteral("0,00"));
    // The letter date defaults to today as two-digit day and month and a four-digit year,
    // separated by slashes.
    ui::setControlText(this, QStringLiteral("txtData"),
                       platform::clock().now().date().toString(QStringLiteral("dd/MM/yyyy")));
    // An empty position label means the form holds a new, unsaved appeal.
    lblPosizione()->clear();
    // The focus step is skipped if no control has the design's first-field name.
    if (QWidget* first = findChild<QWidget*>(design().firstField))
        first->setFocus();
}

void TfrmMulte::cmdTrovaClick()
{
    // The search gets caller key "multe", so a chosen fine is reloaded into this editor through
    // ImportaDatiMulta.
    ui::DialogoModale<TfrmTrovaMulte>(this, [](TfrmTrovaMulte& search) { ui::setChiaveChiamante(&search, kMulte); });
}

// No caller key: the export reads the archive and writes nothing back.
void TfrmMulte::cmdEsportaClick() { ui::DialogoModale<TfrmExpMulte>(this); }

void TfrmMulte::cmdStampaClick()
{
    // The launcher gets the key "multe"; the letter it writes reads its values from this window.
    ui::DialogoModale<TfrmStampaRicorso>(
        this, [](TfrmStampaRicorso& launcher) { ui::setChiaveChiamante(&launcher, kMulte); });
}

// Opens the attachments of the current record under this register's key.
void TfrmMulte::cmdFileClick() { app::openAttachments(this, kMulte); }

void TfrmMulte::cmdImportaClick()
{
    // With the key "multe" the import's contract fill writes only its nineteen controls into this
    // window.
    ui::DialogoModale<TfrmImpContrattiNSC>(
        this, [](TfrmImpContrattiNSC& import) { ui::setChiaveChiamante(&import, kMulte); });
}

// No key here; the pending list brings its own fixed key "multe".
void TfrmMulte::cmdSospesoClick() { ui::DialogoModale<TfrmSospeso>(this); }

// The responsible party may be a firm: digits open the VAT-number checker.
void TfrmMulte::btnCodFiscClick()
{
    // Passes the text as typed; the checker is handed this window as well as the value.
    app::ControllaCodiceFiscale(this, ui::controlText(this, QStringLiteral("txtCodFisc")));
}

QString fineHelpTitle() { return QStringLiteral("Gestione ricorsi contro multe."); }

// Seven paragraphs joined with a blank line, each break written as carriage return and line feed.
QString fineHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("L'archivio Gestione ricorsi contro multe di Corvesta 2.0 serve a rispondere ai verbali di "
                       "contravvenzione notificati alla Ditta per infrazioni commesse con i suoi veicoli durante un "
                       "noleggio: il ricorso indica all'Ente che ha emesso il verbale il Cliente che conduceva il "
                       "veicolo e i dati del contratto di noleggio, perché il verbale venga notificato a lui. Con il "
                       "pulsante Importa i dati del Cliente, del noleggio e del veicolo si compilano in un attimo "
                       "attingendoli dall'archivio annuale dei contratti senza conducente."),
        QStringLiteral(
            "Il pulsante Ricorso crea il testo della lettera in un documento in formato RTF, che si apre con "
            "qualunque programma di videoscrittura: prima di stamparlo è possibile rileggerlo, correggerlo "
            "e personalizzarlo a piacere."),
        QStringLiteral("Per registrare un nuovo ricorso premere Nuovo, compilare i campi e premere Salva: sono "
                       "obbligatori la Ditta, il numero, la data, l'Ente emittente e la città del verbale, il Cliente "
                       "responsabile e l'infrazione. Per modificare un ricorso richiamarlo con le frecce di "
                       "navigazione o con il pulsante Trova, apportare le modifiche e premere Salva. La Ditta, il "
                       "contatto, il luogo e la firma vengono riproposti ogni volta che si apre questa schermata."),
        QStringLiteral("Spuntare la casella \"In sospeso\" finché il ricorso non si è concluso e annotarne l'esito "
                       "nel campo \"Esito ricorso\": il pulsante In sospeso mostra l'elenco dei ricorsi ancora aperti, "
                       "e un doppio clic su una voce richiama la scheda."),
        QStringLiteral("Il pulsante Trova cerca i ricorsi in archivio con uno o più filtri contemporaneamente (numero "
                       "e data del verbale, Ente, agente, Cliente, codice fiscale, targa, infrazione, articolo ed "
                       "esito): in ogni filtro basta immettere una parte della parola cercata."),
        QStringLiteral("Con il pulsante Allega file si possono collegare alla scheda fino a tre file esterni, per "
                       "esempio la scansione del verbale, ciascuno con una breve descrizione; il pulsante Apri della "
                       "finestra degli allegati apre il file con il programma predefinito. I file non vengono copiati: "
                       "la scheda ne ricorda soltanto il percorso."),
        QStringLiteral("Il pulsante Ricorso esporta la lettera del ricorso visualizzato, pronta da stampare dal "
                       "programma di videoscrittura; con Esporta l'intero archivio dei ricorsi viene esportato in un "
                       "file di Microsoft Excel."),
    };
    // Joining with two line breaks leaves an empty line between paragraphs.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registers
