// What the user types reaches the record as shown, or not at all and with a
// word, in every editor: a number field refuses a text that is no number, every
// command first leaves the field being typed in, a document is saved and
// printed with the totals of its rows, text the record cannot hold is refused,
// and browsing documents leaves the firm's defaults alone. The editors are
// driven as the user does: a click into a field, keys, a click on a command.
#include "app/Settings.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "documents/credit_notes/NDC.h"
#include "documents/delivery_notes/DDT.h"
#include "documents/invoices/Fatture.h"
#include "documents/quotes/Preventivi.h"
#include "registers/bookings/Prenotazioni.h"
#include "registers/customers/Clienti.h"
#include "registers/customers/TrovaClienti.h"
#include "registers/fines/Multe.h"
#include "registers/fleet/Flotta.h"
#include "registers/maintenance/Scadenzario.h"
#include "registers/rates/Tariffario.h"
#include "storage/IniFile.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/layouts/CustomerLayout.h"
#include "storage/layouts/DocumentLayout.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/Records.h"
#include "support/Widgets.h"
#include "ui/FieldConventions.h"
#include "ui/Windows.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace testing_support;
using platform::MessageKind;

namespace {

using Values = std::vector<std::pair<const char*, const char*>>;

// An editor kind: its window, how its archive is opened and what Save needs.
struct EditorKind {
    const char* variable;
    std::function<std::unique_ptr<ui::RegisterEditor>()> make;
    enum class Opening { Register, YearPanel, DocumentsMenu } opening;
    Values required;
};

template <class Editor>
std::function<std::unique_ptr<ui::RegisterEditor>()> maker()
{
    return [] { return std::make_unique<Editor>(); };
}

const Values kDocument = {{"txtCliente", "Rossi Mario"}, {"txtNumFatt", "1"}, {"txtData", "07/03/2025"}};
const Values kContract = {{"txtDitta", "Autonoleggi Riviera"},
                          {"txtNumContratto", "1"},
                          {"txtData", "07/03/2025"},
                          {"txtLuogo", "Rimini"},
                          {"txtCliente", "Rossi Mario"}};

const EditorKind kCustomers{
    "frmClienti", maker<registers::TfrmClienti>(), EditorKind::Opening::Register, {{"txtCliente", "Rossi Mario"}}};
const EditorKind kFleet{
    "frmFlotta",
    maker<registers::TfrmFlotta>(),
    EditorKind::Opening::Register,
    {{"txtVeicolo", "Autovettura"}, {"txtMarca", "FIAT"}, {"txtModello", "Panda"}, {"txtTarga", "AB123CD"}}};
const EditorKind kRates{"frmTariffario",
                        maker<registers::TfrmTariffario>(),
                        EditorKind::Opening::Register,
                        {{"txtTariffa", "Giornaliera"},
                         {"txtDescrizione", "Utilitaria"},
                         {"txtCodice", "GIO"},
                         {"txtListino", "Estate"},
                         {"txtDescList", "Utilitaria, un giorno"}}};
const EditorKind kBookings{"frmPrenotazioni",
                           maker<registers::TfrmPrenotazioni>(),
                           EditorKind::Opening::YearPanel,
                           {{"txtGiornoRit", "05"},
                            {"txtMeseRit", "Marzo"},
                            {"txtOreRit", "09"},
                            {"txtMinutiRit", "30"},
                            {"txtGiornoRic", "07"},
                            {"txtMeseRic", "Marzo"},
                            {"txtOreRic", "18"},
                            {"txtMinutiRic", "00"},
                            {"txtVeicolo", "Autovettura"},
                            {"txtMarca", "FIAT"},
                            {"txtModello", "Panda"},
                            {"txtTarga", "AB123CD"},
                            {"txtCliente", "Rossi Mario"}}};
const EditorKind kFines{"frmMulte",
                        maker<registers::TfrmMulte>(),
                        EditorKind::Opening::Register,
                        {{"txtDitta", "Autonoleggi Rossi"},
                         {"txtNumVerb", "V-1"},
                         {"txtDataVerb", "03/02/2025"},
                         {"txtEnteVerb", "Polizia Municipale"},
                         {"txtCittaVerb", "Bologna"},
                         {"txtCliente", "Bianchi Luca"},
                         {"txtInfrazione", "Sosta vietata"}}};
const EditorKind kSchedule{"frmScadenzario",
                           maker<registers::TfrmScadenzario>(),
                           EditorKind::Opening::YearPanel,
                           {{"txtGiorno", "05"},
                            {"txtMese", "Marzo"},
                            {"txtOreApp", "09"},
                            {"txtMinutiApp", "05"},
                            {"txtAvviso", "7"},
                            {"txtVeicolo", "Autovettura"},
                            {"txtMarca", "FIAT"},
                            {"txtModello", "Panda"},
                            {"txtTarga", "AB123CD"},
                            {"txtManutenzione", "Tagliando"}}};
const EditorKind kNsc{"frmContrattiNSC", maker<contracts::TfrmContrattiNSC>(), EditorKind::Opening::YearPanel,
                      kContract};
const EditorKind kNcc{"frmContrattiNCC", maker<contracts::TfrmContrattiNCC>(), EditorKind::Opening::YearPanel,
                      kContract};
const EditorKind kQuotes{"frmPreventivi", maker<documents::TfrmPreventivi>(), EditorKind::Opening::DocumentsMenu,
                         kDocument};
const EditorKind kInvoices{"frmFatture", maker<documents::TfrmFatture>(), EditorKind::Opening::DocumentsMenu,
                           kDocument};
const EditorKind kDeliveryNotes{"frmDDT", maker<documents::TfrmDDT>(), EditorKind::Opening::DocumentsMenu, kDocument};
const EditorKind kCreditNotes{"frmNDC", maker<documents::TfrmNDC>(), EditorKind::Opening::DocumentsMenu, kDocument};

QString notANumber(const QString& caption, const QString& text)
{
    return QStringLiteral(
               "Attenzione: il valore \"%1\" indicato nel campo \"%2\" non è un numero.\n\r\n\r"
               "Correggere il valore oppure cancellarlo.")
        .arg(text, caption);
}

QString noTotals(const QString& caption, const QString& text)
{
    return QStringLiteral(
               "Attenzione: il valore \"%1\" indicato nel campo \"%2\" non è un numero: non è possibile "
               "calcolare i totali.\n\r\n\rCorreggere il valore e ripetere l'operazione.")
        .arg(text, caption);
}

class TypedValues : public HarnessTest {
protected:
    void TearDown() override
    {
        close();
        ui::unregisterWindow(QStringLiteral("frmAvvio"));
    }

