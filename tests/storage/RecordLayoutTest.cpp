/*
 * Checks that record layouts put each field at the offset a register expects: every field takes
 * one length byte plus its capacity, laid end to end. The table kCustomer holds the expected
 * customer layout, which is compared field by field. Lookups by field name or control name return
 * an index or -1, while requireIndex and field throw on unknown names or indexes. A second layout,
 * built with LayoutBuilder from header fields, seven columns of 30 rows and closing totals, checks
 * that rows stored column by column land where they are declared, both at compile time and at run
 * time.
 */
#include "storage/RecordLayout.h"
#include "storage/layouts/CustomerLayout.h"

#include <gtest/gtest.h>

#include <QString>

#include <stdexcept>

using namespace storage;

namespace {

// One field as the test expects it: its name, the offset of its length byte, how many characters
// it holds, and the name of the form control tied to it.
struct Expected {
    const char* name;
    int offset;
    int capacity;
    const char* control;
};

// The customer record as the register documents it.
constexpr Expected kCustomer[] = {
    {"Cliente", 0, 50, "txtCliente"},
    {"DataNasc", 51, 30, "txtDataNasc"},
    {"ComuneNasc", 82, 50, "txtComuneNasc"},
    {"ProvNasc", 133, 2, "txtProvNasc"},
    {"Sesso", 136, 1, "txtSesso"},
    {"Recapito", 138, 50, "txtRecapito"},
    {"IndirizzoRes", 189, 50, "txtIndirizzoRes"},
    {"ProvRes", 240, 2, "txtProvRes"},
    {"ComuneRes", 243, 50, "txtComuneRes"},
    {"CapRes", 294, 5, "txtCapRes"},
    {"Estremi", 300, 250, "txtEstremi"},
    {"TelCasa", 551, 30, "txtTelCasa"},
    {"TelUff", 582, 30, "txtTelUff"},
    {"TelCel", 613, 30, "txtTelCel"},
    {"Fax", 644, 30, "txtFax"},
    {"Email", 675, 50, "txtEmail"},
    {"CodFisc", 726, 16, "txtCodFisc"},
    {"Carta", 743, 30, "txtCarta"},
    {"ScadeCarta", 774, 30, "txtScadeCarta"},
    {"PartitaIva", 805, 11, "txtPartitaIva"},
    {"Iban", 817, 27, "txtIban"},
    {"TipoPat", 845, 30, "txtTipoPat"},
    {"NumPat", 876, 50, "txtNumPat"},
    {"EnteRil", 927, 50, "txtEnteRil"},
    {"DataRil", 978, 30, "txtDataRil"},
    {"DataSca", 1009, 30, "txtDataSca"},
    {"Conducente", 1040, 250, "txtConducente"},
    {"Questioni", 1291, 250, "txtQuestioni"},
    {"Note", 1542, 250, "txtNote"},
    {"Ricontatta", 1793, 2, "chkRicontatta"},
    {"File01", 1796, 250, "lblFile01"},
    {"File02", 2047, 250, "lblFile02"},
    {"File03", 2298, 250, "lblFile03"},
    {"Desc01", 2549, 250, "lblDesc01"},
    {"Desc02", 2800, 250, "lblDesc02"},
    {"Desc03", 3051, 250, "lblDesc03"},
};

}  // namespace

TEST(RecordLayout, CustomerRecordFieldsOffsetsAndControls)
{
    const Layout layout = TSchedaCliente;
    EXPECT_EQ(layout.name(), "TSchedaCliente");
    // Each field takes its capacity plus one length byte: Cliente spans 0..50, so DataNasc starts
    // at 51, and the last field, Desc03, starts at 3051 and ends at 3051+1+250 = 3302.
    EXPECT_EQ(layout.size(), 3302);
    // ASSERT stops the test if the count differs, so the loop never indexes past the 36 entries of
    // kCustomer.
    ASSERT_EQ(layout.fieldCount(), 36);
    for (int i = 0; i < 36; ++i) {
        const Field& f = layout.field(i);
        EXPECT_EQ(f.name.view(), kCustomer[i].name);
        EXPECT_EQ(f.offset, kCustomer[i].offset) << kCustomer[i].name;
        EXPECT_EQ(f.capacity, kCustomer[i].capacity) << kCustomer[i].name;
        EXPECT_EQ(f.control.view(), kCustomer[i].control);
        // Index 29, Ricontatta, is the only flag; with capacity 2 it takes 3 bytes, so the next
        // field starts at 1793+3 = 1796.
        EXPECT_EQ(f.kind, i == 29 ? FieldKind::Flag : FieldKind::Text) << kCustomer[i].name;
    }
    // The last field ends exactly at the record size, so no bytes follow it.
    EXPECT_EQ(layout.field(35).end(), 3302);
}

