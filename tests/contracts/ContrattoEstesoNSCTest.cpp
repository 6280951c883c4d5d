/*
 * Checks the RTF export of the contract without driver, from the written bytes and from the
 * fragment list, along with its failure paths. Exports run through the fixture, and a recorded
 * queue of answers decides whether the file is written and whether it is opened. groupsBalanced
 * verifies the brace structure of each result, skipping escaped characters. Further tests cover
 * the escaping of special and accented characters in values and the replacing of an earlier
 * document. They also cover a document path that is a directory, a full disk that must leave the
 * old file intact, and a launcher called with the other contract's key.
 */
#include "ContractFixture.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "contracts/nsc/StampaContrattoNSC.h"
#include "support/EditorFixture.h"
#include "support/FullDisk.h"
#include "support/Harness.h"
#include "support/Records.h"
#include "support/Widgets.h"

#include <QDir>
#include <QLineEdit>

using namespace testing_support;
using platform::MessageKind;

namespace {

// The confirmation question, shown before anything is written; the "\r\n" pairs are part of the
// expected text.
const QString kQuestion = QStringLiteral(
    "Questa procedura esporterà il testo del contratto di Corvesta senza conducente in un documento in formato "
    "RTF.\r\n\r\nSi conferma la creazione del file?");
// The second question, shown only after a successful write; its answer decides whether the opener
// is called.
const QString kDone =
    QStringLiteral("Il file del contratto N.S.C. è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");

// The 48 values the document inserts, in the order they appear.
const char* const kInserted[] = {
    "txtNumContratto", "txtData",       "txtDitta",         "txtCliente",    "txtComuneNasc", "txtProvNasc",
    "txtDataNasc",     "txtSesso",      "txtCodFisc",       "txtComuneRes",  "txtProvRes",    "txtCapRes",
    "txtIndirizzoRes", "txtRecapito",   "txtTipoPat",       "txtNumPat",     "txtEnteRil",    "txtDataRil",
    "txtDataSca",      "txtVeicolo",    "txtMarca",         "txtTarga",      "txtPosti",      "txtAlimentazione",
    "txtColore",       "txtConducente", "txtAssicurazioni", "txtImpianti",   "txtKmParte",    "txtTariffa",
    "txtConteggio",    "txtImporto",    "txtEccedenza",     "txtDataInizio", "txtOraInizio",  "txtSedeRit",
    "txtDataFine",     "txtOraFine",    "txtSedeRic",       "txtTotGiorni",  "txtTotale",     "txtPagamento",
    "txtCauzione",     "txtLivello",    "txtForo",          "txtLuogo",      "txtData",       "txtPrivacy",
};

// True when every group of the RTF text is closed, and only at its end.
bool groupsBalanced(const QByteArray& rtf)
{
    // Walks the bytes once, keeping the current brace depth.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        // A backslash consumes the following byte too, so escaped braces such as "\{" and "\}",
        // and a doubled backslash, never count as group marks.
        if (c == '\\') {
            ++i;  // an escaped character or the first letter of a control word
            continue;
        }
        if (c == '{')
            ++depth;
        // Returning to depth 0 before the last byte means text or a second group follows the outer
        // one; "{a}{b}" fails at index 2.
        if (c == '}' && --depth == 0 && i != rtf.size() - 1)
            return false;
        // A close without a matching open, as in "}{", drives the depth below zero.
        if (depth < 0)
            return false;
    }
    // Groups still open at the end, as in "{a", leave the depth above zero and fail here.
    return depth == 0;
}

using ExtendedNsc = ExtendedContractTest<WithoutDriver>;

