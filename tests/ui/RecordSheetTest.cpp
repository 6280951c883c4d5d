/*
 * Checks how a record sheet (a title, caption/value pairs and a file name) is read from an
 * editor's controls, laid out as a report, and then exported to PDF, printed or previewed.
 * customerSheet describes the customer editor's 24 pairs, and CustomerWindow provides the named
 * controls that readSheet looks up. readSheet yields one caption/value per pair. fillRecordSheet
 * places them into numbered titCampoNN/txtCampoNN slots beside the title and footer. StampaScheda
 * runs the whole chain with the chosen ending, and the later tests check the written file, the
 * messages shown and what was opened.
 */
#include "platform/Services.h"
#include "storage/layouts/CustomerLayout.h"
#include "support/Harness.h"
#include "support/LongValues.h"
#include "ui/RecordSheet.h"
#include "ui/ReportOutput.h"
#include "ui/Windows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QWidget>

using testing_support::HarnessTest;
using testing_support::pdfText;
using ui::ctl;
using ui::SheetEnding;

namespace {

// The text of the confirmation asked after a successful sheet export, compared verbatim including
// its CRLF breaks; a failed export shows PdfExportTexts().failure instead, and document windows
// pass their own question.
const QString kQuestion =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// The customer editor's sheet: plain fields and composites with fixed parts.
ui::RecordSheet customerSheet()
{
    // Pair order matters: pair n (counting from 1) fills slots titCampo and txtCampo suffixed
    // nn(n), so these 24 pairs fill slots 01 to 24. Plain string parts are copied as they stand,
    // while ctl parts are replaced by the named control's trimmed text.
    return {QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
            {{"Cognome e nome:", {ctl("txtCliente")}},
             {"Data di nascita:", {ctl("txtDataNasc")}},
             {"Comune di nascita:", {ctl("txtComuneNasc"), " ", ctl("txtProvNasc")}},
             {"Sesso:", {ctl("txtSesso")}},
             {"Recapito preferenziale:", {ctl("txtRecapito")}},
             {"Indirizzo di residenza:", {ctl("txtIndirizzoRes")}},
             {"Comune di residenza:", {ctl("txtComuneRes"), " ", ctl("txtProvRes")}},
             {"Modalità pagamento:", {ctl("txtEstremi")}},
             {"Tel. casa:", {ctl("txtTelCasa")}},
             {"Tel. ufficio:", {ctl("txtTelUff")}},
             {"Tel. cellulare:", {ctl("txtTelCel")}},
             {"Fax:", {ctl("txtFax")}},
             {"E-mail:", {ctl("txtEmail")}},
             {"Codice fiscale:", {ctl("txtCodFisc")}},
             {"Partita IVA:", {ctl("txtPartitaIva")}},
             {"Carta di credito:", {"N. ", ctl("txtCarta"), "  -  Scadenza: ", ctl("txtScadeCarta")}},
             {"IBAN:", {ctl("txtIban")}},
             {"Patente:", {"Tipo: ", ctl("txtTipoPat"), "  -  N. ", ctl("txtNumPat")}},
             {"Ente di rilascio:", {ctl("txtEnteRil")}},
             {"Data di rilascio:", {ctl("txtDataRil")}},
             {"Data di scadenza:", {ctl("txtDataSca")}},
             {"Conducente supplementare:", {ctl("txtConducente")}},
             {"Questioni in sospeso:", {ctl("txtQuestioni")}},
             {"Note:", {ctl("txtNote")}}},
            QStringLiteral("Cliente.pdf")};
}

// A bare editor with the controls the sheet reads (the sex is a combo).
class CustomerWindow : public QWidget {
public:
    // Creates 27 line edits plus the editable sex combo, 28 controls in all, which is the count
    // the longest-value test asserts after skipping layout fields with no control here.
    CustomerWindow()
    {
        for (const char* name :
             {"txtCliente",    "txtDataNasc",  "txtComuneNasc", "txtProvNasc",   "txtRecapito", "txtIndirizzoRes",
              "txtComuneRes",  "txtProvRes",   "txtEstremi",    "txtTelCasa",    "txtTelUff",   "txtTelCel",
              "txtFax",        "txtEmail",     "txtCodFisc",    "txtPartitaIva", "txtCarta",    "txtScadeCarta",
              "txtIban",       "txtTipoPat",   "txtNumPat",     "txtEnteRil",    "txtDataRil",  "txtDataSca",
              "txtConducente", "txtQuestioni", "txtNote"}) {
            // Parented to the window so findChild can reach it by object name, and so it is
            // deleted along with the window.
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(name));
        }
        auto* sex = new QComboBox(this);
        sex->setObjectName(QStringLiteral("txtSesso"));
        // Editable, so setEditText can hold any text and currentText returns it; clearing the edit
        // text keeps an untouched combo reading as empty, like the line edits.
        sex->setEditable(true);
        sex->setEditText(QString());
    }
    // Line edits are tried before combos; a name that matches neither is ignored without any
    // message.
    void set(const char* name, const QString& text)
    {
        if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name)))
            edit->setText(text);
        else if (auto* combo = findChild<QComboBox*>(QString::fromLatin1(name)))
            combo->setEditText(text);
    }
    // Callers pass only names created in the constructor, because the combo lookup result is
    // dereferenced without a check.
    QString get(const char* name) const
    {
        auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name));
        return edit ? edit->text() : findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
    }
};

