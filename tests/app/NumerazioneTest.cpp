/*
 * Drives TfrmNumerazione, the dialog that sets where a document numbering starts and whether the
 * calendar year is shown. The dialog is opened through ImpostaNumerazione with a caller key. The
 * key chooses an ini section of Corvesta.ini through numberingSection. An empty section means
 * nothing is read or written. The start edit accepts up to five digits and is normalised when
 * focus leaves it. Applica writes only the caller's section and Annulla writes nothing. When the
 * settings file cannot be read or written, a warning is shown and the dialog stays open.
 */
#include "AppTesting.h"
#include "app/Numerazione.h"
#include "app/Settings.h"
#include "storage/IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;
using namespace app_testing;

namespace {

class Numbering : public HarnessTest {
protected:
    // Opens the dialog with a caller key, as an editor's numbering button does,
    // and lets `act` drive it.
    void open(const QString& key, const std::function<void(QDialog&)>& act)
    {
        // Registered before ImpostaNumerazione is called, because the dialog is reachable only
        // through this callback. The window title is always the same here.
        h.dialogs.expect(QStringLiteral("app::TfrmNumerazione"), [&](QDialog& d) {
            activate(&d);
            act(d);
        });
        app::ImpostaNumerazione(&owner, key, QStringLiteral("Impostazione inizio numerazione fatture"));
    }

    static QLineEdit* start(QDialog& d) { return find<QLineEdit>(&d, QStringLiteral("txtInizio")); }
    static QCheckBox* year(QDialog& d) { return find<QCheckBox>(&d, QStringLiteral("chkTipo")); }
    // Clears the edit by selecting all and pressing Backspace, then types the new text, so the
    // edit's key filter applies to each character.
    static void retype(QLineEdit* edit, const QString& text)
    {
        enter(edit);
        edit->selectAll();
        pressKey(edit, Qt::Key_Backspace);
        type(edit, text);
    }

    // The raw bytes of the settings file, so the tests can compare the exact layout.
    QByteArray settings() const { return h.readFile(QStringLiteral("Corvesta.ini")); }

    QWidget owner;
};

TEST_F(Numbering, FirstUseShowsOneAndCreatesOnlyTheCallersSection)
{
    open(QStringLiteral("fatture"), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Impostazione inizio numerazione fatture"));
        EXPECT_EQ(d.size(), QSize(420, 373));
        EXPECT_EQ(d.parentWidget(), &owner);
        EXPECT_EQ(start(d)->text(), QStringLiteral("1"));
        EXPECT_FALSE(year(d)->isChecked());
        EXPECT_EQ(focused(), QStringLiteral("txtInizio"));
        EXPECT_TRUE(find(&d, QStringLiteral("effInizio"))->isVisible());
        click(find(&d, QStringLiteral("btnApplica")));
        EXPECT_FALSE(d.isVisible());
    });
    // Only the caller's section is created, and an unticked box is stored as "No".
    EXPECT_EQ(settings(), QByteArray("[Numerazione Fatture]\nInizio=1\nIndicazione Anno Solare=No\n"));
}

TEST_F(Numbering, LeavingTheStartNormalisesIt)
{
    // Each value is retyped and then left. "" becomes "1", leading zeros are dropped, and "0"
    // stays "0".
    const std::pair<const char*, const char*> cases[] = {
        {"00250", "250"}, {"", "1"}, {"007", "7"}, {"0", "0"}, {"99999", "99999"},
    };
    open(QStringLiteral("ddt"), [&](QDialog& d) {
        for (const auto& [typed, left] : cases) {
            SCOPED_TRACE(typed);
            retype(start(d), QString::fromLatin1(typed));
            leave(start(d));
            EXPECT_EQ(start(d)->text(), QString::fromLatin1(left));
            // The indicator that was visible when the dialog opened is hidden after leaving the
            // edit.
            EXPECT_FALSE(find(&d, QStringLiteral("effInizio"))->isVisible());
        }
        // The value is not left before Applica, yet "00250" is still stored as 250, so applying
        // normalises it too.
        retype(start(d), QStringLiteral("00250"));
        click(find(&d, QStringLiteral("btnApplica")));
    });
    storage::IniFile ini(h.file(QStringLiteral("Corvesta.ini")));
    EXPECT_EQ(ini.value(u"Numerazione Documenti di Trasporto", u"Inizio"), QStringLiteral("250"));
}

