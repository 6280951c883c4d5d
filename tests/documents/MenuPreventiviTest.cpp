// The documents menu: a year for each of the quote, credit-note and
// delivery-note archives, the editor pointed at the year's file, and where the
// menu goes when it closes.
#include "documents/quotes/MenuPreventivi.h"

#include "documents/quotes/Preventivi.h"
#include "storage/YearlyArchive.h"
#include "support/Harness.h"
#include "support/ShownHelp.h"
#include "support/Widgets.h"

#include <QFile>
#include <QLineEdit>

#include <map>
#include <memory>

using namespace testing_support;

namespace {

// An editor of another kind: the quote row with that kind's variable, archive and title.
const documents::DocumentKind& rowLike(const char* variable, QStringView extension, const char* yearTitle)
{
    // One kind per variable name lives in a function-level static map, so the first call builds it
    // and later calls, from any test, get the same object; std::map never moves its elements on
    // insertion, so the reference handed to each DocumentEditor stays valid for the whole run.
    static std::map<QString, documents::DocumentKind> kinds;
    documents::DocumentKind& k = kinds[QLatin1String(variable)];
    if (k.variable.isEmpty()) {
        // Starts from a copy of the quote kind and overrides only the variable, extension and year
        // title, so every other member stays the quote's; an empty variable marks an entry that
        // map::operator[] has just default-constructed.
        k = documents::quoteKind();
        k.variable = QLatin1String(variable);
        k.extension = extension;
        k.yearTitle = QLatin1String(yearTitle);
    }
    return k;
}

// The one warning each rejected year must show, word for word.
const QString kFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Each test gets the main menu, the quote editor and two editors of the other kinds, all
// registered under their variable names so the menu can reach them through the window registry;
// menu is declared last, so it is built after them and destroyed before them.
class MenuPreventivi : public HarnessTest {
protected:
    void SetUp() override
    {
        ncd = std::make_unique<documents::DocumentEditor>(
            rowLike("frmNDC", storage::kCreditNotesExtension, " Corvesta 2.0 - Archivio Note di Credito anno "));
        ddt = std::make_unique<documents::DocumentEditor>(rowLike(
            "frmDDT", storage::kDeliveryNotesExtension, " Corvesta 2.0 - Archivio Documenti di Trasporto anno "));
        // The cast fixes the pair type to const char* and QWidget*, so the other three entries
        // convert to it and the loop can bind all four.
        for (auto [variable, window] : {std::pair{"frmAvvio", static_cast<QWidget*>(&avvio)},
                                        {"frmPreventivi", &quotes},
                                        {"frmNDC", ncd.get()},
                                        {"frmDDT", ddt.get()}})
            ui::registerWindow(QLatin1String(variable), window);
        menu.show();
    }
    void TearDown() override
    {
        // Removes each registration made in SetUp, so the registry keeps no pointer to windows
        // destroyed with this fixture.
        for (const char* variable : {"frmAvvio", "frmPreventivi", "frmNDC", "frmDDT"})
            ui::unregisterWindow(QLatin1String(variable));
    }

    QLineEdit* year(const char* name) { return find<QLineEdit>(&menu, QLatin1String(name)); }
    void press(const char* name) { click(find(&menu, QLatin1String(name))); }

