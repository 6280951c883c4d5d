// The real print dialog, driven headless by a user who types a file name.
#include "platform/Services.h"
#include "support/Harness.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// HOME pointed at a scratch folder for the life of the object.
class ScratchHome {
public:
    // Members are built in declaration order, so `folder` already exists when the body points HOME
    // at its path, and the old value is read into `home_` before it is replaced.
    ScratchHome() : home_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(folder.path())); }
    // Puts back the value read at construction, so the tests that run afterwards see the HOME they
    // started with.
    ~ScratchHome() { qputenv("HOME", home_); }
    // Copying is deleted because two copies would each restore HOME when destroyed.
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    QTemporaryDir folder;

private:
    QByteArray home_;
};

TEST_F(HarnessTest, AFileNameTypedInThePrintDialogLandsInTheProgramFolderUnlessItIsAFullPath)
{
    platform::install(static_cast<platform::PrintDialog*>(nullptr));
    platform::install(static_cast<platform::Printer*>(nullptr));
    // HOME points at a scratch folder for the whole test. The "~/x.pdf" case writes there, and the
    // home-folder check below sees only what this test made.
    const ScratchHome home;
    const QTemporaryDir elsewhere;
    // "Copie" must exist for the case that names a file inside it. "Gia stampato.pdf" must exist
    // so that typing its bare name is the one case where the dialog asks before replacing a file.
    QDir(h.folder()).mkdir(QStringLiteral("Copie"));
    h.writeFile(QStringLiteral("Gia stampato.pdf"), "vecchio");
    const struct {
        const char* what;
        QString typed;
        QString lands;
        bool asked;  // whether the dialog asks before replacing the file
    } cases[] = {
        {"a bare name", QStringLiteral("Copia preventivo.pdf"), h.file(QStringLiteral("Copia preventivo.pdf")), false},
        {"a name in a folder of the program folder", QStringLiteral("Copie/Preventivo.pdf"),
         h.file(QStringLiteral("Copie/Preventivo.pdf")), false},
        {"a bare name of a file in the program folder", QStringLiteral("Gia stampato.pdf"),
         h.file(QStringLiteral("Gia stampato.pdf")), true},
        {"a full path", elsewhere.filePath(QStringLiteral("Copia.pdf")),
         elsewhere.filePath(QStringLiteral("Copia.pdf")), false},
        {"a name in the home folder", QStringLiteral("~/x.pdf"), home.folder.filePath(QStringLiteral("x.pdf")), false},
        {"a bare name beginning with a tilde", QStringLiteral("~x.pdf"), h.file(QStringLiteral("~x.pdf")), false},
    };
    // Each case opens the dialog once, prints into the chosen file and checks where the file
    // landed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString offered;
        QStringList questions;
        // The user, once the dialog is up: types the name over the proposal and
        // clicks Print; a question of the dialog's own (asked while the click
        // is handled) gets Yes.
        QTimer user;
        // Both timers poll every 20 ms. They fire from the event loop that the modal dialog runs,
        // because the test's own code is blocked inside ask().
        user.setInterval(20);
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            // The proposal is read once. After that `offered` is no longer empty, so later ticks
            // do nothing while the dialog closes.
            if (dialog && offered.isEmpty()) {
                auto* field = find<QLineEdit>(dialog, QStringLiteral("filename"));
                offered = field->text();
                typeOver(field, c.typed);
                click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            }
        });
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            // A second timer is needed because the replace question opens inside the click on Ok,
            // in a nested modal loop. There the active modal widget is the message box, so the
            // user timer's cast fails and this timer answers.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                questions << box->text();
                click(box->button(QMessageBox::Yes));
            }
        });
        user.start();
        answer.start();
        std::optional<platform::PrintChoice> choice;
        {
            const DialogGuard guard;
            choice = platform::printDialog().ask(nullptr, QStringLiteral("Preventivo"));
        }
        // The timers stop before printing, so no stray tick can click anything during the checks.
        answer.stop();
        user.stop();
        // The proposal is the document name with ".pdf" in the program folder, whatever name the
        // case then types over it.
        EXPECT_EQ(offered, h.file(QStringLiteral("Preventivo.pdf")));
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->outputFile, c.lands);
        EXPECT_EQ(questions.size(), c.asked ? 1 : 0);
        // The question must name the full path of the file being replaced, not just the text that
        // was typed.
        if (c.asked && !questions.empty()) {
            EXPECT_TRUE(questions[0].contains(c.lands));
        }
        // The result of the painter's end() is what the page callback returns as its success.
        EXPECT_TRUE(platform::printCopies(*choice, QStringLiteral("Preventivo"), QPageLayout::Portrait,
                                          [](QPagedPaintDevice& job) {
                                              QPainter painter(&job);
                                              painter.drawText(QPointF(500, 500), QStringLiteral("Copia del cliente"));
                                              return painter.end();
                                          }));
        EXPECT_TRUE(pdfText(c.lands).contains(QStringLiteral("Copia del cliente")));
        // Nothing else lands in the home folder, and no folder "~" anywhere.
        const QStringList inHome = QDir(home.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Only the "~/x.pdf" case may leave a file in the scratch home, and it must be that file
        // alone.
        EXPECT_EQ(inHome, c.lands.startsWith(home.folder.path() + u'/') ? QStringList{QFileInfo(c.lands).fileName()}
                                                                        : QStringList{});
        // A "~" folder in the program folder would mean the tilde was taken as a plain folder
        // name.
        EXPECT_FALSE(QFileInfo::exists(h.file(QStringLiteral("~"))));
        // Empties the scratch home so the next case starts with nothing in it.
        QFile::remove(home.folder.filePath(QStringLiteral("x.pdf")));
    }
}