    // Makes the editor, registers it beside the main menu, shows it, opens the
    // archive of 2025 and fills what Save needs.
    ui::RegisterEditor* open(const EditorKind& kind)
    {
        close();
        variable_ = QString::fromLatin1(kind.variable);
        editor_ = kind.make();
        ui::registerWindow(variable_, editor_.get());
        ui::registerWindow(QStringLiteral("frmAvvio"), &menu_);
        editor_->show();
        switch (kind.opening) {
        case EditorKind::Opening::Register: break;
        case EditorKind::Opening::YearPanel:
            find<QLineEdit>(editor_.get(), QStringLiteral("txtAnno"))->setText(QStringLiteral("2025"));
            click(find(editor_.get(), QStringLiteral("btnApri")));
            break;
        case EditorKind::Opening::DocumentsMenu:
            EXPECT_TRUE(documents::openArchiveYear(static_cast<documents::DocumentEditor&>(*editor_), u"2025"));
            break;
        }
        for (const auto& [control, value] : kind.required)
            EXPECT_TRUE(ui::setControlText(editor_.get(), QLatin1String(control), QString::fromUtf8(value)));
        h.messages.clear();
        return editor_.get();
    }
    void close()
    {
        if (!editor_)
            return;
        ui::unregisterWindow(variable_);
        editor_.reset();
    }
    QWidget* control(const char* name) { return find(editor_.get(), QString::fromLatin1(name)); }
    void press(const char* command) { click(control(command)); }

    // The field of the first record of the editor's archive.
    QString stored(const char* field) const
    {
        storage::RecordFile file;
        storage::Record record(editor_->design().layout);
        if (!file.ApriArchivio(editor_->archivePath(), editor_->design().layout) || !file.read(1, record))
            return QStringLiteral("(no record)");
        file.close();
        return record.text(QString::fromLatin1(field));
    }
    // The records of the editor's archive (a missing file holds none).
    qint64 records() const { return QFileInfo(editor_->archivePath()).size() / editor_->design().layout.size(); }
    QString inserted() const { return editor_->design().insertedText; }

