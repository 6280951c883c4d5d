// The document editor bound to another kind by its table row: the delivery-note
// row (transport block, its own record, archive, numbering, keys and texts),
// with windows and commands of the test's own.
#include "app/Settings.h"
#include "documents/delivery_notes/DDT.h"
#include "documents/editor/DocumentEditor.h"
#include "registers/rates/TrovaTariffa.h"
#include "storage/IniFile.h"
#include "support/EditorFixture.h"
#include "support/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFile>
#include <QLabel>

using namespace testing_support;

namespace {

// Logs what the kind's windows and commands were asked to do, in call order.
struct Opened {
    QStringList windows;
    // The total as shown in the editor at the moment the print window was requested.
    QString totalWhenPrinted;
};

// Shared by every Opener and every test, which is why SetUp resets it before each test.
Opened opened;

// Builds an Opener that appends `window` to the log. For "print" it also reads the editor's total
// at that moment.
documents::Opener recording(const char* window)
{
    // Only the pointer is captured, so `window` must outlive the Opener; here every name is a
    // string literal.
    return [window](documents::DocumentEditor& editor) {
        opened.windows << QLatin1String(window);
        if (QLatin1String(window) == QLatin1String("print"))
            opened.totalWhenPrinted = ui::controlText(&editor, QStringLiteral("txtTotFattura"));
    };
}

// The delivery-note row, given every window it could open and a command of its
// own.
const documents::DocumentKind& deliveryNoteRow()
{
    // Built once, on the first call, from the real delivery-note kind. Only windows and commands
    // are swapped, so archive, numbering, keys and texts stay the kind's own.
    static const documents::DocumentKind kind = [] {
        documents::DocumentKind k = documents::deliveryNoteKind();
        // Pressing cmdTrova through cmdDatiTrasporto logs these names in this same order.
        k.windows = {recording("search"),  recording("pending"), recording("export"),   recording("print"),
                     recording("preview"), recording("pdf"),     recording("transport")};
        // Adds one extra command, given as name, caption, picture, hint and the opener it runs.
        k.commands = {{QStringLiteral("cmdImporta"), QStringLiteral("Importa"), ui::Picture::Open,
                       QStringLiteral("Importa dati da preventivo."), recording("import")}};
        return k;
    }();
    return kind;
}

class DeliveryNoteRow : public documents::DocumentEditor {
public:
    // The default constructor binds the editor to the test row, so EditorTest can build it from
    // the type alone.
    DeliveryNoteRow() : documents::DocumentEditor(deliveryNoteRow()) {}
};

class DocumentKindRow : public EditorTest<DeliveryNoteRow> {
protected:
    DocumentKindRow() : EditorTest(QStringLiteral("frmDDT"), QStringLiteral("2024.ddt")) {}
    void SetUp() override
    {
        // Cleared before the editor is built, so nothing logged by an earlier test remains.
        opened = {};
        EditorTest::SetUp();
        ASSERT_TRUE(documents::openArchiveYear(*editor, u"2024"));
    }
};

TEST_F(DocumentKindRow, TheRowGivesArchiveTextsAndBlock)
{
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmDDT"));
    EXPECT_EQ(text("lblFile"), h.file(QStringLiteral("2024.ddt")));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio Documenti di Trasporto anno 2024"));
    EXPECT_EQ(text("titNumFatt"), QStringLiteral("DDT n."));
    EXPECT_EQ(text("titTotFattura"), QStringLiteral("TOTALE DDT:"));
    EXPECT_EQ(find<QCheckBox>(editor.get(), QStringLiteral("chkSaldata"))->text(), QStringLiteral("Consegnato"));
    // The block labels are exactly the seven transport labels, in record order.
    EXPECT_EQ(editor->blockLabels(), QStringList({"memVettore", "memDestinazione", "memCausale", "memAspetto",
                                                  "memOraPartenza", "memOraConsegna", "memPorto"}));
    EXPECT_NE(editor->findChild<QWidget*>(QStringLiteral("cmdDatiTrasporto")), nullptr);
    // The commands of other kinds' blocks are not created.
    EXPECT_EQ(editor->findChild<QWidget*>(QStringLiteral("cmdDatiComputer")), nullptr);
    EXPECT_EQ(editor->findChild<QWidget*>(QStringLiteral("cmdAntVeicolo")), nullptr);
}

TEST_F(DocumentKindRow, NewAndSaveUseTheKindsNumberingAndRecord)
{
    {
        // The settings file is written and released inside its own scope, before New reads it.
        storage::IniFile settings(app::settingsPath());
        settings.setValue(u"Numerazione Documenti di Trasporto", u"Inizio", u"100");
        // The quote start of 7 is set as well, so getting 100 shows New reads the delivery-note
        // section.
        settings.setValue(u"Numerazione Preventivi", u"Inizio", u"7");
        ASSERT_TRUE(settings.release());
    }
    press("cmdNuovo");
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("100"));

