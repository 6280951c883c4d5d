/*
 * Checks the RTF export of the contract with driver through the shared extended-contract fixture.
 * The first test fills the editor and runs the export. It then compares against the produced bytes
 * the two questions, the quoted path handed to the opener, the fixed header and footer, the order
 * of the inserted values and a set of text pieces. The second test reads the fragment list the
 * document is built from, taken from an unfilled editor, by one-based fragment number. The last
 * checks that the launcher writes nothing when its caller key names the other contract.
 */
#include "ContractFixture.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/ncc/StampaContrattoNCC.h"
#include "support/EditorFixture.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/Widgets.h"

#include <QFile>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;

namespace {

// The 44 values the document inserts, in the order they appear.
const char* const kInserted[] = {
    "txtNumContratto",  "txtData",       "txtDitta",      "txtCliente",       "txtComuneNasc", "txtProvNasc",
    "txtDataNasc",      "txtSesso",      "txtCodFisc",    "txtComuneRes",     "txtProvRes",    "txtCapRes",
    "txtIndirizzoRes",  "txtRecapito",   "txtVeicolo",    "txtMarca",         "txtTarga",      "txtPosti",
    "txtAlimentazione", "txtColore",     "txtConducente", "txtConducenteSup", "txtAddebito",   "txtKmPrevisti",
    "txtKmParte",       "txtKmRientro",  "txtImpianti",   "txtAssicurazioni", "txtTariffa",    "txtConteggio",
    "txtImporto",       "txtDataInizio", "txtOraInizio",  "txtSedeRit",       "txtDataFine",   "txtSedeRic",
    "txtOraFine",       "txtTotGiorni",  "txtTotale",     "txtEccedenza",     "txtPagamento",  "txtCauzione",
    "txtForo",          "txtPrivacy",
};

// The extended contract with driver: the writer's questions, failures and file
// handling are those of the contract without driver, tested there.
using ExtendedNcc = ExtendedContractTest<WithDriver>;

TEST_F(ExtendedNcc, TheDocumentInsertsTheDriversAndKilometresInOrderOnOneLine)
{
    // The expectations below assume each control holds "Zz" followed by its name without "txt", so
    // txtVeicolo appears in the document as ZzVeicolo.
    fillEveryField();
    exportDocument();
    EXPECT_EQ(
        h.messages.texts(),
        (QStringList{QStringLiteral("Questa procedura esporterà il testo del contratto di Corvesta con conducente "
                                    "in un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
                     QStringLiteral("Il file del contratto N.C.C. è stato creato con successo.\r\n\r\nSi vuole "
                                    "aprire il documento?")}));
    // The opener receives the document path wrapped in double quotes, not the bare path.
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + h.file(QStringLiteral("Contratto_NCC.rtf")) + u'"'});

    const QByteArray rtf = document();
    // With no carriage return and no line feed, the whole RTF is written as a single line.
    EXPECT_FALSE(rtf.contains('\r'));
    EXPECT_FALSE(rtf.contains('\n'));
    // The font table has two entries only; "\f2" is listed among the absent pieces below.
    EXPECT_TRUE(
        rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
                       "Verdana;}{\\f1\\fnil Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}\\viewkind4\\uc1"
                       "\\pard\\qc\\b\\f0\\fs24 CONTRATTO DI NOLEGGIO DI AUTOVEICOLO CON CONDUCENTE\\par \\fs20 "
                       "N. ZzNumContratto del ZzData\\par\\par \\pard\\qj\\b0 Con il presente contratto, la "
                       "ditta di Corvesta \\b ZzDitta\\b0  (denominata di seguito Locatore)\\par"));
    EXPECT_TRUE(rtf.endsWith("\\par FIRMA\\par \\pard\\cf1\\b\\f1\\fs24\\par }"));

    QStringList expected;
    for (const char* control : kInserted)
        expected << QLatin1String(control);
    // kInserted has 44 entries, so a value inserted twice, left out or moved makes the two lists
    // differ.
    EXPECT_EQ(insertedControls(rtf), expected);

    for (const char* piece :
         {"\\par \\pard\\nowidctlpar\\qj    \\bullet  Tipo:\\b  ZzVeicolo\\par \\b0    \\bullet  Marca e modello:",
          "\\b0    \\bullet  Colore:\\b  ZzColore\\par \\pard\\qj\\par \\b0 alle condizioni particolari",
          "tra le parti.\\par\\par \\pard\\qc\\b Art. 1 - Noleggio veicolo con Conducente.\\par \\pard\\qj\\b0 ",
          "Sig. \\b ZzConducenteSup\\b0 .", "\\par \\pard\\qc\\b Art. 10 - Obblighi e responsabilit\\'e0 del Cliente.",
          "Tribunale del Foro di \\b ZzForo\\b0 .\\par\\par Letto, confermato e sottoscritto.\\par\\par IL LOCATORE",
          "gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14.\\par\\par IL CLIENTE"})
        EXPECT_TRUE(rtf.contains(piece)) << piece;
    // Place of signature, notes and the colour or font switching of the
    // contract without driver are not part of it.
    for (const char* absent : {"ZzLuogo", "ZzNote", "\\cf0", "\\f2"})
        EXPECT_FALSE(rtf.contains(absent)) << absent;
    // Every byte below 0x80 means accented letters are written as escapes, as in
    // "responsabilit\'e0" above; ASSERT stops at the first offending index.
    for (qsizetype i = 0; i < rtf.size(); ++i)
        ASSERT_TRUE(static_cast<unsigned char>(rtf[i]) < 0x80) << i;
}