// Zero-pads to two digits to match the slot names: nn(3) gives "03" and nn(24) gives "24".
QString nn(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

TEST_F(HarnessTest, AnEmptyRecordFillsCaptionsFixedPartsAndTheFooter)
{
    CustomerWindow window;
    const ui::RecordSheet sheet = customerSheet();
    // With every control empty, each value is just its pair's fixed parts joined together.
    const auto report = ui::fillRecordSheet(sheet.title, ui::readSheet(&window, sheet.pairs));

    EXPECT_EQ(report.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(report.text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    // Only composite pairs keep text when the controls are empty: pairs 3 and 7 keep the single
    // space between commune and province, and 16 and 18 keep their labels. Every other value slot
    // must be empty.
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(report.text(QStringLiteral("titCampo") + nn(n)), sheet.pairs[n - 1].caption);
        QString expected;
        if (n == 3 || n == 7)
            expected = QStringLiteral(" ");
        else if (n == 16)
            expected = QStringLiteral("N.   -  Scadenza: ");
        else if (n == 18)
            expected = QStringLiteral("Tipo:   -  N. ");
        EXPECT_EQ(report.text(QStringLiteral("txtCampo") + nn(n)), expected);
    }
    // Compared as a whole string, so both the footer wording and the format of its stamp are
    // fixed.
    EXPECT_EQ(report.text(QStringLiteral("txtCalce")),
              QStringLiteral("Stampa eseguita in data 07/03/2025 alle ore 10:30:00"));
}

TEST_F(HarnessTest, ValuesAreTheTrimmedControlTextsJoinedWithTheirFixedParts)
{
    CustomerWindow window;
    // Leading spaces and the tab are trimmed away, so value 0 is exactly "Rossi Mario".
    window.set("txtCliente", QStringLiteral("  Rossi Mario\t"));
    // Each control's text is trimmed on its own before joining: "Roma " and " RM" around the fixed
    // " " give "Roma RM", with one space rather than three.
    window.set("txtComuneNasc", QStringLiteral("Roma "));
    window.set("txtProvNasc", QStringLiteral(" RM"));
    // Set through the combo's edit text, showing that readSheet reads combos as well as line
    // edits.
    window.set("txtSesso", QStringLiteral("M"));
    window.set("txtCarta", QStringLiteral("4111 1111 1111 1111"));
    window.set("txtScadeCarta", QStringLiteral("12/27"));
    // Only the licence type is set. The value keeps its trailing fixed part "  -  N. " with
    // nothing after it, because the joined value is not trimmed again.
    window.set("txtTipoPat", QStringLiteral("B"));
    window.set("txtNote", QStringLiteral("<b>cliente abituale</b> & fidato"));
    const auto values = ui::readSheet(&window, customerSheet().pairs);
    ASSERT_EQ(values.size(), 24u);
    EXPECT_EQ(values[0], (ui::SheetValue{QStringLiteral("Cognome e nome:"), QStringLiteral("Rossi Mario")}));
    EXPECT_EQ(values[2].value, QStringLiteral("Roma RM"));
    EXPECT_EQ(values[3].value, QStringLiteral("M"));
    EXPECT_EQ(values[15].value, QStringLiteral("N. 4111 1111 1111 1111  -  Scadenza: 12/27"));
    EXPECT_EQ(values[17].value, QStringLiteral("Tipo: B  -  N. "));

    // Sheet values are plain text: tags print as they are.
    const auto report = ui::fillRecordSheet(QStringLiteral("T"), values);
    // A single run that is not bold means the <b> tags were printed as literal characters, not
    // turned into formatting.
    EXPECT_EQ(report.runs(QStringLiteral("txtCampo24")).size(), 1u);
    EXPECT_FALSE(report.runs(QStringLiteral("txtCampo24"))[0].bold);
}

TEST_F(HarnessTest, APairMayComputeItsValue)
{
    CustomerWindow window;
    window.set("txtCliente", QStringLiteral("rossi"));
    // A part may be a callable that receives the window and returns text, here upper-cased. A ctl
    // part naming a control that does not exist contributes an empty string, so the result is
    // "ROSSI ()".
    const std::vector<ui::SheetPair> pairs{
        {"Cliente:",
         {[](const QWidget* w) { return ui::controlText(w, QStringLiteral("txtCliente")).toUpper(); }, " (",
          ctl("txtNonEsiste"), ")"}}};
    EXPECT_EQ(ui::readSheet(&window, pairs)[0].value, QStringLiteral("ROSSI ()"));
}

TEST_F(HarnessTest, ThePdfSheetIsWrittenAndOfferedForOpening)
{
    CustomerWindow window;
    window.set("txtCliente", QStringLiteral("Bianchi Anna"));
    window.set("txtEmail", QStringLiteral("anna@example.com"));
    // The Pdf ending writes the file named by the sheet and then asks kQuestion. No answer is set
    // up here, and the test expects the file to be opened.
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Pdf);

    const QString path = h.file(QStringLiteral("Cliente.pdf"));
    ASSERT_TRUE(QFileInfo::exists(path));
    const QString text = pdfText(path);
    for (const char* expected : {"SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome:", "Bianchi Anna", "anna@example.com",
                                 "Conducente supplementare:", "Stampa eseguita in data 07/03/2025 alle ore 10:30:00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Confirmation);
    EXPECT_EQ(h.messages.shown[0].text, kQuestion);
    // The path is passed to the opener wrapped in double quotes.
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + path + u'"'});
    EXPECT_EQ(window.get("txtCliente"), QStringLiteral("Bianchi Anna"));  // the editor is untouched
}

TEST_F(HarnessTest, EveryValueIsPrintedWholeAtTheLongestItsFieldHolds)
{
    CustomerWindow window;
    QStringList values;
    // Walks the customer layout's fields, keeping the text fields whose control exists in the
    // window. The control name is a byte view converted as Latin-1, and mid(3) drops its
    // three-letter prefix before the name goes to longestValue.
    for (const storage::Field& f : storage::Layout(storage::TSchedaCliente).fields()) {
        const QString control = QString::fromLatin1(f.control.view().data(), qsizetype(f.control.view().size()));
        if (f.kind != storage::FieldKind::Text || !window.findChild<QWidget*>(control))
            continue;  // the postcode is not on the sheet
        const QString value = testing_support::longestValue(f.capacity, control.mid(3));
        window.set(control.toLatin1().constData(), value);
        values << value;
    }
    // 28 equals the window's 27 line edits plus the combo, so every control on the sheet received
    // a value.
    ASSERT_EQ(values.size(), 28);
    // Answering no leaves the written PDF unopened, ready to be checked against the filled report.
    h.messages.answers = {false};
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Pdf);
    testing_support::expectPrintedWhole(
        ui::fillRecordSheet(customerSheet().title, ui::readSheet(&window, customerSheet().pairs)),
        h.file(QStringLiteral("Cliente.pdf")), values);
}