    press("cmdSalva");
    // Without a customer, the save is refused with this message.
    EXPECT_EQ(h.messages.texts().last(),
              QStringLiteral(
                  "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente."));
    set("txtCliente", QStringLiteral("Rossi"));
    set("txtNumFatt", QString());
    press("cmdSalva");
    // With a customer but no number, the kind's own missing-number text is shown.
    EXPECT_EQ(h.messages.texts().last(), deliveryNoteRow().numberMissing);
    set("txtNumFatt", QStringLiteral("100"));
    set("memVettore", QStringLiteral("Trasporti Veloci"));
    set("memPorto", QStringLiteral("Franco"));
    set("txtQuant01", QStringLiteral("2"));
    set("txtPrezzo01", QStringLiteral("10"));
    set("txtPercIva", QStringLiteral("22"));
    find<QCheckBox>(editor.get(), QStringLiteral("chkSaldata"))->setChecked(true);
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    const QByteArray r = bytes();
    ASSERT_EQ(r.size(), 4957);
    // 0x10 is 16, the length of "Trasporti Veloci".
    EXPECT_EQ(r.mid(820, 17), QByteArray("\x10Trasporti Veloci"));
    EXPECT_EQ(r.mid(1126, 7), QByteArray("\x06"
                                         "Franco"));
    EXPECT_EQ(r.mid(1157, 2), QByteArray("\x01"
                                         "2"));
    // Importo01 = 2 × 10 = 20,00.
    EXPECT_EQ(r.mid(4217, 6), QByteArray("\x05"
                                         "20,00"));
    // TotFattura = 20,00 plus 22% (4,40) = 24,40.
    EXPECT_EQ(r.mid(4692, 6), QByteArray("\x05"
                                         "24,40"));
    // Saldata holds length byte 2 and then "Sì".
    EXPECT_EQ(r.mid(4954, 3), QByteArray("\x02S\xec"));

    press("cmdNuovo");
    // With 100 saved, New proposes 101.
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("101"));
    EXPECT_EQ(text("memVettore"), QString());
    // Going back to the first record reloads the saved transport block.
    press("cmdPrimo");
    EXPECT_EQ(text("memVettore"), QStringLiteral("Trasporti Veloci"));
    EXPECT_EQ(text("memPorto"), QStringLiteral("Franco"));
}

TEST_F(DocumentKindRow, CommandsOpenTheKindsWindowsAndItsOwnCommands)
{
    set("txtQuant01", QStringLiteral("1"));
    set("txtPrezzo01", QStringLiteral("10"));
    for (const char* command : {"cmdTrova", "cmdSospese", "cmdEsporta", "cmdStampa", "cmdAnteprima", "cmdPDF",
                                "cmdDatiTrasporto", "cmdImporta"})
        press(command);
    EXPECT_EQ(opened.windows,
              QStringList({"search", "pending", "export", "print", "preview", "pdf", "transport", "import"}));
    // 1 × 10 = 10,00 is already shown by the time the print opener runs.
    EXPECT_EQ(opened.totalWhenPrinted, QStringLiteral("10,00"));  // computed before printing

    // The kind's command stands before Guida in the command column.
    auto* column = find(editor.get(), QStringLiteral("panComandi"));
    auto* layout = qobject_cast<QBoxLayout*>(column->layout());
    // cmdImporta sits directly before cmdGuida in the layout.
    EXPECT_EQ(layout->indexOf(find(editor.get(), QStringLiteral("cmdImporta"))) + 1,
              layout->indexOf(find(editor.get(), QStringLiteral("cmdGuida"))));
    EXPECT_EQ(text("cmdSospese"), QStringLiteral("Da consegnare"));

    QString key;
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaTariffa"),
                     [&key](QDialog& d) { key = ui::ChiaveChiamante(&d); });
    // Page 4 of rows holds the button for row 17.
    editor->pageArrowClick(4);
    press("impMag17");
    // The rate search gets a caller key built from the kind and the row number, 17.
    EXPECT_EQ(key, QStringLiteral("ddt_art_17"));
}

}  // namespace
