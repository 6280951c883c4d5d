// The delivery-note editor's own record and its transport block: where every
// value lies in a TSchedaDDT, and how the seven transport labels travel between
// the record, the editor and the transport-data dialog.
#include "documents/delivery_notes/DDT.h"
#include "storage/layouts/DocumentLayout.h"
#include "support/EditorFixture.h"
#include "support/Records.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

using namespace testing_support;

namespace {

// Byte length of one delivery-note record. The last field, Saldata, starts at 4954 and takes 3
// bytes (a length byte and two characters), so 4954 + 3 = 4957. After a first save, a file of
// exactly this size holds one record.
constexpr int kSize = 4957;

// These are the editor labels of the transport block, in record order. Dropping the three-letter
// "mem" prefix gives the record field name, and the browsing test relies on that to look up each
// capacity.
const char* const kTransportLabels[] = {"memVettore",     "memDestinazione", "memCausale", "memAspetto",
                                        "memOraPartenza", "memOraConsegna",  "memPorto"};

// Each test starts with the 2024 delivery-note archive open and with the customer, number and date
// already typed. A save is refused when the customer is missing, so this lets a plain press of
// cmdSalva write a record.
class DeliveryNote : public EditorTest<documents::TfrmDDT> {
protected:
    DeliveryNote() : EditorTest(QStringLiteral("frmDDT"), QStringLiteral("2024.ddt")) {}
    void SetUp() override
    {
        EditorTest::SetUp();
        // If the year cannot be opened, the test stops here, because every later save and browse
        // would have no archive to work on.
        ASSERT_TRUE(documents::openArchiveYear(*editor, u"2024"));
        set("txtCliente", QStringLiteral("Rossi Mario"));
        set("txtNumFatt", QStringLiteral("12/2024"));
        set("txtData", QStringLiteral("05/03/2024"));
    }
    // The short string at `offset`: its length byte, then its text.
    static QByteArray shortString(const QByteArray& text) { return char(text.size()) + text; }
};

// Every field lives in a fixed-size slot. A transport field takes 51 bytes (length plus 50), Porto
// 31, Quant 7, Codice 21, Desc 56, Prezzo and Importo 11, PercSconto 7, Es 3, and each total 11.
// Row n of a column therefore starts at its first offset plus (n - 1) times the slot size, e.g.
// Quant30 at 1157 + 7 × 29.
TEST_F(DeliveryNote, EveryValueLiesAtItsDeliveryNoteOffset)
{
    set("txtIban", QStringLiteral("IT60X0542811101000000123456"));
    set("memVettore", QStringLiteral("Trasporti Veloci"));
    set("memDestinazione", QStringLiteral("Magazzino di Bari"));
    set("memCausale", QStringLiteral("Vendita"));
    set("memAspetto", QStringLiteral("Scatole"));
    set("memOraPartenza", QStringLiteral("Ore 08:00 del 05/03/2024"));
    set("memOraConsegna", QStringLiteral("Ore 17:15 del 06/03/2024"));
    set("memPorto", QStringLiteral("Assegnato"));
    set("txtQuant01", QStringLiteral("2"));
    set("txtCodice01", QStringLiteral("A1"));
    set("txtDesc01", QStringLiteral("Noleggio"));
    set("txtPrezzo01", QStringLiteral("10,00"));
    set("txtPercSconto01", QStringLiteral("10"));
    set("txtQuant30", QStringLiteral("1"));
    set("txtPrezzo30", QStringLiteral("5,00"));
    // Marking row 30 exempt keeps its amount out of the taxable total: its 1 × 5,00 is counted
    // only in TotEsente.
    find<QCheckBox>(editor.get(), QStringLiteral("chkEs30"))->setChecked(true);
    set("txtPercIva", QStringLiteral("22"));
    set("txtNote", QStringLiteral("Fragile"));
    // A checked Saldata is stored as "Sì", with ì as the single Latin-1 byte 0xEC; on a delivery
    // note this box is the delivered flag.
    find<QCheckBox>(editor.get(), QStringLiteral("chkSaldata"))->setChecked(true);
    press("cmdSalva");

    const QByteArray r = bytes();
    ASSERT_EQ(r.size(), kSize);
    // Worked totals: row 1 is 2 × 10,00 less 10% = 18,00, the only taxable amount. 22% of that is
    // 3,96, which gives 21,96 with VAT, and adding the exempt 5,00 gives 26,96.
    const struct {
        int offset;
        QByteArray text;
    } expected[] = {
        {0, "12/2024"},
        {31, "05/03/2024"},
        {385, "Rossi Mario"},
        {769, "IT60X0542811101000000123456"},
        {820, "Trasporti Veloci"},
        {871, "Magazzino di Bari"},
        {922, "Vendita"},
        {973, "Scatole"},
        {1024, "Ore 08:00 del 05/03/2024"},
        {1075, "Ore 17:15 del 06/03/2024"},
        {1126, "Assegnato"},
        {1157, "2"},           // Quant01
        {1157 + 7 * 29, "1"},  // Quant30
        {1367, "A1"},          // Codice01
        {1997, "Noleggio"},    // Desc01
        {3677, "10,00"},       // Prezzo01
        {3677 + 11 * 29, "5,00"},
        {4007, "10"},              // PercSconto01
        {4217, "18,00"},           // Importo01
        {4217 + 11 * 29, "5,00"},  // Importo30
        {4547, "No"},              // Es01
        {4547 + 3 * 29, "S\xec"},  // Es30
        {4637, "18,00"},           // TotImponibile
        {4648, "22"},              // PercIva
        {4659, "3,96"},            // TotImposta
        {4670, "21,96"},           // TotIva
        {4681, "5,00"},            // TotEsente
        {4692, "26,96"},           // TotFattura
        {4703, "Fragile"},         // Note
        {4954, "S\xec"},           // Saldata: delivered
    };
    // Only the length byte and the text are compared; any bytes after the text inside a slot are
    // not checked.
    for (const auto& e : expected)
        EXPECT_EQ(r.mid(e.offset, e.text.size() + 1), shortString(e.text)) << "offset " << e.offset;
}

TEST_F(DeliveryNote, TransportFieldsNeverEnteredAreStoredEmptyAndLongOnesCut)
{
    // This save runs with nothing typed into the transport block.
    press("cmdSalva");
    QByteArray r = bytes();
    ASSERT_EQ(r.size(), kSize);
    // The 337 bytes from 820 cover the whole block, 6 × 51 + 31, up to Quant01 at 1157. All of
    // them being zero shows that an untouched field gets length 0 and no text.
    EXPECT_EQ(r.mid(820, 337), QByteArray(337, '\0'));

    set("memVettore", QString(60, u'V'));
    set("memPorto", QString(40, u'P'));
    press("cmdSalva");
    r = bytes();
    // The file is still one record long after the second save, so the record was overwritten
    // rather than a second one appended.
    ASSERT_EQ(r.size(), kSize);  // rewritten in place
    // 60 characters go in, but only the first 50 are stored, with length byte 50.
    EXPECT_EQ(r.mid(820, 51), shortString(QByteArray(50, 'V')));
    // Porto holds 30 characters, so 40 are cut to 30.
    EXPECT_EQ(r.mid(1126, 31), shortString(QByteArray(30, 'P')));
}

TEST_F(DeliveryNote, BrowsingLoadsTheTransportLabelsAndNewEmptiesThem)
{
    // The two records are written straight into the archive, with each field filled from its name
    // and the tag, as the comparisons below rely on.
    std::vector<storage::Record> notes;
    for (const char* tag : {"d1", "d2"})
        notes.push_back(filledRecord(storage::TSchedaDDT, QString::fromLatin1(tag)));
    appendRecords(fileName(), storage::TSchedaDDT, notes);

    // cmdUltimo moves to the last record, which is the second of the two.
    press("cmdUltimo");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));
    for (const char* label : kTransportLabels) {
        // mid(3) turns "memVettore" into "Vettore", the field name in the layout.
        const QString field = QString::fromLatin1(label).mid(3);
        // The expected text is cut to the field's capacity, the same way the editor shows it.
        const int capacity = storage::TSchedaDDT[field.toLatin1().constData()].capacity;
        EXPECT_EQ(text(label), (field + QStringLiteral(" d2")).left(capacity)) << label;
    }
    // Quant01 holds 6 characters, so "Quant01 d2" is cut to "Quant0". Seeing it here shows the
    // rows are read from their place after the transport block.
    EXPECT_EQ(text("txtQuant01"), QStringLiteral("Quant0"));  // the rows follow the block
    EXPECT_EQ(text("txtNote"), QStringLiteral("Note d2"));

    // Transport data applied in the dialog, then New: nothing of them stays.
    h.dialogs.expect(QStringLiteral("documents::TfrmDatiTrasporto"), [](QDialog& d) {
        find<QLineEdit>(&d, QStringLiteral("txtVettore"))->setText(QStringLiteral("Altro vettore"));
        click(find(&d, QStringLiteral("btnApplica")));
    });
    // The handler registered above runs when the dialog opens, and Applica copies the dialog's
    // fields back onto the editor labels.
    press("cmdDatiTrasporto");
    EXPECT_EQ(text("memVettore"), QStringLiteral("Altro vettore"));
    // New empties all seven labels, including the one the dialog just changed.
    press("cmdNuovo");
    for (const char* label : kTransportLabels)
        EXPECT_EQ(text(label), QString()) << label;
    // With two records in the archive, New proposes number 3.
    EXPECT_EQ(text("txtNumFatt"), QStringLiteral("3"));
}

