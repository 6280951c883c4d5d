/*
 * Drives the main menu and the two product-information dialogs by clicks, and checks what each
 * click opens, hides or records in the harness. The MainMenu fixture creates the program, looks
 * the menu up by its registered name and shows it before every test. BareWindow registers a plain
 * window under a variable name, so the menu has something to open, and unregisters it when it goes
 * out of scope. Links are never followed: the harness opener records each address, and openedLink
 * parses the single one expected.
 */
#include "AppTesting.h"
#include "app/Avvio.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Pictures.h"
#include "app/Product.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "support/ProgramTables.h"
#include "ui/Windows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrlQuery>

using namespace testing_support;
using namespace app_testing;

namespace {

class MainMenu : public HarnessTest {
protected:
    void SetUp() override
    {
        // The program is created first; the menu is then looked up by its registered name, and the
        // test stops at once if it is absent.
        program.create();
        menu = ui::window(QStringLiteral("frmAvvio"));
        ASSERT_TRUE(menu);
        ui::showWindow(menu);
    }

    app::Program program;
    QWidget* menu = nullptr;
};

// A long-lived window that is not built here: registered bare, with a lblMemory.
class BareWindow {
public:
    explicit BareWindow(const QString& variable) : variable_(variable)
    {
        // lblMemory is added so that a menu click writing its return target into that label, as
        // the contract test checks, has a control to write to.
        ui::addMemoryLabel(&window);
        ui::registerWindow(variable, &window);
    }
    // The window lives and dies with this object, so it is unregistered here; otherwise a later
    // round or test could find it by name.
    ~BareWindow() { ui::unregisterWindow(variable_); }
    ui::LongLivedWindow window;

private:
    QString variable_;
};

TEST_F(MainMenu, BothPicturesOfAnAreaOpenItsWindowAndHideTheMenu)
{
    EXPECT_EQ(menu->windowTitle(), QStringLiteral(" Corvesta 2.0"));
    // Each area is tried with both its picture and its button, and a fresh BareWindow per area
    // keeps only that area's variable registered.
    for (const auto& [area, variable] : kMenuAreas) {
        BareWindow target{QLatin1String(variable)};
        for (const char* prefix : {"img", "btn"}) {
            SCOPED_TRACE(std::string(prefix) + area);
            // Both are reset each round, because the previous click hid the menu and showed the
            // target; without this the visibility checks would pass on leftover state.
            ui::showWindow(menu);
            target.window.hide();
            auto* picture = find<QAbstractButton>(menu, QLatin1String(prefix) + QLatin1String(area));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
            click(picture);
            EXPECT_TRUE(target.window.isVisible());
            EXPECT_FALSE(menu->isVisible());
        }
    }
}

TEST_F(MainMenu, TheContractPicturesTellTheContractMenuToComeBackHere)
{
    BareWindow contracts{QStringLiteral("frmMenuContratti")};
    for (const char* name : {"imgContratti", "btnContratti"}) {
        // The label is set to another value first, so reading "avvio" afterwards proves that the
        // click wrote it.
        ui::setControlText(&contracts.window, QStringLiteral("lblMemory"), QStringLiteral("contrattinsc"));
        ui::showWindow(menu);
        click(find(menu, QLatin1String(name)));
        EXPECT_EQ(ui::controlText(&contracts.window, QStringLiteral("lblMemory")), QStringLiteral("avvio")) << name;
        EXPECT_TRUE(contracts.window.isVisible());
    }
}

TEST_F(MainMenu, APictureWhoseWindowIsNotBuiltYetDoesNothing)
{
    // No BareWindow is registered here, so none of these controls has a window to open: the menu
    // stays up and no dialog is recorded.
    for (const char* name : {"imgClienti", "btnContratti", "imgScadenzario"}) {
        click(find(menu, QLatin1String(name)));
        EXPECT_TRUE(menu->isVisible()) << name;
    }
    EXPECT_TRUE(h.dialogs.opened.isEmpty());
}

TEST_F(MainMenu, InformationAndPresentationOpenAsDialogsOverTheMenu)
{
    // Each handler is keyed by dialog class and receives the dialog when it opens; opened keeps
    // the class names in order, which the check after the clicks compares.
    h.dialogs.expect(QStringLiteral("app::TfrmInfo"), [&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), menu);
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Informazioni su Corvesta 2.0"));
        EXPECT_EQ(d.size(), QSize(473, 579));
        EXPECT_EQ(textOf(&d, QStringLiteral("lnkWeb")), app::kSupportAddress);
        EXPECT_EQ(ui::frameOf(&d), ui::Frame::FixedCentredScreen);
    });
    h.dialogs.expect(QStringLiteral("app::TfrmSplash"), [&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), menu);
        EXPECT_EQ(d.size(), QSize(661, 467));
        EXPECT_EQ(textOf(&d, QStringLiteral("lnkWeb")), app::kWebAddress);
        EXPECT_EQ(ui::frameOf(&d), ui::Frame::FixedCentredOwner);
    });
    click(find(menu, QStringLiteral("imgInfo")));
    click(find(menu, QStringLiteral("imgCopyright")));
    EXPECT_EQ(h.dialogs.opened, (QStringList{QStringLiteral("app::TfrmInfo"), QStringLiteral("app::TfrmSplash")}));
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MainMenu, TheOverviewHelpShowsTheSameTopicEveryTimeAndKeepsNothingTyped)
{
    QString firstText;
    // The first round saves the help text and the second must find it unchanged, which also shows
    // that the typing in round one left nothing behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.dialogs.expect(QStringLiteral("app::TfrmGuida"), [&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), menu);
            d.show();
            EXPECT_EQ(textOf(&d, QStringLiteral("lblTitolo")), QStringLiteral("Uno sguardo a Corvesta 2.0"));
            auto* text = find<QPlainTextEdit>(&d, QStringLiteral("txtGuida"));
            EXPECT_TRUE(text->isReadOnly());
            if (round == 0)
                firstText = text->toPlainText();
            EXPECT_EQ(text->toPlainText(), firstText);
            EXPECT_EQ(app::helpParagraphs(text->toPlainText()).size(), 23);
            enter(text);
            type(text, QStringLiteral("appunti"));
            EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("appunti")));
            click(find(&d, QStringLiteral("btnChiudi")));
            EXPECT_FALSE(d.isVisible());
        });
        click(find(menu, QStringLiteral("imgGuida")));
    }
    EXPECT_EQ(h.dialogs.opened.size(), 2);
}