TEST(RecordLayout, LookUpByNameAndByControl)
{
    const Layout layout = TSchedaCliente;
    // indexOf accepts UTF-16 literals, narrow literals and QString alike; Email is the sixteenth
    // entry, so its index is 15.
    EXPECT_EQ(layout.indexOf(u"Email"), 15);
    EXPECT_EQ(layout.indexOf("Email"), 15);
    EXPECT_EQ(layout.indexOf(QStringLiteral("Desc03")), 35);
    EXPECT_EQ(layout.indexOf(u"email"), -1);  // names are exact
    EXPECT_EQ(layout.indexOf(u"Nessuno"), -1);
    // Controls are looked up by their own names, which carry a prefix such as chk or lbl that
    // field names lack.
    EXPECT_EQ(layout.indexOfControl(u"chkRicontatta"), 29);
    EXPECT_EQ(layout.indexOfControl(u"lblFile02"), 31);
    EXPECT_EQ(layout.indexOfControl(u"txtNessuno"), -1);
    // Both lookups are constexpr, so a wrong name or capacity here fails the build rather than the
    // run.
    static_assert(TSchedaCliente.indexOf("Ricontatta") == 29);
    static_assert(TSchedaCliente["CapRes"].capacity == 5);
}

TEST(RecordLayout, UnknownNamesAndIndexesAreProgrammingErrors)
{
    const Layout layout = TSchedaCliente;
    // requireIndex turns an unknown name into std::invalid_argument instead of -1, and field()
    // checks both ends of the range 0..35.
    EXPECT_THROW(layout.requireIndex(u"Nessuno"), std::invalid_argument);
    EXPECT_THROW(layout.field(36), std::out_of_range);
    EXPECT_THROW(layout.field(-1), std::out_of_range);
}