TEST_F(ExtendedNsc, TheDocumentInsertsTheEditorsValuesInOrderOnOneLine)
{
    fillEveryField();
    exportDocument();
    EXPECT_EQ(h.messages.texts(), (QStringList{kQuestion, kDone}));
    // Only the first message, the question, is required here to be of confirmation kind.
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + documentPath() + u'"'});

    const QByteArray rtf = document();
    EXPECT_FALSE(rtf.contains('\r'));
    EXPECT_FALSE(rtf.contains('\n'));
    EXPECT_TRUE(groupsBalanced(rtf));
    EXPECT_TRUE(
        rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
                       "Verdana;}{\\f1\\fnil Verdana;}{\\f2\\fnil\\fcharset0 Verdana;}}{\\colortbl "
                       ";\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs24 CONTRATTO DI NOLEGGIO "
                       "DI AUTOVEICOLO SENZA CONDUCENTE\\cf1\\f1\\par \\cf0\\f0\\fs20 N. ZzNumContratto del "
                       "ZzData\\cf1\\f1\\fs16\\par \\fs24 ________________________________________________\\par"
                       "\\par \\pard\\qj\\cf0\\b0\\f0\\fs20 Con il presente contratto, la ditta di Corvesta \\b "
                       "ZzDitta\\b0  (denominata di seguito Locatore)\\cf1\\b\\f1"));
    // Unlike the contract with driver, the footer has no "\fs24" before the final "\par }".
    EXPECT_TRUE(rtf.endsWith("\\par FIRMA\\par \\pard\\cf1\\b\\f1\\par }"));

    QStringList expected;
    for (const char* control : kInserted)
        expected << QLatin1String(control);
    // kInserted lists txtData twice: once after the contract number in the header and once after
    // the place, in "ZzLuogo, ZzData." before the signatures.
    EXPECT_EQ(insertedControls(rtf), expected);

    // Bold values end with "\b0" and the blank that ends the control word.
    for (const char* piece :
         {"\\par \\pard\\qj\\cf0\\b0\\f0\\fs20 al Sig. \\b ZzCliente\\b0  (denominato di seguito "
          "Cliente), nato a \\b ZzComuneNasc\\b0  (\\b ZzProvNasc\\b0 ) il \\b ZzDataNasc\\b0 , sesso:",
          "\\par    \\bullet  Tipo:\\b  ZzVeicolo\\par \\b0    \\bullet  Marca e modello:\\b  ZzMarca"
          "\\par \\lang2057\\b0    \\bullet  Targa:\\b  ZzTarga",
          "\\par \\pard\\qc\\cf0\\f0 Art. 1 - Limiti e modalit\\'e0 di utilizzo del veicolo.\\cf1\\f1"
          "\\par \\pard\\qj\\cf0\\b0\\f0 ",
          "\\par \\pard\\qc\\cf0\\b\\f0 Art. 3 - Propriet\\'e0 del bene locato.\\par \\pard\\qj\\b0 ",
          "\\par \\pard\\qc\\b Art. 16 - Foro di competenza.\\par \\pard\\qj\\b0 ",
          "\\b ZzForo\\b0 .\\par\\par ZzLuogo, ZzData.\\par\\par Letto, confermato e sottoscritto."
          "\\par\\par IL LOCATORE\\par\\par __________________________________________\\par FIRMA",
          "gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.\\par\\par IL CLIENTE",
          "\\par \\pard\\qc\\b TRATTAMENTO DEI DATI PERSONALI\\par \\pard\\qj\\b0 Ai sensi del D.Lgs."})
        EXPECT_TRUE(rtf.contains(piece)) << piece;
    // Return mileage, defects and notes are not part of the document; accented
    // letters of the texts are Windows-1252 escapes.
    for (const char* absent : {"ZzKmRientro", "ZzDifetti", "ZzNote"})
        EXPECT_FALSE(rtf.contains(absent)) << absent;
    // All bytes below 0x80; an accented letter written raw would stop the loop at its index.
    for (qsizetype i = 0; i < rtf.size(); ++i)
        ASSERT_TRUE(static_cast<unsigned char>(rtf[i]) < 0x80) << i;
}