    std::unique_ptr<ui::RegisterEditor> editor_;
    ui::LongLivedWindow menu_;

private:
    QString variable_;
};

// Typed after what a number field proposes, a text that is no number is
// refused by Save (which first leaves the field) and by a click on another
// field: the text and the focus stay, a warning names the field, nothing is
// written. Corrected, it is stored as the field then shows it.
TEST_F(TypedValues, ANumberFieldRefusesTextThatIsNoNumberAndSaveStoresWhatItShows)
{
    const struct {
        const EditorKind& kind;
        const char* field;
        const char* recordField;
        const char* caption;
        const char* typed;  // after what the field proposes
        const char* other;  // another field to click into
        const char* corrected;
        const char* stored;
    } cases[] = {
        {kRates, "txtImporto", "Importo", "Importo unitario", "12,,50", "txtCodice", "12,5", "12,50"},
        {kFines, "txtImporto", "Importo", "Importo sanzione", "136,5", "txtCliente", "136,5", "136,50"},
        {kSchedule, "txtCosto", "Costo", "Costo intervento", "1,,5", "txtMarca", "1,5", "1,50"},
        {kNsc, "txtTotale", "Totale", "Importo totale", "136,5", "txtCliente", "136,5", "136,50"},
        {kNcc, "txtAddebito", "Addebito", "Addebito giorn.", "40,,", "txtCliente", "40", "40,00"},
        {kQuotes, "txtPrezzo01", "Prezzo01", "Prezzo, riga 1", "12,,50", "txtDesc01", "12,5", "12,50"},
        {kInvoices, "txtQuant01", "Quant01", "Quant., riga 1", "1,,5", "txtDesc01", "1,50", "1,5"},
        {kDeliveryNotes, "txtPercSconto01", "PercSconto01", "% Sc., riga 1", ",,", "txtDesc01", "10", "10"},
        {kCreditNotes, "txtPercIva", "PercIva", "IVA", "2,,2", "txtNote", "22", "22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.variable) + " " + c.field);
        open(c.kind);
        auto* field = qobject_cast<QLineEdit*>(control(c.field));
        ASSERT_TRUE(field);
        const QString shown = field->text() + QLatin1String(c.typed);
        clickInto(field);
        type(field, QLatin1String(c.typed));
        ASSERT_EQ(field->text(), shown);

        press("cmdSalva");
        EXPECT_EQ(h.messages.texts(), QStringList{notANumber(QString::fromUtf8(c.caption), shown)});
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(field->text(), shown);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(records(), 0);

        h.messages.clear();
        clickInto(control(c.other));
        EXPECT_EQ(h.messages.texts(), QStringList{notANumber(QString::fromUtf8(c.caption), shown)});
        EXPECT_TRUE(field->hasFocus());

        h.messages.clear();
        field->selectAll();
        type(field, QLatin1String(c.corrected));
        press("cmdSalva");
        EXPECT_EQ(h.messages.texts(), QStringList{inserted()});
        EXPECT_EQ(field->text(), QLatin1String(c.stored));
        EXPECT_EQ(stored(c.recordField), QLatin1String(c.stored));
    }
}

// A command that uses the screen's values leaves the field being typed in
// first, as a click elsewhere would: the value it acts on is the value the
// field shows once left, and a text the field refuses stops it with the
// field's warning. A command that clears or leaves the screen, browses or opens
// another window goes on without a word, as with any other typed text; a field
// it moves the focus away from keeps its text.
TEST_F(TypedValues, OnlyACommandUsingTheScreensValuesStopsOnARefusedNumber)
{
    const struct {
        const EditorKind& kind;
        const char* field;
        const char* typed;
        bool savedFirst;  // the required values are saved before typing
        const char* command;
        const char* shown;   // the field's text afterwards; null: refused
        const char* dialog;  // the window the command opens
        const char* focus;   // the control with the focus afterwards; null: the field
    } cases[] = {
        // Uses the screen's values.
        {kRates, "txtPrezzoList", "7,,5", false, "cmdDuplica", nullptr, nullptr, nullptr},
        {kRates, "txtPrezzoList", "7,5", false, "cmdSalva", "7,50", nullptr, nullptr},
        {kQuotes, "txtPrezzo01", "12,,50", false, "cmdCalcola", nullptr, nullptr, nullptr},
        {kQuotes, "txtPrezzo01", "3", false, "cmdCalcola", "3,00", nullptr, nullptr},
        {kInvoices, "txtPercIva", "2,,2", false, "cmdPDF", nullptr, nullptr, nullptr},
        {kNcc, "txtAddebito", "40,,", false, "cmdWord", nullptr, nullptr, nullptr},
        // Goes on.
        {kNsc, "txtImporto", "12,,5", false, "cmdNuovo", "0,00", nullptr, "txtCliente"},
        {kQuotes, "txtPercIva", "2,,2", false, "cmdNuovo", "2,,2", nullptr, "txtCliente"},
        {kInvoices, "txtQuant01", "2,,5", true, "cmdPrimo", "", nullptr, nullptr},
        {kInvoices, "txtPrezzo01", "1,,0", false, "impMag01", "1,,0", "registers::TfrmTrovaTariffa", nullptr},
        {kFines, "txtImporto", "1,,5", false, "cmdTrova", "1,,5", "registers::TfrmTrovaMulte", nullptr},
        {kDeliveryNotes, "txtPrezzo02", "4,,", false, "imgAvanti_A", "4,,", nullptr, "txtQuant06"},
        {kSchedule, "txtCosto", "1,,5", false, "cmdEsci", "1,,5", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.variable) + " " + c.field + " " + c.command);
        open(c.kind);
        if (c.savedFirst) {
            press("cmdSalva");
            ASSERT_EQ(h.messages.texts(), QStringList{inserted()});
            h.messages.clear();
        }
        const qint64 before = records();
        auto* field = qobject_cast<QLineEdit*>(control(c.field));
        ASSERT_TRUE(field);
        field->clear();
        clickInto(field);
        type(field, QLatin1String(c.typed));
        bool opened = false;
        if (c.dialog)
            h.dialogs.expect(QLatin1String(c.dialog), [&](QDialog&) { opened = true; });
        press(c.command);
        if (!c.shown) {
            EXPECT_EQ(field->text(), QLatin1String(c.typed));
            EXPECT_TRUE(field->hasFocus());
            ASSERT_EQ(h.messages.shown.size(), 1u);
            EXPECT_TRUE(h.messages.shown[0].text.startsWith(
                QStringLiteral("Attenzione: il valore \"%1\"").arg(QLatin1String(c.typed))));
            EXPECT_TRUE(h.dialogs.opened.isEmpty());  // no print, PDF or document window
            EXPECT_EQ(records(), before);
            continue;
        }
        if (QLatin1String(c.command) == QLatin1String("cmdSalva"))
            EXPECT_EQ(h.messages.texts(), QStringList{inserted()});
        else
            EXPECT_EQ(h.messages.texts(), QStringList{});
        EXPECT_EQ(field->text(), QLatin1String(c.shown));
        EXPECT_EQ(opened, c.dialog != nullptr);
        if (QLatin1String(c.command) == QLatin1String("cmdEsci"))
            EXPECT_TRUE(menu_.isVisible() && !editor_->isVisible());
        else
            EXPECT_TRUE(control(c.focus ? c.focus : c.field)->hasFocus());
    }
}

// A document whose totals cannot be computed from its rows (a text that is no
// number, left by a fill or by the settings) is not saved: the warning names
// the field and its row, whose page comes into sight with the focus on it.
TEST_F(TypedValues, ADocumentWhoseTotalsCannotBeComputedIsNotSaved)
{
    const struct {
        const EditorKind& kind;
        Values filled;  // besides row 1, two at 10,00
        const char* vatSetting;
        const char* field;
        const char* text;
        const char* caption;
        int page;
    } cases[] = {
        {kQuotes, {{"txtPrezzo07", "12.50"}}, "22", "txtPrezzo07", "12.50", "Prezzo, riga 7", 2},
        {kInvoices, {{"txtQuant28", "1 5"}, {"txtPrezzo28", "4"}}, "22", "txtQuant28", "1 5", "Quant., riga 28", 6},
        {kDeliveryNotes,
         {{"txtPrezzo03", "4"}, {"txtPercSconto03", "5%"}},
         "22",
         "txtPercSconto03",
         "5%",
         "% Sc., riga 3",
         1},
        {kCreditNotes, {}, "22%", "txtPercIva", "22%", "IVA", 1},  // as the settings file holds it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.variable);
        {
            storage::IniFile settings(app::settingsPath());
            settings.setValue(QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva"),
                              QString::fromLatin1(c.vatSetting));
            ASSERT_TRUE(settings.release());
        }
        open(c.kind);
        auto& editor = static_cast<documents::DocumentEditor&>(*editor_);
        Values filled = {{"txtQuant01", "2"}, {"txtPrezzo01", "10,00"}};
        filled.insert(filled.end(), c.filled.begin(), c.filled.end());
        for (const auto& [name, value] : filled)
            ui::setControlText(&editor, QLatin1String(name), QLatin1String(value));
        clickInto(control("txtCliente"));
        press("cmdSalva");
        EXPECT_EQ(h.messages.texts(), QStringList{noTotals(QString::fromUtf8(c.caption), QLatin1String(c.text))});
        EXPECT_EQ(records(), 0);
        EXPECT_EQ(editor.visiblePage(), c.page);
        EXPECT_TRUE(control(c.field)->hasFocus());
    }
}

// Print, preview and PDF of every document kind compute the totals from the
// rows first: an exempt box ticked after Calcola is printed as exempt.
TEST_F(TypedValues, PrintPreviewAndPdfComputeTheTotalsFromTheRowsFirst)
{
    const struct {
        const EditorKind& kind;
        const char* print;
        const char* preview;
        const char* pdf;
        const char* pdfFile;
    } kinds[] = {
        {kQuotes, "TfrmStampaPrev", "TfrmAnteprimaPrev", "TfrmCrea_PDF_Prev", "Preventivo.pdf"},
        {kInvoices, "TfrmStampaFat", "TfrmAnteprimaFat", "TfrmCrea_PDF_Fat", "Fattura.pdf"},
        {kDeliveryNotes, "TfrmStampaDDT", "TfrmAnteprimaDDT", "TfrmCrea_PDF_DDT", "DDT.pdf"},
        {kCreditNotes, "TfrmStampaNDC", "TfrmAnteprimaNDC", "TfrmCrea_PDF_NDC", "NDC.pdf"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind.variable);
        open(k.kind);
        const Values rows = {{"txtQuant01", "1"},
                             {"txtPrezzo01", "100"},
                             {"txtQuant02", "1"},
                             {"txtPrezzo02", "50"},
                             {"txtPercIva", "22"}};
        for (const auto& [name, value] : rows)
            ui::setControlText(editor_.get(), QLatin1String(name), QLatin1String(value));
        press("cmdCalcola");
        ASSERT_EQ(textOf(editor_.get(), QStringLiteral("txtTotFattura")), QStringLiteral("183,00"));
        click(control("chkEs02"));
        ASSERT_TRUE(qobject_cast<QCheckBox*>(control("chkEs02"))->isChecked());

        for (const auto& [command, window] :
             {std::pair{"cmdStampa", k.print}, {"cmdAnteprima", k.preview}, {"cmdPDF", k.pdf}}) {
            SCOPED_TRACE(command);
            ui::setControlText(editor_.get(), QStringLiteral("txtTotFattura"), QStringLiteral("183,00"));
            QString seen;
            h.dialogs.expect(QLatin1String(window), [&](QDialog& d) {
                seen = textOf(editor_.get(), QStringLiteral("txtTotFattura"));
                if (QLatin1String(command) == QLatin1String("cmdPDF")) {
                    h.messages.answers = {false};
                    d.show();
                    click(find(&d, QStringLiteral("btnStampa")));
                }
            });
            press(command);
            EXPECT_EQ(seen, QStringLiteral("172,00"));  // 100 + 22 % of it, and 50 exempt
            EXPECT_EQ(textOf(editor_.get(), QStringLiteral("txtTotEsente")), QStringLiteral("50,00"));
        }
        const QString pdf = pdfText(h.file(QLatin1String(k.pdfFile)));
        EXPECT_TRUE(pdf.contains(QStringLiteral("172,00")));
        EXPECT_FALSE(pdf.contains(QStringLiteral("183,00")));
    }
}

// Text outside Windows-1252 is refused before the save, in every editor,
// naming the field and the characters; nothing is written. Without them the
// record is stored as typed.
TEST_F(TypedValues, TextTheRecordCannotHoldIsRefusedBeforeTheSave)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const EditorKind& kind;
        const char* field;
        const char* recordField;
        const char* caption;
    } cases[] = {
        {kCustomers, "txtNote", "Note", "Note"},
        {kFleet, "txtNote", "Note", "Note"},
        {kRates, "txtNote", "Note", "Note"},
        {kBookings, "txtSedeRit", "SedeRit", "Sede partenza"},
        {kFines, "txtAgente", "Agente", "Agente accertatore"},
        {kSchedule, "txtNote", "Note", "Note"},
        {kNsc, "txtNote", "Note", "Note"},
        {kNcc, "txtCliente", "Cliente", "Cognome e nome Cliente"},
        {kQuotes, "txtDesc07", "Desc07", "Descrizione, riga 7"},
        {kInvoices, "txtNote", "Note", "NOTE"},
        {kDeliveryNotes, "txtCliente", "Cliente", "Cognome e nome o ragione sociale Cliente"},
        {kCreditNotes, "txtDesc12", "Desc12", "Descrizione, riga 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.variable);
        open(c.kind);
        auto* field = qobject_cast<QLineEdit*>(control(c.field));
        ASSERT_TRUE(field);
        // A row of a later page: typed there, then the user turns back to page 1.
        auto* document = qobject_cast<documents::DocumentEditor*>(editor_.get());
        const bool laterPage = document && QLatin1String(c.field).startsWith(QLatin1String("txtDesc"));
        if (laterPage) {
            click(control("imgAvanti_A"));
            if (QLatin1String(c.field) == QLatin1String("txtDesc12"))
                click(control("imgAvanti_B"));
        }
        field->clear();
        clickInto(field);
        type(field, QStringLiteral("Ștefan Łukasz Ș "));
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, emoji, Qt::NoModifier);
        if (laterPage)
            document->pageArrowClick(1);
        press("cmdSalva");
        EXPECT_EQ(h.messages.texts(),
                  QStringList{QStringLiteral("Attenzione: il campo \"%1\" contiene caratteri che non possono essere "
                                             "salvati in archivio: Ș Ł %2\n\r\n\rSostituirli o cancellarli e premere "
                                             "di nuovo Salva.")
                                  .arg(QString::fromUtf8(c.caption), emoji)});
        EXPECT_EQ(records(), 0);
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(field->hasFocus());

        h.messages.clear();
        field->selectAll();
        type(field, QStringLiteral("Città di Forlì"));
        press("cmdSalva");
        EXPECT_EQ(h.messages.texts(), QStringList{inserted()});
        EXPECT_EQ(stored(c.recordField), QStringLiteral("Città di Forlì"));
    }
}

