/*
 * Checks how text is escaped for RTF, how an RTF document is written from fragments, and the
 * launcher dialog that runs a writer only for its own caller key. rtfText escapes RTF's special
 * characters and every non-ASCII character, while rtfBytes keeps control words and escapes only
 * the accented letters. EsportazioneRTF asks before building, builds the fragments only after a
 * yes, writes them joined together, then asks whether to open the result.
 */
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/RtfLauncher.h"
#include "ui/RtfWriter.h"

#include <QDir>
#include <QLabel>

using namespace testing_support;

namespace {

TEST(RtfText, EscapesWhatRtfGivesAMeaningAndWhatIsNotAscii)
{
    const struct {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"Rossi Mario", "Rossi Mario"},
        {"C:\\Dati\\{prova}", "C:\\\\Dati\\\\\\{prova\\}"},
        {"Città, Forlì, perché", "Citt\\'e0, Forl\\'ec, perch\\'e9"},
        {"€ 12,50", "\\'80 12,50"},
        {"È", "\\'c8"},
        {"\u2603", "\\u9731?"},
        {"\u4E2D", "\\u20013?"},
        {"\uFB01", "\\u-1279?"},
        {"\U0001F600", "\\u-10179?\\u-8704?"},
        {"a\tb", "a\\u9?b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::rtfText(QString::fromUtf8(c.text)), QString::fromLatin1(c.rtf));
    }
}

TEST(RtfText, SourceKeepsControlWordsAndEscapesTheAccentedLetters)
{
    // Backslashes and braces pass through unchanged, because this input already holds RTF control
    // words and groups; only the accented letter is escaped.
    EXPECT_EQ(ui::rtfBytes(QString::fromUtf8("\\par \\pard\\qc\\b Art. 6 - Reperibilità {del} Cliente.")),
              QByteArray("\\par \\pard\\qc\\b Art. 6 - Reperibilit\\'e0 {del} Cliente."));
    EXPECT_EQ(ui::rtfBytes(QString::fromUtf8("àèéìòù")), QByteArray("\\'e0\\'e8\\'e9\\'ec\\'f2\\'f9"));
}

class RtfWriter : public HarnessTest {
protected:
    // The file name, then the question asked before writing and the question asked before opening,
    // in that order.
    ui::RtfDocument document{QStringLiteral("Prova.rtf"), QStringLiteral("Creare?"), QStringLiteral("Aprire?")};
    QWidget parent;
    // Counts builder calls, so the tests can show that fragments are never built after a no.
    int built = 0;

    ui::DocumentResult write(const QStringList& fragments)
    {
        return ui::EsportazioneRTF(&parent, document, [&] {
            ++built;
            return fragments;
        });
    }
};

TEST_F(RtfWriter, WritesTheFragmentsAsOneLineAndOffersToOpenTheDocument)
{
    EXPECT_EQ(write({QStringLiteral("{\\rtf1 "),
                     QStringLiteral("\\b ") + ui::rtfText(QStringLiteral("Sì")) + QStringLiteral("\\b0"),
                     QStringLiteral("\\par }")}),
              ui::DocumentResult::Opened);
    // Fragments are concatenated with nothing between them and no trailing line break.
    EXPECT_EQ(h.readFile(QStringLiteral("Prova.rtf")), QByteArray("{\\rtf1 \\b S\\'ec\\b0\\par }"));
    EXPECT_EQ(h.messages.texts(), (QStringList{"Creare?", "Aprire?"}));
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Confirmation);
    EXPECT_EQ(h.messages.shown[1].kind, platform::MessageKind::Confirmation);
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + h.file(QStringLiteral("Prova.rtf")) + u'"'});
}

TEST_F(RtfWriter, NoToTheFirstQuestionWritesNothingNoToTheSecondLeavesTheDocumentUnopened)
{
    h.writeFile(QStringLiteral("Prova.rtf"), "prima");
    // Refusing the first question skips the builder entirely, so the existing file keeps its
    // content.
    h.messages.answers = {false};
    EXPECT_EQ(write({QStringLiteral("{\\rtf1 }")}), ui::DocumentResult::Cancelled);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(h.readFile(QStringLiteral("Prova.rtf")), QByteArray("prima"));
    EXPECT_EQ(h.messages.texts(), QStringList{"Creare?"});

    h.messages.answers = {true, false};
    EXPECT_EQ(write({QStringLiteral("{\\rtf1 }")}), ui::DocumentResult::NotOpened);
    EXPECT_EQ(h.readFile(QStringLiteral("Prova.rtf")), QByteArray("{\\rtf1 }"));
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

TEST_F(RtfWriter, AFileThatCannotBeWrittenIsReportedAndNothingIsOffered)
{
    // A directory in the file's place makes the write fail after the first question has been
    // answered yes.
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Prova.rtf")));
    EXPECT_EQ(write({QStringLiteral("{\\rtf1 }")}), ui::DocumentResult::Failed);
    ASSERT_EQ(h.messages.shown.size(), 2u);
    // The failure is a Plain message, not a warning, and comes second, after the create question.
    EXPECT_EQ(h.messages.shown[1].kind, platform::MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[1].text, ui::kRtfFailed);
    EXPECT_TRUE(h.opener.opened.isEmpty());
}

class Launcher : public HarnessTest {
protected:
    QWidget owner;
    int runs = 0;
    // Built with its title, its own caller key "multe" and a writer callback that must receive a
    // non-null parent widget.
    ui::RtfLauncher launcher{
        &owner, {QStringLiteral("Esporta e stampa documento"), QStringLiteral("multe"), [this](QWidget* over) {
                     EXPECT_NE(over, nullptr);
                     ++runs;
                 }}};
};

TEST_F(Launcher, RunsTheWriterForItsOwnKeyOnlyAndThenCloses)
{
    EXPECT_EQ(launcher.windowTitle(), QStringLiteral("Esporta e stampa documento"));
    EXPECT_EQ(launcher.size(), QSize(388, 292));
    EXPECT_EQ(ui::frameOf(&launcher), ui::Frame::FixedCentredOwner);
    EXPECT_EQ(textOf(&launcher, QStringLiteral("lblInfo02")), QStringLiteral("Fare clic sul pulsante in calce"));
    EXPECT_EQ(textOf(&launcher, QStringLiteral("lblInfo06")), QStringLiteral("procedere alla stampa su carta."));

    // A key that differs in case, has an extra dot or is empty does not run the writer, and the
    // launcher stays open.
    for (const char* key : {"Multe", "multe.", ""}) {
        ui::setChiaveChiamante(&launcher, QString::fromLatin1(key));
        launcher.show();
        click(find(&launcher, QStringLiteral("btnStampa")));
        EXPECT_EQ(runs, 0) << key;
        EXPECT_TRUE(launcher.isVisible()) << key;
    }
    // The key is read from the lblMemory label, so writing that label directly also works; the
    // padded "  multe " matches once trimmed, the writer runs once and the launcher hides.
    ui::setControlText(&launcher, QStringLiteral("lblMemory"), QStringLiteral("  multe "));
    click(find(&launcher, QStringLiteral("btnStampa")));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(launcher.isVisible());

    launcher.show();
    // Cancelling hides the launcher without running the writer.
    click(find(&launcher, QStringLiteral("btnAnnulla")));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(launcher.isVisible());
}

}  // namespace