TEST_F(ExtendedNsc, TheDocumentHasItsNinetyFourFragments)
{
    // Filled so that fragment 87 carries ZzPrivacy instead of an empty bold pair.
    fillEveryField();
    const QStringList f = contracts::nscContractFragments(contracts::ContractValues(editor.get()));
    ASSERT_EQ(f.size(), 94);
    const std::pair<int, const char*> fixed[] = {
        {2, "{\\colortbl ;\\red0\\green0\\blue0;}"},
        {5, "\\par \\fs24 ________________________________________________"},
        {9, "\\par \\pard\\qc\\cf0\\f0 CONCEDE IN NOLEGGIO\\cf1\\f1\\fs24"},
        {19, "\\par"},
        {21, "\\par"},
        {22, "\\par \\pard\\qc\\cf0\\f0 Art. 1 - Limiti e modalità di utilizzo del veicolo.\\cf1\\f1"},
        {24, "\\par"},
        {25, "\\par \\pard\\qc\\cf0\\b\\f0 Art. 2 - Stato del veicolo al momento del ritiro."},
        {31, "\\par \\pard\\qc\\b Art. 4 - Furto o sinistro."},
        {67, "\\par \\pard\\qc\\b Art. 16 - Foro di competenza."},
        {69, "\\par"},
        {70, "\\par ZzLuogo, ZzData."},
        {76, "\\par __________________________________________"},
        {86, "\\par \\pard\\qc\\b TRATTAMENTO DEI DATI PERSONALI"},
        {93, "\\par \\pard\\cf1\\b\\f1"},
        {94, "\\par }"},
    };
    // Fragment numbers are one-based; fragment 94 is f[93].
    for (const auto& [number, text] : fixed)
        EXPECT_EQ(f[number - 1], QString::fromUtf8(text)) << number;
    // f[22] is fragment 23, the body of Art. 1; it and the body of Art. 2 at fragment 26 both end
    // by switching to font 2, the third entry of the font table.
    EXPECT_TRUE(f[22].startsWith(QStringLiteral("\\par \\pard\\qj\\cf0\\b0\\f0 ")));
    EXPECT_TRUE(f[22].endsWith(QStringLiteral("\\cf1\\f2")));
    EXPECT_TRUE(f[25].endsWith(QStringLiteral("\\cf1\\f2")));
    // f[19] is fragment 20, the text just before the bare "\par" at 21 and the Art. 1 heading at
    // 22; it ends in bold font 1.
    EXPECT_TRUE(
        f[19].endsWith(QStringLiteral("potranno essere derogate solo con specifico accordo scritto tra le "
                                      "parti.\\cf1\\b\\f1")));
    EXPECT_TRUE(f[86].contains(QStringLiteral("\\b ZzPrivacy\\b0")));
}

// Only two controls are set and the contract is never saved, so the export works from what is on
// screen.
TEST_F(ExtendedNsc, AnEmptyUnsavedContractIsWrittenAndValuesAreEscaped)
{
    set("txtCliente", QStringLiteral("Società {Rossi} & C\\i"));
    set("txtForo", QStringLiteral("Forlì – Cesena"));
    exportDocument();
    const QByteArray rtf = document();
    EXPECT_TRUE(groupsBalanced(rtf));
    // "à" becomes the Windows-1252 escape "\'e0", the braces become "\{" and "\}", the backslash
    // is doubled and "&" passes through unchanged.
    EXPECT_TRUE(rtf.contains("al Sig. \\b Societ\\'e0 \\{Rossi\\} & C\\\\i\\b0  (denominato"));
    // "ì" becomes "\'ec" and the en dash becomes "\'96", keeping every byte ASCII.
    EXPECT_TRUE(rtf.contains("\\b Forl\\'ec \\'96 Cesena\\b0 ."));
    // Empty fields still produce their bold pair, leaving "\b \b0" with nothing between.
    EXPECT_TRUE(rtf.contains(", nato a \\b \\b0  (\\b \\b0 ) il \\b \\b0 , sesso: \\b \\b0 ,"));
    // With no number and no date the header reads "N.  del ", with two blanks.
    EXPECT_TRUE(rtf.contains("\\par \\cf0\\f0\\fs20 N.  del \\cf1\\f1\\fs16"));
    EXPECT_FALSE(QFile::exists(path()));  // nothing was saved
}