// Text that reached a hidden label through a dialog (the description of an
// attachment, the vehicle of a document) is refused as well, named as the
// dialog names its field.
TEST_F(TypedValues, TextADialogLeftInTheEditorIsRefusedBeforeTheSave)
{
    const auto unstorable = [](const char* caption, const char* characters) {
        return QStringLiteral(
                   "Attenzione: il campo \"%1\" contiene caratteri che non possono essere salvati in "
                   "archivio: %2\n\r\n\rSostituirli o cancellarli e premere di nuovo Salva.")
            .arg(QString::fromUtf8(caption), QString::fromUtf8(characters));
    };
    const struct {
        const EditorKind& kind;
        const char* command;
        const char* dialog;
        const char* field;
        const char* typed;
        const char* caption;
        const char* characters;
    } cases[] = {
        {kCustomers, "cmdFile", "app::TfrmAllegaCartella", "txtDesc02", "Carta d'identità Ștefan",
         "Descrizione 2° file allegato", "Ș"},
        {kQuotes, "cmdAntVeicolo", "documents::TfrmDatiVeicolo", "txtMarca", "Škoda Łada", "Marca e modello", "Ł"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.variable);
        open(c.kind);
        h.dialogs.expect(QLatin1String(c.dialog), [&](QDialog& d) {
            d.show();
            auto* field = find<QLineEdit>(&d, QLatin1String(c.field));
            clickInto(field);
            type(field, QString::fromUtf8(c.typed));
            click(find(&d, QStringLiteral("btnApplica")));
        });
        press(c.command);
        press("cmdSalva");
        EXPECT_EQ(h.messages.texts(), QStringList{unstorable(c.caption, c.characters)});
        EXPECT_EQ(records(), 0);
    }
}

