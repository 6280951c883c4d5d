/*
 * Covers the help window TfrmGuida, the help topics, and the PDF manual that the window opens.
 * GuidaContestuale shows a topic's title and text in a new modal window. helpParagraphs splits a
 * text at its blank lines. ensureManual writes Guida.pdf from the help topics only when no file is
 * present, and both manual links then hand the quoted path to the opener stub. The harness records
 * opened paths, shown messages and intercepted dialogs, so each test checks those records after
 * driving the widgets.
 */
#include "AppTesting.h"
#include "app/Guida.h"
#include "app/Manual.h"
#include "app/Product.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

using namespace testing_support;
using namespace app_testing;

namespace {

TEST_F(HarnessTest, GuidaContestualeShowsTheTopicInAFreshWindowEachTime)
{
    QWidget owner;
    const QString text = QStringLiteral("Primo paragrafo.\r\n\r\nSecondo paragrafo.");
    // Two rounds. The first round types into the text, so the second round proves that the new
    // window shows the original text again.
    for (int round = 0; round < 2; ++round) {
        h.dialogs.expect(QStringLiteral("app::TfrmGuida"), [&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), &owner);
            EXPECT_EQ(d.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
            EXPECT_EQ(d.size(), QSize(670, 572));
            EXPECT_EQ(textOf(&d, QStringLiteral("lblTitolo")), QStringLiteral("Anagrafica Clienti."));
            auto* memo = find<QPlainTextEdit>(&d, QStringLiteral("txtGuida"));
            EXPECT_EQ(app::helpParagraphs(memo->toPlainText()),
                      (QStringList{QStringLiteral("Primo paragrafo."), QStringLiteral("Secondo paragrafo.")}));
            EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            activate(&d);
            enter(memo);
            // Typing and Backspace must leave the text as it was: still two paragraphs and no
            // "xy".
            type(memo, QStringLiteral("xyz"));
            pressKey(memo, Qt::Key_Backspace);
            EXPECT_EQ(app::helpParagraphs(memo->toPlainText()).size(), 2);
            EXPECT_FALSE(memo->toPlainText().contains(QStringLiteral("xy")));
        });
        app::GuidaContestuale(&owner, QStringLiteral("Anagrafica Clienti."), text);
    }
}