TEST_F(ExtendedNsc, WritingAgainReplacesTheDocumentAndNoLeavesItAsItWas)
{
    set("txtCliente", QStringLiteral("Primo"));
    exportDocument();
    set("txtCliente", QStringLiteral("Secondo"));
    exportDocument();
    EXPECT_TRUE(document().contains("\\b Secondo\\b0"));
    EXPECT_FALSE(document().contains("Primo"));
    // A single "{\rtf1" shows the second export rewrote the file instead of appending to it.
    EXPECT_EQ(document().count("{\\rtf1"), 1);

    // No to the first question writes nothing; No to the second does not open.
    const QByteArray before = document();
    set("txtCliente", QStringLiteral("Terzo"));
    // Clearing both recorders makes the next checks see only the following export.
    h.messages.clear();
    h.opener.opened.clear();
    // The answers are consumed in order. A single false refuses the first question, so only that
    // question is asked and the file stays byte for byte as before.
    h.messages.answers = {false};
    exportDocument();
    EXPECT_EQ(h.messages.texts(), QStringList{kQuestion});
    EXPECT_EQ(document(), before);
    // Yes to writing and no to opening: the new text is written, but the opener list stays empty.
    h.messages.answers = {true, false};
    exportDocument();
    EXPECT_TRUE(document().contains("\\b Terzo\\b0"));
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(ExtendedNsc, ADocumentThatCannotBeWrittenIsReported)
{
    // A directory at the document path makes the write fail after the first question has been
    // accepted.
    ASSERT_TRUE(QDir().mkpath(documentPath()));
    exportDocument();
    // Two messages, the question and the failure notice; the second is of plain kind, and nothing
    // is opened.
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(h.messages.shown[1].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[1].text,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il "
                             "documento non sia già aperto."));
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(ExtendedNsc, ADocumentOnAFullDiskIsReportedAndThePreviousOneKept)
{
    FullDisk disk;
    disk.writeFile(QStringLiteral("Contratto_NSC.rtf"), "{\\rtf1 precedente}");
    set("txtCliente", QStringLiteral("Rossi"));
    // When the disk cannot be filled on this system, the test is skipped instead of failing.
    if (!disk.fill())
        GTEST_SKIP() << "no write fault can be produced here";
    exportDocument();
    // Space is released before the checks read the disk back.
    disk.free();
    EXPECT_EQ(h.messages.texts(),
              (QStringList{kQuestion, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                     "Accertarsi che il documento non sia già aperto.")}));
    // The earlier document keeps its content and no other file is left in the directory, so a
    // failed write neither truncates the old file nor leaves a partial copy.
    EXPECT_EQ(disk.readFile(QStringLiteral("Contratto_NSC.rtf")), QByteArray("{\\rtf1 precedente}"));
    EXPECT_EQ(disk.files(), QStringList{QStringLiteral("Contratto_NSC.rtf")});
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(ExtendedNsc, TheLauncherWritesOnlyForTheContractKey)
{
    contracts::TfrmStampaContrattoNSC launcher(editor.get());
    // The launcher is fixed in size and centred on its owner.
    EXPECT_EQ(ui::frameOf(&launcher), ui::Frame::FixedCentredOwner);
    EXPECT_EQ(launcher.size(), QSize(388, 292));
    // "contrattincc" is the other contract's key; with it Stampa keeps the window open, shows
    // nothing and writes no file.
    ui::setChiaveChiamante(&launcher, QStringLiteral("contrattincc"));
    launcher.show();
    click(find(&launcher, QStringLiteral("btnStampa")));
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_FALSE(QFile::exists(documentPath()));
}

}  // namespace