TEST(NumberingStart, NormalisedStartFollowsTheExitRule)
{
    // More cases of the exit rule: spaces, text or a lone comma give "1", and "3,6" gives "4".
    const std::pair<const char*, const char*> cases[] = {
        {"00250", "250"}, {"   ", "1"}, {"", "1"}, {"0", "0"}, {"12a", "1"}, {",", "1"}, {"3,6", "4"},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(app::normalisedStart(QString::fromLatin1(text)), QString::fromLatin1(result)) << text;
}

TEST_F(Numbering, TheStartTakesFiveDigitsAndReturnMovesToApply)
{
    open(QStringLiteral("fatture"), [&](QDialog& d) {
        // Only digits are kept, and only the first five of them: "1a2,3.4 -56789" becomes "12345".
        retype(start(d), QStringLiteral("1a2,3.4 -56789"));
        EXPECT_EQ(start(d)->text(), QStringLiteral("12345"));
        pressKey(start(d), Qt::Key_Home);
        // With five digits already there, a sixth typed at the front is refused.
        type(start(d), QStringLiteral("9"));
        EXPECT_EQ(start(d)->text(), QStringLiteral("12345"));
        pressKey(start(d), Qt::Key_Return);
        EXPECT_EQ(focused(), QStringLiteral("btnApplica"));
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_TRUE(d.isVisible());
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
}

TEST_F(Numbering, ATickedBoxIsStoredAndShownAgainWhileOtherSectionsStayAsTheyWere)
{
    const QByteArray before =
        "[Ditta Emittente]\nNome=Autonoleggio Rossi\nIban=IT60X0542811101000000123456\n"
        "[Numerazione Preventivi]\nInizio=40\nIndicazione Anno Solare=Sì\n";
    h.writeFile(QStringLiteral("Corvesta.ini"), before);
    // The key is trimmed before it is looked up, so " fatture " chooses the invoices section.
    open(QStringLiteral(" fatture "), [&](QDialog& d) {
        retype(start(d), QStringLiteral("250"));
        year(d)->setChecked(true);
        click(find(&d, QStringLiteral("btnApplica")));
    });
    // The new section is added after a blank line, the other sections keep their bytes, and "Sì"
    // is stored as UTF-8.
    EXPECT_EQ(settings(), before + "\n[Numerazione Fatture]\nInizio=250\nIndicazione Anno Solare=S\xC3\xAC\n");

    open(QStringLiteral("fatture"), [&](QDialog& d) {
        EXPECT_EQ(start(d)->text(), QStringLiteral("250"));
        EXPECT_TRUE(year(d)->isChecked());
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
    open(QStringLiteral("preventivi"), [&](QDialog& d) {
        EXPECT_EQ(start(d)->text(), QStringLiteral("40"));
        EXPECT_TRUE(year(d)->isChecked());
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
    for (const char* key : {"ndc", "contrattinsc", "contrattincc"}) {
        open(QLatin1String(key), [&](QDialog& d) {
            EXPECT_EQ(start(d)->text(), QStringLiteral("1")) << key;
            EXPECT_FALSE(year(d)->isChecked()) << key;
            click(find(&d, QStringLiteral("btnAnnulla")));
        });
    }
}

TEST_F(Numbering, AnnullaWritesNothing)
{
    // The key "ndc" reads "Numerazione Note di Credito" (start 8), not the "Numerazione NDC"
    // section (start 3).
    const QByteArray before = "[Numerazione NDC]\nInizio=3\n[Numerazione Note di Credito]\nInizio=8\n";
    h.writeFile(QStringLiteral("Corvesta.ini"), before);
    open(QStringLiteral("ndc"), [&](QDialog& d) {
        EXPECT_EQ(start(d)->text(), QStringLiteral("8"));
        retype(start(d), QStringLiteral("500"));
        leave(start(d));
        year(d)->setChecked(true);
        click(find(&d, QStringLiteral("btnAnnulla")));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(settings(), before);
}

TEST_F(Numbering, AKeyItDoesNotKnowReadsAndWritesNothing)
{
    h.writeFile(QStringLiteral("Corvesta.ini"), "[Numerazione Fatture]\nInizio=70\nIndicazione Anno Solare=Sì\n");
    const QByteArray before = settings();
    // Keys are case-sensitive, so "Fatture" shows the defaults, and Applica closes the dialog
    // without writing.
    open(QStringLiteral("Fatture"), [&](QDialog& d) {
        EXPECT_EQ(start(d)->text(), QStringLiteral("1"));
        EXPECT_FALSE(year(d)->isChecked());
        retype(start(d), QStringLiteral("9"));
        click(find(&d, QStringLiteral("btnApplica")));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(settings(), before);
}

TEST_F(Numbering, EachKeyNamesItsSection)
{
    const std::pair<const char*, const char*> keys[] = {
        {"fatture", "Numerazione Fatture"},
        {"preventivi", "Numerazione Preventivi"},
        {"ndc", "Numerazione Note di Credito"},
        {"ddt", "Numerazione Documenti di Trasporto"},
        {"contrattinsc", "Numerazione Contratti NSC"},
        {"contrattincc", "Numerazione Contratti NCC"},
        {"Fatture", ""},
        {"contratti", ""},
    };
    for (const auto& [key, section] : keys)
        EXPECT_EQ(app::numberingSection(QLatin1String(key)), QLatin1String(section)) << key;
}

TEST_F(Numbering, ASettingsFileThatCannotBeReadIsReportedOnShowingAndOnApplying)
{
    // Among them a link planted in the folder: what it names is never read, or written.
    const OutsideFolder outside;
    // The odd files are joined by links planted at the settings path that point to a file outside
    // the folder.
    std::vector<OddFile> odds = oddFiles();
    for (OddFile& link : outside.links("[Numerazione Fatture]\nInizio=77\nIndicazione Anno Solare=S\xc3\xac\n"))
        odds.push_back(std::move(link));
    for (const auto& odd : odds) {
        SCOPED_TRACE(odd.what);
        h.messages.clear();
        ASSERT_TRUE(odd.make(h.file(QStringLiteral("Corvesta.ini"))));
        const auto theirs = outside.content();
        open(QStringLiteral("fatture"), [&](QDialog& d) {
            // The warning appears on opening, and a second one appears when Applica is pressed.
            EXPECT_EQ(h.messages.texts(), QStringList{app::kSettingsInaccessible});
            EXPECT_EQ(start(d)->text(), QStringLiteral("1"));
            click(find(&d, QStringLiteral("btnApplica")));
            EXPECT_EQ(h.messages.texts(), (QStringList{app::kSettingsInaccessible, app::kSettingsInaccessible}));
            EXPECT_EQ(h.messages.shown[1].kind, platform::MessageKind::Warning);
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(year(d)->isChecked());
            click(find(&d, QStringLiteral("btnAnnulla")));
        });
        // The file outside the folder is neither read nor changed through the link.
        EXPECT_EQ(outside.content(), theirs);
    }
}

TEST_F(Numbering, ApplyingOnAFullDiskIsReportedAndKeepsTheFileAndTheDialog)
{
    FullDisk disk;
    const QByteArray before = "[Numerazione Fatture]\nInizio=70\nIndicazione Anno Solare=No\n";
    disk.writeFile(QStringLiteral("Corvesta.ini"), before);
    open(QStringLiteral("fatture"), [&](QDialog& d) {
        retype(start(d), QStringLiteral("250"));
        // Annulla is pressed before skipping because GTEST_SKIP only returns from this lambda, and
        // the dialog has to close for open() to return.
        if (!disk.fill()) {
            click(find(&d, QStringLiteral("btnAnnulla")));
            GTEST_SKIP() << "no write fault can be produced here";
        }
        click(find(&d, QStringLiteral("btnApplica")));
        // Space is freed before the checks so a failing expectation does not leave the disk full.
        disk.free();
        EXPECT_EQ(h.messages.texts(), QStringList{app::kSettingsInaccessible});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(start(d)->text(), QStringLiteral("250"));
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
    // The earlier contents remain after the failed write.
    EXPECT_EQ(disk.readFile(QStringLiteral("Corvesta.ini")), before);
}

}  // namespace