TEST_F(ExtendedNcc, TheDocumentHasItsEightyFiveFragments)
{
    // The editor is not filled here, so every inserted value is empty and shows as "\b \b0".
    const QStringList f = contracts::nccContractFragments(contracts::ContractValues(editor.get()));
    ASSERT_EQ(f.size(), 85);
    const std::pair<int, const char*> fixed[] = {
        {5, "\\par"},
        {18, "\\par \\pard\\qj"},
        {20, "\\par"},
        {21, "\\par \\pard\\qc\\b Art. 1 - Noleggio veicolo con Conducente."},
        {23, "\\par"},
        {24, "\\par \\pard\\qc\\b Art. 2 - Programma di viaggio."},
        {60, "\\par \\pard\\qc\\b Art. 14 - Foro di competenza."},
        {62, "\\par"},
        {63, "\\par Letto, confermato e sottoscritto."},
        {67, "\\par __________________________________________"},
        {77, "\\par \\pard\\qc\\b TRATTAMENTO DEI DATI PERSONALI"},
        {84, "\\par \\pard\\cf1\\b\\f1\\fs24"},
        {85, "\\par }"},
    };
    // Fragment numbers are one-based, hence number - 1; fragment 85 is f[84].
    for (const auto& [number, text] : fixed)
        EXPECT_EQ(f[number - 1], QString::fromUtf8(text)) << number;
    // Articles come in threes: heading at 21 + 3k, body at 22 + 3k and a bare "\par" at 23 + 3k,
    // for k from 0 to 13. So 22, 25, …, 61 are the fourteen article bodies, matching "artt. 1, …,
    // 14" in the first test.
    for (int body = 22; body <= 61; body += 3)
        EXPECT_TRUE(f[body - 1].startsWith(QStringLiteral("\\par \\pard\\qj\\b0 "))) << body;
    // An empty editor: "Sig." followed by the empty bold value.
    EXPECT_TRUE(f[21].contains(QStringLiteral("Sig. \\b \\b0 . Il conducente supplementare")));
    // f[24] is fragment 25, the body of Art. 2, where the kilometre value is empty.
    EXPECT_TRUE(f[24].contains(QStringLiteral("circa km \\b \\b0 ;")));
    // f[77] is fragment 78, the text after the privacy heading at 77.
    EXPECT_TRUE(f[77].contains(QStringLiteral("\\b \\b0")));
}

TEST_F(ExtendedNcc, TheLauncherWritesOnlyForTheKeyWithDriver)
{
    contracts::TfrmStampaContrattoNCC launcher(editor.get());
    // The launcher has a fixed size of 388 by 292.
    EXPECT_EQ(launcher.size(), QSize(388, 292));
    // "contrattinsc" is the key of the contract without driver; with it Stampa leaves the window
    // open, shows no message and writes no file.
    ui::setChiaveChiamante(&launcher, QStringLiteral("contrattinsc"));
    launcher.show();
    click(find(&launcher, QStringLiteral("btnStampa")));
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_FALSE(QFile::exists(h.file(QStringLiteral("Contratto_NCC.rtf"))));
}

}  // namespace