// Closing a document editor writes the firm block's defaults only from the
// fields the user typed in since it was shown: a document shown by browsing
// changes none of them.
TEST_F(TypedValues, BrowsingDocumentsLeavesTheFirmDefaultsAlone)
{
    const QString section = QStringLiteral("Ditta Emittente");
    const auto setting = [&](const char* key) {
        return storage::IniFile(app::settingsPath()).value(section, QString::fromLatin1(key));
    };
    const struct {
        const EditorKind& kind;
        const char* extension;
        storage::Layout layout;
    } kinds[] = {
        {kQuotes, "pre", storage::TSchedaDocumento},
        {kInvoices, "fat", storage::TSchedaDocumento},
        {kDeliveryNotes, "ddt", storage::TSchedaDDT},
        {kCreditNotes, "ndc", storage::TSchedaDocumento},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind.variable);
        {
            storage::IniFile settings(app::settingsPath());
            settings.setValue(section, QStringLiteral("Nome"), QStringLiteral("Autonoleggi Rossi"));
            settings.setValue(section, QStringLiteral("Aliquota Iva"), QStringLiteral("22"));
            settings.setValue(section, QStringLiteral("Pagamento"), QStringLiteral("Bonifico"));
            ASSERT_TRUE(settings.release());
        }
        storage::Record old(k.layout);
        old.setText(QStringLiteral("Ditta"), QStringLiteral("Vecchia Ditta"));
        old.setText(QStringLiteral("PercIva"), QStringLiteral("20"));
        old.setText(QStringLiteral("Pagamento"), QStringLiteral("Contanti"));
        storage::RecordFile file;
        ASSERT_TRUE(file.ApriArchivio(h.file(QStringLiteral("2025.") + QLatin1String(k.extension)), k.layout));
        ASSERT_TRUE(file.append(old));
        file.close();

        open(k.kind);
        EXPECT_EQ(textOf(editor_.get(), QStringLiteral("txtDitta")), QStringLiteral("Autonoleggi Rossi"));
        press("cmdPrimo");
        EXPECT_EQ(textOf(editor_.get(), QStringLiteral("txtDitta")), QStringLiteral("Vecchia Ditta"));
        press("cmdEsci");
        EXPECT_TRUE(menu_.isVisible());
        EXPECT_EQ(setting("Nome"), QStringLiteral("Autonoleggi Rossi"));
        EXPECT_EQ(setting("Aliquota Iva"), QStringLiteral("22"));
        EXPECT_EQ(setting("Pagamento"), QStringLiteral("Bonifico"));

        // Typed in, the payment terms become the default; the rest stays.
        editor_->show();
        press("cmdPrimo");
        auto* payment = qobject_cast<QLineEdit*>(control("txtPagamento"));
        clickInto(payment);
        type(payment, QStringLiteral(" 30 gg"));
        press("cmdEsci");
        EXPECT_EQ(setting("Pagamento"), QStringLiteral("Contanti 30 gg"));
        EXPECT_EQ(setting("Nome"), QStringLiteral("Autonoleggi Rossi"));
        EXPECT_EQ(setting("Aliquota Iva"), QStringLiteral("22"));
        EXPECT_TRUE(h.messages.shown.empty());
    }
}