TEST_F(HarnessTest, TwoExportsOverwriteTheFileWithoutAQuestion)
{
    CustomerWindow window;
    window.set("txtCliente", QStringLiteral("PRIMO"));
    // One false answer for each export, since each export asks its own question.
    h.messages.answers = {false, false};
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Pdf);
    window.set("txtCliente", QStringLiteral("SECONDO"));
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Pdf);

    const QString text = pdfText(h.file(QStringLiteral("Cliente.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("SECONDO")));
    EXPECT_FALSE(text.contains(QStringLiteral("PRIMO")));
    // Each export asks only the open question; no overwrite prompt comes between the two exports.
    EXPECT_EQ(h.messages.texts(), (QStringList{kQuestion, kQuestion}));
}

TEST_F(HarnessTest, AnsweringNoLeavesTheFileWrittenAndUnopened)
{
    CustomerWindow window;
    h.messages.answers = {false};
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Pdf);
    EXPECT_TRUE(QFileInfo::exists(h.file(QStringLiteral("Cliente.pdf"))));
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(HarnessTest, AnUnwritablePdfIsReportedAndNoQuestionAsked)
{
    CustomerWindow window;
    // A directory in the file's place makes the PDF impossible to write.
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Cliente.pdf")));
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Pdf);
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione: ")));
    // The warning shown is exactly the default failure text of PdfExportTexts, and the open
    // question is never reached.
    EXPECT_EQ(h.messages.shown[0].text, ui::PdfExportTexts().failure);
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(HarnessTest, DocumentWindowsAskTheirOwnQuestion)
{
    // An empty value list still produces a report that can be exported.
    const auto report = ui::fillRecordSheet(QStringLiteral("T"), {});
    ui::PdfExportTexts texts;
    texts.question = QStringLiteral("Documento creato. Aprirlo?");
    h.messages.answers = {true};
    // EsportazionePDF reports the outcome: a yes gives Opened and a no gives NotOpened. Both calls
    // ask the custom question, and only the first opens the file.
    EXPECT_EQ(ui::EsportazionePDF(nullptr, report, QStringLiteral("Preventivo.pdf"), texts),
              ui::PdfExportResult::Opened);
    h.messages.answers = {false};
    EXPECT_EQ(ui::EsportazionePDF(nullptr, report, QStringLiteral("Preventivo.pdf"), texts),
              ui::PdfExportResult::NotOpened);
    EXPECT_EQ(h.messages.texts(), (QStringList{texts.question, texts.question}));
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + h.file(QStringLiteral("Preventivo.pdf")) + u'"'});
}

TEST_F(HarnessTest, PrintAndPreviewShowTheSameSheet)
{
    CustomerWindow window;
    window.set("txtCliente", QStringLiteral("Neri Luca"));
    // The Print ending makes one job named "Scheda informativa"; the job keeps a PDF path, so the
    // printed text can be read back.
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Print);
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].name, QStringLiteral("Scheda informativa"));
    const QString text = pdfText(h.printer->jobs[0].pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Neri Luca")));
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));

    bool previewed = false;
    // The preview dialog is matched by its object name "ReportPreview". Previewing must add no
    // print job and show no message.
    h.dialogs.expect(QStringLiteral("ReportPreview"), [&previewed](QDialog&) { previewed = true; });
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Preview);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(HarnessTest, APrinterThatCannotStartIsReported)
{
    CustomerWindow window;
    // The next print job fails to start, so the shared kPrintFailedText is expected as a warning.
    h.printer->failNext = true;
    ui::StampaScheda(&window, customerSheet(), SheetEnding::Print);
    EXPECT_EQ(h.messages.texts(), QStringList{ui::kPrintFailedText});
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
}

}  // namespace
