// The files the program offers to open, on a desktop that has no program for
// them: each way of opening one says so, naming the file and its folder.
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <functional>

using namespace testing_support;

namespace {

class OfferedFiles : public HarnessTest {
protected:
    // Builds every program window through createProgramWindows, so the registry holds the real
    // windows each offer starts from.
    void SetUp() override { program.create(&documents::createProgramWindows); }

    // Shows a long-lived window as the main menu would.
    QWidget* show(const char* variable)
    {
        // Looked up by variable name; the expectation names the variable when it is missing.
        QWidget* window = ui::window(QString::fromLatin1(variable));
        EXPECT_TRUE(window) << variable;
        ui::showWindow(window);
        return window;
    }
    static void press(QWidget* window, const char* control) { click(find(window, QString::fromLatin1(control))); }
    // Clicks `command` of `window`, plays the user in the dialog of `className`
    // it opens, clicking `controls` in turn.
    void inDialog(QWidget* window, const char* command, const char* className,
                  std::initializer_list<const char*> controls)
    {
        // The handler is registered before the click because the dialog opens during press; it
        // shows the dialog and clicks each control in the order given.
        h.dialogs.expect(QString::fromLatin1(className), [&](QDialog& d) {
            d.show();
            for (const char* control : controls)
                press(&d, control);
        });
        press(window, command);
        // Fails when no dialog of that class opened, so a command that skipped its dialog is
        // caught.
        EXPECT_TRUE(h.dialogs.opened.contains(QString::fromLatin1(className)));
    }
    // Opens the contract year of the contracts with driver.
    QWidget* contractsWithDriver()
    {
        QWidget* editor = show("frmContrattiNCC");
        // Fills the year and presses btnApri, the state the contract commands are pressed from.
        find<QLineEdit>(editor, QStringLiteral("txtAnno"))->setText(QStringLiteral("2025"));
        press(editor, "btnApri");
        return editor;
    }

    app::Program program;
};

TEST_F(OfferedFiles, AFileTheDesktopHasNoProgramForIsNamedWithItsFolder)
{
    // Lies outside the harness folder, so its message must use the plain folder wording.
    const QString attachment = QStringLiteral("/archivio/verbali/verbale n. 5.pdf");
    const struct {
        const char* way;
        QString path;  // the file offered
        std::function<void()> ask;
    } offers[] = {
        {"PDF of a record sheet", h.file(QStringLiteral("Cliente.pdf")),
         [this] { press(show("frmClienti"), "cmdPDF"); }},
        {"spreadsheet export", h.file(QStringLiteral("Clienti.xls")),
         [this] { inDialog(show("frmClienti"), "cmdEsporta", "registers::TfrmExpClienti", {"cmdEsporta"}); }},
        {"RTF contract", h.file(QStringLiteral("Contratto_NCC.rtf")),
         [this] { inDialog(contractsWithDriver(), "cmdWord", "contracts::TfrmStampaContrattoNCC", {"btnStampa"}); }},
        {"contract conditions", h.file(QStringLiteral("Condizioni_Contrattuali_NCC.pdf")),
         [this] {
             // A minimal PDF header makes the conditions file exist before it is offered.
             h.writeFile(QStringLiteral("Condizioni_Contrattuali_NCC.pdf"), "%PDF-1.4");
             inDialog(contractsWithDriver(), "cmdStampa", "contracts::TfrmStampaNCC", {"btnCondizioni", "btnAnnulla"});
         }},
        {"manual", h.file(QStringLiteral("Guida.pdf")),
         [this] {
             inDialog(show("frmAvvio"), "imgGuida", "app::TfrmGuida", {"lnkWeb", "btnChiudi"});
         }},
        {"attachment", attachment,
         [this, &attachment] {
             // Queued as the file picker's answer for btnSfoglia01, before btnApri01 offers the
             // file.
             h.files.answers.push_back(attachment);
             inDialog(show("frmClienti"), "cmdFile", "app::TfrmAllegaCartella",
                      {"btnSfoglia01", "btnApri01", "btnAnnulla"});
         }},
    };
    const QString programFolder = QDir::cleanPath(h.folder());
    // Every open request now fails with NoProgram, so each offer must end in the warning.
    h.opener.refuses = platform::OpenFailure::NoProgram;
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.way);
        h.messages.clear();
        h.opener.opened.clear();
        offer.ask();
        // The path reaches the opener once, wrapped in double quotes.
        EXPECT_EQ(h.opener.opened, QStringList{u'"' + offer.path + u'"'});
        // For Cliente.pdf the folder equals the program folder and the text ends with "cartella
        // del programma: " plus it; for the attachment it ends with "cartella: /archivio/verbali".
        const QString folder = QDir::cleanPath(QFileInfo(offer.path).absolutePath());
        const QString expected =
            QStringLiteral("Attenzione: impossibile aprire il file \"") + QFileInfo(offer.path).fileName() +
            QStringLiteral("\": nessun programma associato a questo tipo di file.\r\n\r\nIl file si trova nella ") +
            (folder == programFolder ? QStringLiteral("cartella del programma: ") : QStringLiteral("cartella: ")) +
            folder;
        ASSERT_FALSE(h.messages.shown.empty());
        // The warning must be the last message shown in the round.
        EXPECT_EQ(h.messages.shown.back().kind, platform::MessageKind::Warning);
        EXPECT_EQ(h.messages.shown.back().text, expected);
    }
}

}  // namespace