TEST_F(MainMenu, TheWebPictureOpensTheProductPage)
{
    click(find(menu, QStringLiteral("imgSito")));
    EXPECT_EQ(h.opener.opened, QStringList{app::kWebAddress});
    EXPECT_TRUE(app::kWebAddress.startsWith(QStringLiteral("https://www.example.com")));
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MainMenu, TheExitPictureEndsTheProgram)
{
    // runEventLoop returns 99 when its guard fires, so 0 shows that the exit picture itself ended
    // the loop with a zero code.
    EXPECT_EQ(runEventLoop([&] { click(find(menu, QStringLiteral("imgEsci"))); }), 0);
}

// ---- Product-information windows -------------------------------------------------

QUrl openedLink(const Harness& h)
{
    // Any count other than one adds a failure and returns an empty URL, so the callers' checks
    // fail instead of reading past the list.
    if (h.opener.opened.size() != 1) {
        ADD_FAILURE() << "opened " << h.opener.opened.size() << " links";
        return {};
    }
    EXPECT_FALSE(h.opener.urls.first().isLocalFile());
    // Strict parsing rejects an address that holds characters which should have been
    // percent-encoded.
    return QUrl(h.opener.opened.first(), QUrl::StrictMode);
}

TEST_F(HarnessTest, TheSupportLinkOpensANewMessageFromTheTextOrThePicture)
{
    for (const char* control : {"lnkWeb", "imgEmail"}) {
        SCOPED_TRACE(control);
        h.opener.opened.clear();
        app::TfrmInfo info(nullptr);
        info.show();
        QWidget* w = find(&info, QLatin1String(control));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        const QUrl link = openedLink(h);
        EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(link.path(), app::kSupportAddress);
        const QUrlQuery query(link);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                  QStringLiteral("Software Corvesta 2.0"));
        EXPECT_TRUE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                        .startsWith(QStringLiteral("Salve, desidererei")));
        // A raw blank in the opened string would mean the subject or body went out unencoded.
        EXPECT_FALSE(h.opener.opened.first().contains(u' '));
        EXPECT_EQ(find<app::LinkLabel>(&info, QStringLiteral("lnkWeb"))->colour(), app::kLinkColour);
    }
}

TEST_F(HarnessTest, PressingALinkTurnsItsTextOrangeAndReleasingDarkBlue)
{
    app::TfrmSplash splash(nullptr);
    splash.show();
    auto* text = find<app::LinkLabel>(&splash, QStringLiteral("lnkWeb"));
    QWidget* picture = find(&splash, QStringLiteral("imgWeb"));
    // Pressing either the text or the picture must recolour the text label, and releasing must
    // restore it.
    for (QWidget* w : {static_cast<QWidget*>(text), picture}) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        EXPECT_EQ(text->colour(), app::kLinkPressedColour);
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
        EXPECT_EQ(text->colour(), app::kLinkColour);
    }
    // Each release over the link opened the web page, as it is, without quotes.
    EXPECT_EQ(h.opener.opened, (QStringList{app::kWebAddress, app::kWebAddress}));
    click(find(&splash, QStringLiteral("btnChiudi")));
    EXPECT_FALSE(splash.isVisible());
}

TEST(MailLinks, EveryValueTravelsPercentEncoded)
{
    // Both values carry characters that have a meaning in a URL (&, =, ?, #, +, %), a non-ASCII
    // letter and a CRLF pair, all of which must survive the trip unchanged.
    const QString subject = QStringLiteral("Prenotazione n. 5 & 6 = ok? #1 +50% è");
    const QString body = QStringLiteral("Gentile cliente,\r\nla conferma è qui: a+b=c & d %41");
    const QUrl link = app::mailtoLink(QStringLiteral("mario.rossi@example.com"), subject, body);
    const QString encoded = link.toString(QUrl::FullyEncoded);
    for (QChar c : {u' ', u'è', u'#', u'\r', u'\n'})
        EXPECT_FALSE(encoded.contains(c)) << encoded.toStdString();
    const QUrlQuery query(QUrl(encoded, QUrl::StrictMode));
    // Exactly two items shows that the & and = inside the values did not split them into extra
    // pairs.
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    // With no subject or body the link has no query at all, not even an empty one.
    EXPECT_EQ(app::mailtoLink(QStringLiteral("a@example.com")).toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:a@example.com"));
}

}  // namespace
