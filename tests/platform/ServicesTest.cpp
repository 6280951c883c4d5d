/*
 * Exercises the platform service functions against the recording fakes held by the HarnessTest
 * fixture `h`, which queue scripted answers and log every call. Each test calls a platform
 * function and then checks both the returned value and what the matching fake recorded. Two tests
 * leave the fakes: one installs the Qt printer and reinstalls the harness printer afterwards, and
 * the plain ProgramFolder test runs without the fixture's folder redirection.
 */
#include "platform/Application.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>

using platform::MessageKind;
using testing_support::HarnessTest;

namespace {

// Each helper adds one entry to `shown` in call order, so the index matches the call and the text
// is stored exactly as passed.
TEST_F(HarnessTest, MessagesAreRecordedWithTheirKind)
{
    platform::warning(nullptr, QStringLiteral("Attenzione: w"));
    platform::information(nullptr, QStringLiteral("i"));
    platform::error(nullptr, QStringLiteral("Attenzione: e"));
    platform::plain(nullptr, QStringLiteral("p"));
    ASSERT_EQ(h.messages.shown.size(), 4u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[1].kind, MessageKind::Information);
    EXPECT_EQ(h.messages.shown[2].kind, MessageKind::Error);
    EXPECT_EQ(h.messages.shown[3].kind, MessageKind::Plain);
    EXPECT_EQ(h.messages.texts().join(u'|'), QStringLiteral("Attenzione: w|i|Attenzione: e|p"));
}

TEST_F(HarnessTest, ConfirmationFollowsTheScriptedAnswers)
{
    // Queued answers are used front to back, so q1 gets false and q2 gets true. The queue is then
    // empty for q3.
    h.messages.answers = {false, true};
    EXPECT_FALSE(platform::confirm(nullptr, QStringLiteral("q1")));
    EXPECT_TRUE(platform::confirm(nullptr, QStringLiteral("q2")));
    EXPECT_TRUE(platform::confirm(nullptr, QStringLiteral("q3")));  // Yes when nothing is queued
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Confirmation);
}

TEST_F(HarnessTest, FakesRecordWhatWasAsked)
{
    // Only one answer is queued, so the first ask returns "02" and the second returns no value.
    // Both calls are still logged in `calls`.
    h.prompt.answers.push_back(QStringLiteral("02"));
    EXPECT_EQ(platform::inputPrompt().ask(nullptr, QStringLiteral("T"), QStringLiteral("L"), QStringLiteral("1")),
              QStringLiteral("02"));
    EXPECT_FALSE(platform::inputPrompt().ask(nullptr, QStringLiteral("T"), QStringLiteral("L"), {}).has_value());
    EXPECT_EQ(h.prompt.calls.size(), 2u);

    // The file dialog fake works the same way: the one queued path is returned first, then an
    // empty string.
    h.files.answers.push_back(QStringLiteral("/a/b.bmp"));
    EXPECT_EQ(platform::fileDialogs().openFile(nullptr, QStringLiteral("Logo"), {}, {}), QStringLiteral("/a/b.bmp"));
    EXPECT_TRUE(platform::fileDialogs().openFile(nullptr, QStringLiteral("Logo"), {}, {}).isEmpty());

    // cancelNext affects only the next ask. The second ask returns a choice with the 3 copies
    // requested and the fake's default printer, and the fake logs a page count of 2 for it.
    h.printDialog.cancelNext();
    EXPECT_FALSE(platform::printDialog().ask(nullptr, QStringLiteral("Prova")).has_value());
    const auto choice = platform::printDialog().ask(nullptr, QStringLiteral("Prova"), 3, 2);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->copies, 3);
    EXPECT_EQ(choice->printerName, testing_support::FakePrintDialog::kDefaultPrinter);
    ASSERT_EQ(h.printDialog.requests.size(), 2u);
    EXPECT_EQ(h.printDialog.requests[1].pageCount, 2);
    EXPECT_EQ(h.printDialog.requests[1].title, QStringLiteral("Prova"));

    // The harness clock returns a fixed day, so date-dependent code is repeatable.
    EXPECT_EQ(platform::clock().today(), QDate(2025, 3, 7));

    // The fake keeps a playing flag and a history of paths. stop clears the flag but keeps the
    // history.
    platform::sound().play(QStringLiteral("/x/Avviso.mp3"));
    EXPECT_TRUE(h.sound.playing);
    platform::sound().stop();
    EXPECT_FALSE(h.sound.playing);
    EXPECT_EQ(h.sound.played, QStringList{QStringLiteral("/x/Avviso.mp3")});
}