TEST_F(HarnessTest, TheManualLinkOpensGuidaPdfQuotedAndLeavesTheHelpOpen)
{
    app::TfrmGuida guida(nullptr);
    guida.show();
    // The text link and the picture each open the manual, so the opener receives the path twice.
    for (const char* control : {"lnkWeb", "imgPDF"}) {
        QWidget* w = find(&guida, QLatin1String(control));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // The opener receives the path wrapped in double quotes.
    const QString quoted = u'"' + h.file(QStringLiteral("Guida.pdf")) + u'"';
    EXPECT_EQ(h.opener.opened, (QStringList{quoted, quoted}));
    EXPECT_TRUE(QFileInfo(h.file(QStringLiteral("Guida.pdf"))).isFile());  // written when it was missing
    EXPECT_TRUE(guida.isVisible());
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(textOf(&guida, QStringLiteral("lnkWeb")), QStringLiteral("Visualizza guida in formato PDF"));
    click(find(&guida, QStringLiteral("btnChiudi")));
    EXPECT_FALSE(guida.isVisible());
}

TEST_F(HarnessTest, AMissingManualIsWrittenFromTheHelpTextsAndAPresentOneIsKept)
{
    // The injected topics replace the normal ones for ensureManual. The second topic repeats the
    // overview's title, "Uno sguardo a Corvesta 2.0", so it tests how duplicates are handled.
    app::setManualTopics([] {
        return std::vector<app::HelpTopic>{
            {QStringLiteral("Anagrafica Clienti."), QStringLiteral("Primo paragrafo.\r\n\r\nSecondo paragrafo.")},
            {QStringLiteral("Uno sguardo a Corvesta 2.0"), QStringLiteral("Un doppione.")}};
    });
    const QString path = h.file(QStringLiteral("Guida.pdf"));
    ASSERT_TRUE(app::ensureManual());
    // Reset right after writing, so the checks below and later tests see the normal topics.
    app::setManualTopics({});
    const QString text = pdfText(path);
    const app::HelpTopic overview = app::helpTopic(QStringLiteral("avvio"));
    // The duplicate is dropped and the overview's own text is kept. The title appears once, "Un
    // doppione." is absent, and the overview comes before the injected topic.
    EXPECT_EQ(text.count(overview.title), 1) << "each title once";
    EXPECT_FALSE(text.contains(QStringLiteral("Un doppione.")));
    for (const QString& paragraph : app::helpParagraphs(overview.text))
        EXPECT_TRUE(text.simplified().contains(paragraph.left(40).simplified())) << paragraph.toStdString();
    EXPECT_LT(text.indexOf(overview.title), text.indexOf(QStringLiteral("Anagrafica Clienti.")));
    EXPECT_LT(text.indexOf(QStringLiteral("Primo paragrafo.")), text.indexOf(QStringLiteral("Secondo paragrafo.")));
    EXPECT_GT(pdfPages(path), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Guida all'utilizzo del software")));

    // The firm's own manual stays as it is.
    h.writeFile(QStringLiteral("Guida.pdf"), "%PDF-1.4 manuale della ditta");
    ASSERT_TRUE(app::ensureManual());
    EXPECT_EQ(h.readFile(QStringLiteral("Guida.pdf")), QByteArray("%PDF-1.4 manuale della ditta"));
}

TEST_F(HarnessTest, AManualThatCannotBeWrittenIsToldAndNothingOpens)
{
    // A folder takes the file's name, so the manual cannot be written.
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Guida.pdf")));  // the name is taken by a folder
    app::TfrmGuida guida(nullptr);
    guida.show();
    QWidget* link = find(&guida, QStringLiteral("imgPDF"));
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    EXPECT_TRUE(h.opener.opened.isEmpty());
    EXPECT_EQ(h.messages.texts(), QStringList{app::kManualUnwritable});
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(guida.isVisible());
}

// Both Esc and close() must leave the window visible; only its Chiudi button hides it.
TEST_F(HarnessTest, TheHelpWindowIgnoresEscAndTheWindowManagersClose)
{
    app::TfrmGuida guida(nullptr);
    activate(&guida);
    pressKey(&guida, Qt::Key_Escape);
    guida.close();
    EXPECT_TRUE(guida.isVisible());
}

// 23 paragraphs are joined by 22 "\r\n\r\n" separators, and no paragraph contains a stray newline.
TEST(HelpTopics, TheOverviewHasItsTitleAndTwentyThreeParagraphs)
{
    const app::HelpTopic topic = app::helpTopic(QStringLiteral("avvio"));
    EXPECT_EQ(topic.title, QStringLiteral("Uno sguardo a Corvesta 2.0"));
    const QStringList paragraphs = app::helpParagraphs(topic.text);
    ASSERT_EQ(paragraphs.size(), 23);
    EXPECT_EQ(topic.text.count(QStringLiteral("\r\n\r\n")), 22);
    for (const QString& p : paragraphs) {
        EXPECT_FALSE(p.trimmed().isEmpty());
        EXPECT_FALSE(p.contains(u'\n'));
    }
    // A few topics in their places (1-based as the paragraphs run).
    const std::pair<int, const char*> anchors[] = {
        {2, "prenotazioni"},           {3, "tariffario"},          {7, "codice fiscale"}, {8, "scadenzario"},
        {13, "documenti commerciali"}, {17, "incassi mensili"},    {18, "multe"},         {19, "foglio elettronico"},
        {21, "rete locale"},           {22, "copia di sicurezza"},
    };
    for (const auto& [index, word] : anchors)
        EXPECT_TRUE(paragraphs[index - 1].contains(QString::fromUtf8(word), Qt::CaseInsensitive)) << index;
    // The paragraph on access names the password the delivered store holds.
    EXPECT_TRUE(paragraphs[19].contains(u'"' + app::kInitialPassword + u'"'));
}

// An unknown name returns a topic with an empty title and empty text.
TEST(HelpTopics, AMissingTopicIsEmpty)
{
    const app::HelpTopic topic = app::helpTopic(QStringLiteral("nessuno"));
    EXPECT_TRUE(topic.title.isEmpty());
    EXPECT_TRUE(topic.text.isEmpty());
}

}  // namespace