TEST_F(DeliveryNote, TheTransportDialogOpensOnTheLabelsAndItsChangesAreSaved)
{
    set("memVettore", QStringLiteral("  Rossi Trasporti  "));
    set("memPorto", QStringLiteral("Franco"));
    // This collects what the dialog shows when it opens, before anything in it is edited.
    QStringList shown;
    h.dialogs.expect(QStringLiteral("documents::TfrmDatiTrasporto"), [&shown](QDialog& d) {
        // The dialog is a child of the delivery-note editor window.
        EXPECT_EQ(d.parentWidget(), ui::window(QStringLiteral("frmDDT")));
        d.show();
        for (const char* field : {"txtVettore", "txtDestinazione", "txtPorto"})
            shown << textOf(&d, QString::fromLatin1(field));
        find<QLineEdit>(&d, QStringLiteral("txtDestinazione"))->setText(QStringLiteral(" Bari "));
        find<QComboBox>(&d, QStringLiteral("txtPorto"))->setEditText(QStringLiteral("Assegnato"));
        click(find(&d, QStringLiteral("btnApplica")));
    });
    press("cmdDatiTrasporto");
    // The blanks around the label text are dropped when it is copied into the dialog. Destinazione
    // was never typed, so it opens empty.
    EXPECT_EQ(shown, QStringList({"Rossi Trasporti", "", "Franco"}));
    EXPECT_EQ(text("memVettore"), QStringLiteral("Rossi Trasporti"));
    // " Bari " comes back without its blanks, and the combo's edited text goes to memPorto.
    EXPECT_EQ(text("memDestinazione"), QStringLiteral("Bari"));
    EXPECT_EQ(text("memPorto"), QStringLiteral("Assegnato"));

    press("cmdSalva");
    const QByteArray r = bytes();
    // The Destinazione slot at 871 holds length byte 4 followed by "Bari".
    EXPECT_EQ(r.mid(871, 5), shortString("Bari"));
    // The Porto slot at 1126 holds length byte 9 followed by "Assegnato".
    EXPECT_EQ(r.mid(1126, 10), shortString("Assegnato"));
}

}  // namespace