// A document's VAT rate is a percentage: typed above 100 it gets the warning of
// a text that is no number when the field is left by a click elsewhere, by
// Calcola or by Salva; the text and the focus stay, nothing is computed or
// saved. A default above 100 (not typed) stops Calcola and Salva with the
// totals warning that names the field.
TEST_F(TypedValues, AVatRateAboveAHundredIsRefusedLikeATextThatIsNoNumber)
{
    const struct {
        const EditorKind& kind;
        const char* setting;  // the default rate the editor shows
        const char* typed;    // typed in its place; null: not typed
        const char* then;     // clicked afterwards
        const char* shown;    // null: refused
    } cases[] = {
        {kQuotes, "0", "220", "cmdCalcola", nullptr},      {kInvoices, "22", "100,5", "cmdSalva", nullptr},
        {kDeliveryNotes, "22", "101", "txtNote", nullptr}, {kCreditNotes, "22", "100", "cmdSalva", "100"},
        {kQuotes, "22", "100,00004", "cmdCalcola", "100"}, {kInvoices, "220", nullptr, "cmdCalcola", nullptr},
        {kQuotes, "150", nullptr, "cmdSalva", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.variable) + " " + (c.typed ? c.typed : c.setting) + " " + c.then);
        {
            storage::IniFile settings(app::settingsPath());
            settings.setValue(QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva"),
                              QString::fromLatin1(c.setting));
            ASSERT_TRUE(settings.release());
        }
        open(c.kind);
        ui::setControlText(editor_.get(), QStringLiteral("txtQuant01"), QStringLiteral("1"));
        ui::setControlText(editor_.get(), QStringLiteral("txtPrezzo01"), QStringLiteral("100"));
        auto* vat = qobject_cast<QLineEdit*>(control("txtPercIva"));
        const QString text = QLatin1String(c.typed ? c.typed : c.setting);
        if (c.typed) {
            clickInto(vat);
            vat->selectAll();
            type(vat, text);
        } else {
            clickInto(control("txtCliente"));
        }
        if (QLatin1String(c.then).startsWith(QLatin1String("txt")))
            clickInto(control(c.then));
        else
            press(c.then);
        if (c.shown) {
            EXPECT_EQ(vat->text(), QLatin1String(c.shown));
            EXPECT_FALSE(h.messages.texts().join(u'|').contains(QStringLiteral("non è un numero")));
            EXPECT_EQ(textOf(editor_.get(), QStringLiteral("txtTotFattura")), QStringLiteral("200,00"));
            continue;
        }
        EXPECT_EQ(h.messages.texts(), QStringList{c.typed ? notANumber(QStringLiteral("IVA"), text)
                                                          : noTotals(QStringLiteral("IVA"), text)});
        EXPECT_EQ(vat->text(), text);
        EXPECT_TRUE(vat->hasFocus());
        EXPECT_EQ(records(), 0);
        EXPECT_NE(textOf(editor_.get(), QStringLiteral("txtTotFattura")), QStringLiteral("320,00"));
    }
}

