/*
 * Checks the window model: long-lived windows registered by name, whether built at once or on
 * demand, switching between them, modal dialogs keyed by a caller key, and how fixed and maximised
 * frames behave. NavigazioneFinestre finds the target through ui::window, shows it, and then hides
 * the current window. Deferred builders run on the first lookup, or one at a time through
 * buildNextWindow in registration order. DialogoModale creates a new dialog on each call, runs the
 * setup callback on it, shows it, and frees it afterwards.
 */
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <memory>
#include <vector>

using namespace testing_support;

namespace {

// Records the order in which windows are shown and hidden.
class VisibilityLog : public QObject {
public:
    QStringList events;
    // Returning false lets every event still reach the watched window; the filter only records
    // show and hide.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            events << QStringLiteral("show ") + o->objectName();
        if (e->type() == QEvent::Hide)
            events << QStringLiteral("hide ") + o->objectName();
        return false;
    }
};

// A dialog that writes its result into a long-lived window according to its
// caller key, as the pickers do.
class KeyedDialog : public ui::FixedDialog {
public:
    explicit KeyedDialog(QWidget* owner) : ui::FixedDialog(owner)
    {
        setObjectName(QStringLiteral("dlgChiave"));
        // Adds the lblMemory label that holds the caller key.
        ui::addMemoryLabel(this);
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("txtValore"));
    }
    void apply()
    {
        // apply compares exactly against "fatture", so the trimming seen in
        // CallerKeyMatchesExactlyAfterTrimming has to happen in ChiaveChiamante.
        const QString key = ui::ChiaveChiamante(this);
        if (key == QLatin1String("fatture"))
            ui::setControlText(ui::window(QStringLiteral("frmFatture")), QStringLiteral("txtCliente"), edit->text());
    }
    QLineEdit* edit;
};

class WindowModel : public HarnessTest {
protected:
    // Registers target as frmFatture for every test; TearDown removes the entry so the registry
    // carries nothing over between tests.
    void SetUp() override
    {
        target.setObjectName(QStringLiteral("frmFatture"));
        auto* field = new QLineEdit(&target);
        field->setObjectName(QStringLiteral("txtCliente"));
        ui::registerWindow(QStringLiteral("frmFatture"), &target);
    }
    void TearDown() override { ui::unregisterWindow(QStringLiteral("frmFatture")); }
    ui::LongLivedWindow target;
};

TEST_F(WindowModel, SwitchingShowsTheTargetBeforeHidingTheCurrentWindow)
{
    ui::LongLivedWindow current;
    current.setObjectName(QStringLiteral("frmAvvio"));
    ui::setFrame(&current, ui::Frame::Maximised);
    ui::setFrame(&target, ui::Frame::Maximised);
    current.show();
    VisibilityLog log;
    current.installEventFilter(&log);
    target.installEventFilter(&log);

    // The target is shown before the current window is hidden, so there is never a moment when
    // neither window is visible.
    EXPECT_TRUE(ui::NavigazioneFinestre(&current, QStringLiteral("frmFatture")));
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("show frmFatture"), QStringLiteral("hide frmAvvio")}));
    EXPECT_TRUE(target.isVisible());
    EXPECT_FALSE(current.isVisible());
    EXPECT_TRUE(target.windowState() & Qt::WindowMaximized);
}

TEST_F(WindowModel, SwitchingToAWindowNotBuiltYetChangesNothing)
{
    ui::LongLivedWindow current;
    current.show();
    // An unknown name returns false and leaves the current window shown.
    EXPECT_FALSE(ui::NavigazioneFinestre(&current, QStringLiteral("frmNonEsiste")));
    EXPECT_TRUE(current.isVisible());
}

TEST_F(WindowModel, AWindowRegisteredToBeBuiltIsBuiltOnceOnItsFirstLookup)
{
    std::vector<std::unique_ptr<QWidget>> built;
    QStringList order;
    // Makes a builder for a name that may look up another window first. The builder registers its
    // own window before returning it, which is why its name finds nothing while it runs.
    const auto builder = [&](const QString& variable, const QString& looksUp) {
        return [&, variable, looksUp] {
            order << variable;
            // A window built while another one is built; its own name finds nothing yet.
            if (!looksUp.isEmpty()) {
                EXPECT_TRUE(ui::window(looksUp));
            }
            EXPECT_EQ(ui::window(variable), nullptr);
            built.push_back(std::make_unique<ui::LongLivedWindow>());
            ui::registerWindow(variable, built.back().get());
            return built.back().get();
        };
    };
    // frmUno's builder looks up frmDue, so building frmUno also builds frmDue, nested inside it.
    ui::registerWindowBuilder(QStringLiteral("frmUno"), builder(QStringLiteral("frmUno"), QStringLiteral("frmDue")));
    ui::registerWindowBuilder(QStringLiteral("frmDue"), builder(QStringLiteral("frmDue"), {}));
    ui::registerWindowBuilder(QStringLiteral("frmTre"), builder(QStringLiteral("frmTre"), {}));
    // Registered, not built.
    EXPECT_EQ(ui::registeredWindows(), (QStringList{"frmFatture", "frmUno", "frmDue", "frmTre"}));
    EXPECT_TRUE(order.isEmpty());

    QWidget* uno = ui::window(QStringLiteral("frmUno"));
    ASSERT_TRUE(uno);
    EXPECT_EQ(order, (QStringList{"frmUno", "frmDue"}));
    // A second lookup returns the same window without running the builder again.
    EXPECT_EQ(ui::window(QStringLiteral("frmUno")), uno);
    EXPECT_EQ(order.size(), 2);

    // The ones left are built one at a time, in registration order.
    EXPECT_TRUE(ui::buildNextWindow());
    EXPECT_EQ(order, (QStringList{"frmUno", "frmDue", "frmTre"}));
    EXPECT_FALSE(ui::buildNextWindow());
    EXPECT_TRUE(ui::NavigazioneFinestre(&target, QStringLiteral("frmTre")));
    EXPECT_TRUE(ui::window(QStringLiteral("frmTre"))->isVisible());

    // Dropped before it is built: never built.
    ui::registerWindowBuilder(QStringLiteral("frmQuattro"), builder(QStringLiteral("frmQuattro"), {}));
    ui::unregisterWindow(QStringLiteral("frmQuattro"));
    EXPECT_EQ(ui::window(QStringLiteral("frmQuattro")), nullptr);
    EXPECT_EQ(order.size(), 3);
    // Unregistering the windows built here keeps them out of later tests.
    for (const char* variable : {"frmUno", "frmDue", "frmTre"})
        ui::unregisterWindow(QString::fromLatin1(variable));
}