    ui::LongLivedWindow avvio;
    documents::TfrmPreventivi quotes;
    std::unique_ptr<documents::DocumentEditor> ncd;
    std::unique_ptr<documents::DocumentEditor> ddt;
    documents::TfrmMenuPreventivi menu;
};

TEST_F(MenuPreventivi, ShowingProposesTheCurrentYearAndClosingReturnsToTheMainMenu)
{
    EXPECT_EQ(menu.windowTitle(),
              QStringLiteral(" Corvesta 2.0 - Emissione Preventivi, Note di Credito e Documenti di Trasporto"));
    for (const char* name : {"txtAnnoPreventivi", "txtAnnoNDC", "txtAnnoDDT"})
        EXPECT_EQ(year(name)->text(), QStringLiteral("2025")) << name;
    // lblMemory names the window the menu goes back to when it closes.
    EXPECT_EQ(textOf(&menu, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
    EXPECT_EQ(menu.focusWidget(), year("txtAnnoPreventivi"));
    EXPECT_EQ(textOf(&menu, QStringLiteral("lblInfo")),
              QStringLiteral("In questo ambiente è possibile emettere preventivi, note di credito e documenti di "
                             "trasporto per i propri Clienti."));

    press("imgEsci");
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(avvio.isVisible());
    EXPECT_FALSE(quotes.isVisible());
    // The editor's file label still holds its design-time text, so closing the menu pointed it at
    // no archive.
    EXPECT_EQ(ui::controlText(&quotes, QStringLiteral("lblFile")), QStringLiteral("lblFile"));  // as designed

    // The window's own close control does the same.
    avvio.hide();
    // The main menu is hidden first so the check after close proves that close itself shows it
    // again.
    menu.show();
    EXPECT_TRUE(menu.close());
    EXPECT_TRUE(avvio.isVisible());
}

// One archive per row: its year field and open button, the registered variable of its editor, the
// file name whose first four characters are the year typed, and the title the editor must then
// carry.
struct Opening {
    const char* field;
    const char* button;
    const char* variable;
    const char* file;
    const char* title;
};

TEST_F(MenuPreventivi, FourDigitsPointTheBlocksEditorAtThatYearAndShowIt)
{
    const Opening openings[] = {
        {"txtAnnoPreventivi", "btnApriPreventivi", "frmPreventivi", "2024.pre",
         " Corvesta 2.0 - Archivio preventivi anno 2024"},
        {"txtAnnoNDC", "btnApriNDC", "frmNDC", "1999.ndc", " Corvesta 2.0 - Archivio Note di Credito anno 1999"},
        {"txtAnnoDDT", "btnApriDDT", "frmDDT", "2031.ddt", " Corvesta 2.0 - Archivio Documenti di Trasporto anno 2031"},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.field);
        // Shown again each round, because opening an archive hides the menu.
        menu.show();
        QLineEdit* field = year(o.field);
        field->clear();
        // Types the year the file name begins with: "1999.ndc" gives "1999".
        type(field, QString::fromLatin1(o.file).left(4));
        press(o.button);
        QWidget* editor = ui::window(QLatin1String(o.variable));
        // h.file places the name in the harness folder, so the label must hold the full path of
        // the year's file.
        EXPECT_EQ(ui::controlText(editor, QStringLiteral("lblFile")), h.file(QLatin1String(o.file)));
        EXPECT_EQ(ui::controlText(editor, QStringLiteral("lblAnno")), QString::fromLatin1(o.file).left(4));
        EXPECT_EQ(editor->windowTitle(), QLatin1String(o.title));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(menu.isVisible());
        EXPECT_FALSE(QFile::exists(h.file(QLatin1String(o.file))));  // the menu opens no file
        editor->hide();
    }
    // None of the three valid years raised a warning, and the main menu stayed hidden throughout.
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_FALSE(avvio.isVisible());
}

TEST_F(MenuPreventivi, AYearOfOtherThanFourDigitsWarnsAndKeepsTheMenu)
{
    const struct {
        const char* field;
        const char* button;
        const char* text;
    } years[] = {
        {"txtAnnoPreventivi", "btnApriPreventivi", "25"},
        {"txtAnnoNDC", "btnApriNDC", ""},
        {"txtAnnoDDT", "btnApriDDT", "20255"},               // the delivery-note year takes five digits...
        {"txtAnnoPreventivi", "btnApriPreventivi", "20x4"},  // ...and a pasted text is checked too
        {"txtAnnoNDC", "btnApriNDC", " 202"},
    };
    for (const auto& y : years) {
        SCOPED_TRACE(y.text);
        h.messages.clear();
        // setText skips the typing filter, so letters, blanks and extra digits reach the check as
        // a paste would.
        year(y.field)->setText(QString::fromLatin1(y.text));
        // The button takes the focus first, so the focus check below proves the menu handed it
        // back to the year field.
        enter(find(&menu, QLatin1String(y.button)));
        press(y.button);
        // Exactly one message per attempt; the list is cleared at the top of each round.
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text, kFourDigits);
        EXPECT_EQ(menu.focusWidget(), year(y.field));
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(textOf(&menu, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
    }
    for (QWidget* editor :
         {static_cast<QWidget*>(&quotes), static_cast<QWidget*>(ncd.get()), static_cast<QWidget*>(ddt.get())}) {
        EXPECT_EQ(ui::controlText(editor, QStringLiteral("lblFile")), QStringLiteral("lblFile"));
        EXPECT_FALSE(editor->isVisible());
    }
}

TEST_F(MenuPreventivi, YearFieldsTakeDigitsOnlyAndReturnMovesToTheirButton)
{
    // Each field drops every typed character but the digits: "2a0-b2,4è" leaves "2024".
    for (const char* name : {"txtAnnoPreventivi", "txtAnnoNDC", "txtAnnoDDT"}) {
        QLineEdit* field = year(name);
        field->clear();
        enter(field);
        type(field, QStringLiteral("2a0-b2,4è"));
        EXPECT_EQ(field->text(), QStringLiteral("2024")) << name;
    }
    // A fifth digit goes only into the delivery-note year.
    type(year("txtAnnoPreventivi"), QStringLiteral("5"));
    type(year("txtAnnoNDC"), QStringLiteral("5"));
    type(year("txtAnnoDDT"), QStringLiteral("5"));
    EXPECT_EQ(year("txtAnnoPreventivi")->text(), QStringLiteral("2024"));
    EXPECT_EQ(year("txtAnnoNDC")->text(), QStringLiteral("2024"));
    EXPECT_EQ(year("txtAnnoDDT")->text(), QStringLiteral("20245"));

    // Each pair is a year field and the open button that Return should move the focus to.
    expectReturnChain(
        &menu,
        {{"txtAnnoPreventivi", "btnApriPreventivi"}, {"txtAnnoNDC", "btnApriNDC"}, {"txtAnnoDDT", "btnApriDDT"}});
    // Return only moved the focus: nothing was opened.
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_FALSE(quotes.isVisible());
}

TEST_F(MenuPreventivi, ShowingAgainAfterOpeningResetsTheYearsAndTheWayBack)
{
    year("txtAnnoPreventivi")->setText(QStringLiteral("2023"));
    press("btnApriPreventivi");
    ASSERT_TRUE(quotes.isVisible());
    quotes.hide();

    // Changed while the menu is hidden, so the show below must overwrite it.
    year("txtAnnoNDC")->setText(QStringLiteral("2020"));
    menu.show();
    EXPECT_EQ(year("txtAnnoPreventivi")->text(), QStringLiteral("2025"));
    EXPECT_EQ(year("txtAnnoNDC")->text(), QStringLiteral("2025"));
    EXPECT_EQ(textOf(&menu, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
    press("imgEsci");
    EXPECT_TRUE(avvio.isVisible());
    EXPECT_FALSE(quotes.isVisible());
    // Showing the menu again resets only its own fields: the editor keeps the title of the year it
    // was last opened on.
    EXPECT_EQ(quotes.windowTitle(), QStringLiteral(" Corvesta 2.0 - Archivio preventivi anno 2023"));
}

TEST_F(MenuPreventivi, AnEditorTheProgramDoesNotHaveOpensNothing)
{
    // With no window registered as frmNDC the button finds no editor: the menu stays, keeps its
    // way back and shows no message.
    ui::unregisterWindow(QStringLiteral("frmNDC"));
    year("txtAnnoNDC")->setText(QStringLiteral("2024"));
    press("btnApriNDC");
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(textOf(&menu, QStringLiteral("lblMemory")), QStringLiteral("avvio"));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(MenuPreventivi, GuidaShowsTheDocumentsTopic)
{
    const ShownHelp shown = helpShownBy([&] { press("imgGuida"); });
    EXPECT_EQ(shown.owner, &menu);
    EXPECT_EQ(shown.title, QStringLiteral("Emissione preventivi, DDT, note di credito e fatture."));
    EXPECT_EQ(shown.text, documents::documentsHelpText());
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Corvesta 2.0")));
}

}  // namespace