// A firm default is written on closing only from a field that still holds what
// the user put in it: a document shown afterwards, a New that keeps the block
// or a fill decide. The field's own rules (capitals as typed) keep the text the
// user's; a text the field refuses is no default.
TEST_F(TypedValues, AFirmDefaultFollowsOnlyWhatItsFieldStillHoldsAsTyped)
{
    const QString section = QStringLiteral("Ditta Emittente");
    const auto setting = [&](const char* key) {
        return storage::IniFile(app::settingsPath()).value(section, QString::fromLatin1(key));
    };
    storage::Record customer(storage::TSchedaCliente);
    customer.setText("Cliente", QStringLiteral("ROSSI MARIO"));
    customer.setText("Estremi", QStringLiteral("RiBa 60 gg"));
    appendRecords(QStringLiteral("Clienti.wqk"), storage::TSchedaCliente, {customer});
    storage::Record old(storage::TSchedaDocumento);
    old.setText(QStringLiteral("Ditta"), QStringLiteral("Vecchia Ditta"));
    old.setText(QStringLiteral("Pagamento"), QStringLiteral("Contanti"));
    old.setText(QStringLiteral("PercIva"), QStringLiteral("20"));
    appendRecords(QStringLiteral("2025.pre"), storage::TSchedaDocumento, {old});

    const struct {
        const char* field;
        bool replacing;  // the text typed replaces what the field shows, or follows it
        const char* typed;
        const char* then;  // the command clicked after typing, if any
        const char* key;
        const char* written;
    } cases[] = {
        {"txtDitta", false, " Srl", "cmdPrimo", "Nome", "Autonoleggi Rossi"},          // browsed away
        {"txtPagamento", false, " 30 gg", "cmdNuovo", "Pagamento", "Bonifico 30 gg"},  // New keeps it
        {"txtPagamento", false, " 30 gg", "impCliente", "Pagamento", "Bonifico"},      // the customer's terms
        {"txtProvDitta", true, "rm", nullptr, "Provincia", "RM"},                      // capitals as typed
        {"txtIban", false, " it60", "cmdNuovo", "Iban", "IT00IT60"},
        {"txtPercIva", false, ",5", nullptr, "Aliquota Iva", "22,5"},
        {"txtPercIva", false, "0", nullptr, "Aliquota Iva", "22"},    // 220 per cent: refused
        {"txtPercIva", false, ",,5", nullptr, "Aliquota Iva", "22"},  // refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        {
            storage::IniFile settings(app::settingsPath());
            settings.setValue(section, QStringLiteral("Nome"), QStringLiteral("Autonoleggi Rossi"));
            settings.setValue(section, QStringLiteral("Provincia"), QStringLiteral("FO"));
            settings.setValue(section, QStringLiteral("Pagamento"), QStringLiteral("Bonifico"));
            settings.setValue(section, QStringLiteral("Iban"), QStringLiteral("IT00"));
            settings.setValue(section, QStringLiteral("Aliquota Iva"), QStringLiteral("22"));
            ASSERT_TRUE(settings.release());
        }
        open(kQuotes);
        QWidget* field = control(c.field);
        clickInto(field);
        if (c.replacing)
            ui::editOf(field)->selectAll();
        type(field, QString::fromLatin1(c.typed));
        if (c.then) {
            if (QLatin1String(c.then) == QLatin1String("impCliente")) {
                h.dialogs.expect(QStringLiteral("registers::TfrmTrovaClienti"), [](QDialog& d) {
                    auto& window = static_cast<registers::TfrmTrovaClienti&>(d);
                    search(window, {{"txtCliente", "rossi"}});
                    choose(window, 0);
                });
            }
            press(c.then);
        }
        press("cmdEsci");
        EXPECT_TRUE(menu_.isVisible());
        EXPECT_EQ(setting(c.key), QString::fromLatin1(c.written));
        EXPECT_EQ(setting("Nome"),
                  QLatin1String(QLatin1String(c.key) == QLatin1String("Nome") ? c.written : "Autonoleggi Rossi"));
    }
}

}  // namespace