TEST_F(WindowModel, CallerKeyMatchesExactlyAfterTrimming)
{
    const struct {
        const char* key;
        bool writes;
    } cases[] = {
        {"fatture", true}, {"  fatture\t", true}, {"Fatture", false}, {"fattura", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ui::setControlText(&target, QStringLiteral("txtCliente"), QStringLiteral("prima"));
        // The DialogoModale setup callback sets the key before the dialog is shown, so apply
        // already sees it.
        h.dialogs.expect(QStringLiteral("dlgChiave"), [](QDialog& d) {
            auto& dialog = static_cast<KeyedDialog&>(d);
            dialog.edit->setText(QStringLiteral("Rossi Mario"));
            dialog.apply();
        });
        // The dialog's own class name is what the host sees.
        ui::DialogoModale<KeyedDialog>(&target,
                                       [&](KeyedDialog& d) { ui::setChiaveChiamante(&d, QString::fromUtf8(c.key)); });
        EXPECT_EQ(textOf(&target, QStringLiteral("txtCliente")),
                  c.writes ? QStringLiteral("Rossi Mario") : QStringLiteral("prima"));
    }
}

TEST_F(WindowModel, EachOpeningGivesAFreshDialogThatIsFreedAfterwards)
{
    QPointer<QDialog> first;
    h.dialogs.expect(QStringLiteral("dlgChiave"), [&](QDialog& d) {
        first = &d;
        static_cast<KeyedDialog&>(d).edit->setText(QStringLiteral("digitato"));
    });
    ui::DialogoModale<KeyedDialog>(&target);
    // The dialog is deleted once DialogoModale returns, which clears the QPointer.
    EXPECT_TRUE(first.isNull());

    QString seen = QStringLiteral("?");
    h.dialogs.expect(QStringLiteral("dlgChiave"),
                     [&](QDialog& d) { seen = static_cast<KeyedDialog&>(d).edit->text(); });
    ui::DialogoModale<KeyedDialog>(&target);
    // A new dialog is built for the second opening, so the text typed in the first one is gone.
    EXPECT_EQ(seen, QString());
}

TEST_F(WindowModel, DialogWithoutKeyKeepsItsDesignText)
{
    KeyedDialog dialog(&target);
    // Without a key, lblMemory keeps its design text, which is its own name, and stays hidden.
    EXPECT_EQ(ui::controlText(&dialog, QStringLiteral("lblMemory")), QStringLiteral("lblMemory"));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblMemory"))->isVisibleTo(&dialog));
}

TEST_F(WindowModel, FixedDialogIgnoresEscAndWindowClose)
{
    // Esc and the window manager's close are both ignored; only chiudi, wired to the button, hides
    // the dialog.
    ui::FixedDialog dialog(&target, ui::Frame::FixedCentredOwner, QSize(300, 200));
    auto* button = new QPushButton(QStringLiteral("Chiudi"), &dialog);
    QObject::connect(button, &QPushButton::clicked, &dialog, &ui::FixedDialog::chiudi);
    dialog.show();
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    pressKey(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(button->autoDefault());
    click(button);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(WindowModel, LongListsAndMaximisedWindowsFillTheScreenAlsoWhereNothingMaximisesThem)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A long-list dialog, shown by its host as any dialog is.
    ui::FixedDialog list(&target, ui::Frame::Maximised);
    // Clears the maximised state, as a platform that does not maximise would; showing must still
    // stretch the dialog over the available screen area.
    list.setWindowState(Qt::WindowNoState);  // as where no window manager maximises it
    list.resize(300, 200);
    list.show();
    EXPECT_EQ(list.size(), area.size());
    // A long-lived window.
    ui::LongLivedWindow editor;
    ui::setFrame(&editor, ui::Frame::Maximised);
    editor.resize(300, 200);
    ui::showWindow(&editor);
    EXPECT_EQ(editor.size(), area.size());
}

TEST_F(WindowModel, FixedLongLivedWindowIgnoresTheWindowManagersClose)
{
    ui::LongLivedWindow fixed;
    // close() is ignored for this frame; only closeWindow hides the window.
    ui::setFrame(&fixed, ui::Frame::FixedCentredScreen, QSize(434, 419));
    fixed.show();
    fixed.close();
    EXPECT_TRUE(fixed.isVisible());
    fixed.closeWindow();
    EXPECT_FALSE(fixed.isVisible());
}

}  // namespace