// Which file a typed name names, "~" read as a shell reads it.
TEST_F(HarnessTest, ATildeInAPrintFileNameIsTheHomeFolder)
{
    const ScratchHome home;
    // The password database gives the account's home whatever HOME says, and HOME is redirected
    // here. So "~name/" must expand to the database entry, while a lone "~" follows HOME.
    const passwd* me = ::getpwuid(::getuid());
    ASSERT_TRUE(me && me->pw_name && me->pw_dir);
    const QString myName = QFile::decodeName(me->pw_name);
    const QString myHome = QDir::cleanPath(QFile::decodeName(me->pw_dir));
    // A leading "~" alone or before "/" is HOME. A leading "~name/" is that account's home when
    // the account exists, and otherwise stays literal under the program folder. "~name" with no
    // slash, a tilde anywhere else and relative names all land in the program folder, and an
    // absolute path is kept as typed.
    const struct {
        QString typed;
        QString names;
    } cases[] = {
        {QStringLiteral("~/x.pdf"), home.folder.filePath(QStringLiteral("x.pdf"))},
        {QStringLiteral("~/Stampe/x.pdf"), home.folder.filePath(QStringLiteral("Stampe/x.pdf"))},
        {QStringLiteral("~"), QDir::cleanPath(home.folder.path())},
        {QStringLiteral("~/"), QDir::cleanPath(home.folder.path())},
        {u'~' + myName + QStringLiteral("/x.pdf"), myHome + QStringLiteral("/x.pdf")},
        {QStringLiteral("~nessun-utente-cosi/x.pdf"), h.file(QStringLiteral("~nessun-utente-cosi/x.pdf"))},
        {QStringLiteral("~x.pdf"), h.file(QStringLiteral("~x.pdf"))},
        {u'~' + myName, h.file(u'~' + myName)},
        {QStringLiteral("Copie/~/x.pdf"), h.file(QStringLiteral("Copie/~/x.pdf"))},
        {QStringLiteral("x~.pdf"), h.file(QStringLiteral("x~.pdf"))},
        {QStringLiteral("/tmp/~/x.pdf"), QStringLiteral("/tmp/~/x.pdf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each typed name is compared with the full path that printFileName gives back.
        EXPECT_EQ(platform::printFileName(c.typed), c.names);
    }
}

}  // namespace
