// A command that shows something from the moment the mouse button goes down on
// it (the waiting texts of the period summary and of the searches) runs
// wherever it is clicked: between the press and the release nothing in its
// window moves, so the release lands where the press did.
#include "registers/CustomerRecords.h"
#include "registers/bookings/MenuRiepilogo.h"
#include "registers/customers/TrovaClienti.h"
#include "registers/fines/ImpContrattiNSC.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

// Where a widget lies in its window.
QRect placeOf(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Keeps where a widget lies at the moment a mouse button comes up on it.
class PlaceAtRelease : public QObject {
public:
    explicit PlaceAtRelease(QWidget* w) : w_(w) { w->installEventFilter(this); }
    QRect place;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            place = placeOf(w_);
        return false;
    }

private:
    QWidget* w_;
};

class PressAndRelease : public HarnessTest {
protected:
    void TearDown() override
    {
        ui::unregisterWindow(QStringLiteral("frmMenuRiepilogo"));
        ui::unregisterWindow(QStringLiteral("frmAvvio"));
    }

    QWidget owner;
    ui::LongLivedWindow mainMenu;
};

TEST_F(PressAndRelease, ACommandShowingAWaitingTextRunsWhereverItIsClicked)
{
    appendCustomers({fullCustomer(QStringLiteral("uno"))});
    bool summaryShown = false;
    bool waitingWhileShown = false;
    h.dialogs.always(QStringLiteral("registers::TfrmRiepilogo"), [&](QDialog& d) {
        summaryShown = true;
        waitingWhileShown = d.parentWidget()->findChild<QLabel*>(QStringLiteral("lblAttendere"))->isVisible();
    });

    const struct {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> open;
        const char* command;
        std::function<bool(QWidget&)> ran;
    } cases[] = {
        {"bookings in a period",
         [&]() -> std::unique_ptr<QWidget> {
             auto menu = std::make_unique<registers::TfrmMenuRiepilogo>();
             ui::registerWindow(QStringLiteral("frmMenuRiepilogo"), menu.get());
             ui::registerWindow(QStringLiteral("frmAvvio"), &mainMenu);
             menu->show();
             for (const auto& [control, value] : {std::pair{"txtGiornoInizio", "01"},
                                                  {"txtMeseInizio", "Marzo"},
                                                  {"txtGiornoFine", "31"},
                                                  {"txtMeseFine", "Marzo"}})
                 ui::setControlText(menu.get(), QLatin1String(control), QLatin1String(value));
             summaryShown = waitingWhileShown = false;
             return menu;
         },
         "btnVisualizza", [&](QWidget&) { return summaryShown && waitingWhileShown; }},
        {"customer search",
         [&]() -> std::unique_ptr<QWidget> {
             return openWithKey<registers::TfrmTrovaClienti>(&owner, QStringLiteral("clienti"));
         },
         "btnCerca", [](QWidget& w) { return find(&w, QStringLiteral("panContainer"))->isVisible(); }},
        {"contract import",
         [&]() -> std::unique_ptr<QWidget> {
             auto w = openWithKey<registers::TfrmImpContrattiNSC>(&owner, QStringLiteral("multe"));
             find<QLineEdit>(w.get(), QStringLiteral("txtAnno"))->setText(QStringLiteral("2025"));
             click(find(w.get(), QStringLiteral("btnApri")));
             return w;
         },
         "btnCerca", [](QWidget& w) { return find(&w, QStringLiteral("panContainer"))->isVisible(); }},
    };
    for (const auto& c : cases) {
        for (const double across : {0.25, 0.75}) {
            SCOPED_TRACE(std::string(c.window) + (across < 0.5 ? ", left quarter" : ", right quarter"));
            const std::unique_ptr<QWidget> window = c.open();
            QWidget* command = find(window.get(), QLatin1String(c.command));
            auto* waiting = find<QLabel>(window.get(), QStringLiteral("lblAttendere"));
            const QRect before = placeOf(command);
            const PlaceAtRelease atRelease(command);
            clickAt(command, QPoint(int(command->width() * across), command->height() / 2));
            EXPECT_EQ(atRelease.place, before);
            EXPECT_TRUE(c.ran(*window));
            EXPECT_FALSE(waiting->isVisibleTo(window.get()));
            EXPECT_TRUE(h.messages.shown.empty());
        }

        // Pressed, then released away from the command: nothing runs and the
        // waiting text goes away.
        SCOPED_TRACE(std::string(c.window) + ", released away");
        const std::unique_ptr<QWidget> window = c.open();
        QWidget* command = find(window.get(), QLatin1String(c.command));
        auto* waiting = find<QLabel>(window.get(), QStringLiteral("lblAttendere"));
        QTest::mousePress(command, Qt::LeftButton, Qt::NoModifier, QPoint(command->width() / 4, 4));
        EXPECT_TRUE(waiting->isVisible());
        QTest::mouseRelease(command, Qt::LeftButton, Qt::NoModifier, QPoint(command->width() / 4, -20));
        EXPECT_FALSE(c.ran(*window));
        EXPECT_FALSE(waiting->isVisibleTo(window.get()));
    }
}

}  // namespace