namespace {

// The commercial document record, written the way a register with thirty rows stored
// column by column declares its table: header fields, then one addColumn per column.
constexpr std::array<FieldDesign, 246> documentFields()
{
    // The builder is sized to exactly 246 designs: 28 header fields, 7 columns of 30 rows, and 8
    // closing fields.
    LayoutBuilder<246> b;
    b.add(textField("NumFatt", 30, "txtNumFatt")).add(textField("Data", 20, "txtData"));
    b.add(textField("Ditta", 50, "txtDitta")).add(textField("ViaDitta", 50, "txtViaDitta"));
    b.add(textField("CapDitta", 12, "txtCapDitta")).add(textField("CittaDitta", 50, "txtCittaDitta"));
    b.add(textField("ProvDitta", 2, "txtProvDitta")).add(textField("IvaDitta", 30, "txtIvaDitta"));
    b.add(textField("CodFiscDitta", 30, "txtCodFiscDitta")).add(textField("Libero01", 50, "txtLibero01"));
    b.add(textField("Libero02", 50, "txtLibero02")).add(textField("Cliente", 50, "txtCliente"));
    b.add(textField("ViaCliente", 50, "txtViaCliente")).add(textField("CapCliente", 12, "txtCapCliente"));
    b.add(textField("CittaCliente", 50, "txtCittaCliente")).add(textField("ProvCliente", 2, "txtProvCliente"));
    b.add(textField("IvaCliente", 30, "txtIvaCliente")).add(textField("CodFiscCliente", 30, "txtCodFiscCliente"));
    b.add(textField("Riferimenti", 50, "txtRiferimenti")).add(textField("Pagamento", 50, "txtPagamento"));
    b.add(textField("Banca", 50, "txtBanca")).add(textField("Iban", 50, "txtIban"));
    b.add(textField("Veicolo", 50, "memVeicolo")).add(textField("Marca", 50, "memMarca"));
    b.add(textField("Colore", 50, "memColore")).add(textField("Immatricolazione", 30, "memImmatricolazione"));
    b.add(textField("Alimentazione", 50, "memAlimentazione")).add(textField("Targa", 30, "memTarga"));
    // Each addColumn adds 30 fields named base plus a two-digit row, Quant01..Quant30, with
    // controls named prefix plus that name. Quant01 lands at 1086, the sum of the 28 header
    // capacities plus one byte for each.
    b.addColumn("Quant", 6, FieldKind::Text, "txt", 30);
    b.addColumn("Codice", 20, FieldKind::Text, "txt", 30);
    b.addColumn("Desc", 55, FieldKind::Text, "txt", 30);
    b.addColumn("Prezzo", 10, FieldKind::Text, "txt", 30);
    b.addColumn("PercSconto", 6, FieldKind::Text, "txt", 30);
    b.addColumn("Importo", 10, FieldKind::Text, "txt", 30);
    // Es fields are flags of capacity 2 under chk controls, 3 bytes a row, so Es30 is at 4476+29*3
    // = 4563.
    b.addColumn("Es", 2, FieldKind::Flag, "chk", 30);
    b.add(textField("TotImponibile", 10, "txtTotImponibile")).add(textField("PercIva", 10, "txtPercIva"));
    b.add(textField("TotImposta", 10, "txtTotImposta")).add(textField("TotIva", 10, "txtTotIva"));
    b.add(textField("TotEsente", 10, "txtTotEsente")).add(textField("TotFattura", 10, "txtTotFattura"));
    // Saldata sits at 4883 and the record ends at 4886, so flagField takes the same 3 bytes as the
    // Es flags.
    b.add(textField("Note", 250, "txtNote")).add(flagField("Saldata", "chkSaldata"));
    return b.designs();
}

// makeLayout runs at compile time, so the static_asserts below check offsets before any test runs.
constexpr auto kDocument = makeLayout("TSchedaDocumento", documentFields());
static_assert(kDocument.size == 4886);
// Quant07 is row 7 of a column of 7-byte fields: 1086+6*7 = 1128.
static_assert(kDocument["Quant07"].offset == 1128);
static_assert(kDocument["Es30"].offset == 4563);

}  // namespace

TEST(RecordLayout, RowsStoredColumnByColumnCanBeDeclared)
{
    const Layout layout = kDocument;
    EXPECT_EQ(layout.size(), 4886);
    EXPECT_EQ(layout.fieldCount(), 246);
    const char* columns[] = {"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo", "Es"};
    // Row 1 of each column follows row 30 of the previous column: Codice01 = 1086+30*7 = 1296, and
    // Desc01 = 1296+30*21 = 1926.
    const int row1[] = {1086, 1296, 1926, 3606, 3936, 4146, 4476};
    const int row7[] = {1128, 1422, 2262, 3672, 3978, 4212, 4494};
    // Row 30 is row 1 plus 29 times capacity plus one, so Desc30 = 1926+29*56 = 3550.
    const int row30[] = {1289, 1905, 3550, 3925, 4139, 4465, 4563};
    for (int c = 0; c < 7; ++c) {
        const QString base = QString::fromLatin1(columns[c]);
        EXPECT_EQ(layout.field(layout.requireIndex(base + QStringLiteral("01"))).offset, row1[c]) << columns[c];
        EXPECT_EQ(layout.field(layout.requireIndex(base + QStringLiteral("07"))).offset, row7[c]) << columns[c];
        EXPECT_EQ(layout.field(layout.requireIndex(base + QStringLiteral("30"))).offset, row30[c]) << columns[c];
    }
    // The totals start right after the three bytes of Es30: 4563+3 = 4566.
    EXPECT_EQ(layout.field(layout.requireIndex(u"TotImponibile")).offset, 4566);
    EXPECT_EQ(layout.field(layout.requireIndex(u"Saldata")).offset, 4883);
    // A control name maps to the same index as its field, row suffix included.
    EXPECT_EQ(layout.indexOfControl(u"chkEs12"), layout.indexOf(u"Es12"));
    EXPECT_EQ(layout.indexOfControl(u"txtImporto30"), layout.indexOf(u"Importo30"));
    EXPECT_EQ(layout.field(layout.indexOf(u"Es01")).kind, FieldKind::Flag);
}