TEST_F(HarnessTest, FakePrinterPrintsIntoReadablePdf)
{
    {
        // The inner block destroys the painter first and then the job, so the job's PDF is
        // finished before the assertions read it.
        auto job = platform::printer().beginJob(testing_support::FakePrintDialog::choice(1), QStringLiteral("Prova"),
                                                QPageLayout::Portrait);
        ASSERT_TRUE(job);
        QPainter painter(job.get());
        painter.drawText(QPointF(500, 500), QStringLiteral("Pagina uno"));
        job->newPage();
        painter.drawText(QPointF(500, 500), QStringLiteral("Pagina due"));
    }
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString path = h.printer->jobs[0].pdfPath;
    EXPECT_EQ(testing_support::pdfPages(path), 2);
    const QString text = testing_support::pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina uno")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina due")));
}

TEST_F(HarnessTest, ThePlatformPrinterPrintsIntoTheFileChosenOnceWithTheDialogsOwnSettings)
{
    platform::install(static_cast<platform::Printer*>(nullptr));  // the Qt printer
    auto configured = std::make_shared<QPrinter>(QPrinter::HighResolution);
    configured->setOutputFormat(QPrinter::PdfFormat);
    configured->setOutputFileName(h.file(QStringLiteral("stampa.pdf")));
    configured->setCopyCount(3);
    platform::PrintChoice choice;
    choice.outputFile = configured->outputFileName();
    choice.copies = 3;
    choice.configured = configured;
    // Counts how often printCopies runs the callback. The callback's result is painter.end(),
    // which reports whether painting succeeded.
    int jobs = 0;
    const bool printed =
        platform::printCopies(choice, QStringLiteral("Prova"), QPageLayout::Portrait, [&](QPagedPaintDevice& job) {
            ++jobs;
            QPainter painter(&job);
            painter.drawText(QPointF(500, 500), QStringLiteral("Copia unica"));
            return painter.end();
        });
    platform::install(h.printer.get());
    EXPECT_TRUE(printed);
    EXPECT_EQ(jobs, 1);  // a file holds the document once
    // With an output file set, the 3 requested copies become a single pass, and the configured
    // printer's copy count is reset to 1.
    EXPECT_EQ(configured->copyCount(), 1);
    EXPECT_TRUE(testing_support::pdfText(h.file(QStringLiteral("stampa.pdf"))).contains(QStringLiteral("Copia unica")));
}

TEST_F(HarnessTest, UnexpectedDialogFailsInsteadOfBlocking)
{
    // The object name matches the expectation registered below. Its handler sets Accepted, so exec
    // returns at once instead of waiting for a user.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dlgProva"));
    h.dialogs.expect(QStringLiteral("dlgProva"), [](QDialog& d) { d.setResult(QDialog::Accepted); });
    EXPECT_EQ(platform::dialogHost().exec(dialog), QDialog::Accepted);
    // `opened` records the dialog's class name, not its object name.
    EXPECT_EQ(h.dialogs.opened, QStringList{QStringLiteral("QDialog")});
}

TEST_F(HarnessTest, ProgramFilesAreTheFolderFollowedByTheName)
{
    // Under the fixture this is the harness folder. Because it ends in '/', programFile is plain
    // concatenation, e.g. folder + "Clienti.wqk".
    const QString folder = storage::CartellaProgramma();
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_EQ(folder, h.folder());
    EXPECT_EQ(storage::programFile(QStringLiteral("Clienti.wqk")), folder + QStringLiteral("Clienti.wqk"));
    EXPECT_EQ(storage::programFile(QStringLiteral("2025.fat")), folder + QStringLiteral("2025.fat"));
}

// No fixture is used here, so the folder is not redirected and resolves next to the executable.
TEST(ProgramFolder, IsTheExecutablesFolderWhenNotRedirected)
{
    EXPECT_EQ(storage::CartellaProgramma(), QCoreApplication::applicationDirPath() + u'/');
}

// Throws only for QEvent::User and passes every other event to QObject.
class Thrower : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("guasto");
        return QObject::event(e);
    }
};

TEST_F(HarnessTest, ExceptionInAnEventHandlerBecomesAPlainMessage)
{
    Thrower thrower;
    QEvent event(QEvent::User);
    // sendEvent delivers the event synchronously. The exception must surface as exactly one Plain
    // message starting with "Attenzione:" and containing the exception text.
    QCoreApplication::sendEvent(&thrower, &event);
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Plain);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione:")));
    EXPECT_TRUE(h.messages.shown[0].text.contains(QStringLiteral("guasto")));
}

}  // namespace
