/*
 * Checks the platform layer's application setup, its message boxes and the busy cursor shown while
 * a file lock is awaited. The first test compares the application name, the box titles and the
 * texts of the standard buttons from platform::messageBox with Italian strings, plus one Qt
 * translation. The second maps each MessageKind to its set of standard buttons. The third takes a
 * storage::FileLock on a temporary path, first while the lock is free and then while a LockHolder
 * of each kind holds it. LockWaits records the override cursor during the wait, and its callback
 * releases the holder.
 */
#include "platform/Application.h"
#include "platform/Services.h"
#include "storage/WholeFile.h"
#include "support/Workstations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include <optional>

namespace {

// The test program starts like the real one (tests/support/TestMain.cpp).
TEST(Application, QtsOwnTextsAreItalianAndUntitledBoxesCarryTheProgramsName)
{
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Corvesta"));

    const struct {
        platform::MessageKind kind;
        QMessageBox::StandardButton button;
        const char* text;
    } cases[] = {
        {platform::MessageKind::Confirmation, QMessageBox::Yes, "Sì"},
        {platform::MessageKind::Confirmation, QMessageBox::No, "No"},
        {platform::MessageKind::Warning, QMessageBox::Cancel, "Annulla"},
        {platform::MessageKind::Plain, QMessageBox::Ok, "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The box has no parent and no title of its own, yet it must carry the program's name as
        // its title.
        const auto box = platform::messageBox(nullptr, c.kind, QStringLiteral("Testo"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Corvesta"));
        EXPECT_EQ(box->text(), QStringLiteral("Testo"));
        QAbstractButton* button = box->button(c.button);
        ASSERT_NE(button, nullptr);
        // Removing '&' drops the mnemonic marker, so "&Sì" compares as "Sì".
        EXPECT_EQ(button->text().remove(u'&'), QString::fromUtf8(c.text));
    }
    // The print dialog and the preview's platform texts come from the same translation.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Stampa"));
}

TEST(Application, MessageBoxesHaveTheButtonsOfTheirKind)
{
    const struct {
        platform::MessageKind kind;
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        {platform::MessageKind::Warning, QMessageBox::Ok | QMessageBox::Cancel},
        {platform::MessageKind::Information, QMessageBox::Ok | QMessageBox::Cancel},
        {platform::MessageKind::Error, QMessageBox::Ok | QMessageBox::Cancel},
        {platform::MessageKind::Confirmation, QMessageBox::Yes | QMessageBox::No},
        {platform::MessageKind::Plain, QMessageBox::Ok},
    };
    // The whole flag set is compared, so an extra button, such as Cancel on a Plain box, fails the
    // case.
    for (const auto& c : cases)
        EXPECT_EQ(platform::messageBox(nullptr, c.kind, QString())->standardButtons(), c.buttons);
}

TEST(Application, TheBusyCursorShowsWhileALockHeldElsewhereIsWaitedForAndOnlyThen)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Corvesta.ini.lock"));
    std::optional<Qt::CursorShape> during;
    const auto seeCursor = [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // An absent override cursor is kept as nullopt, so it can never match a cursor shape.
        during = cursor ? std::optional(cursor->shape()) : std::nullopt;
    };
    {
        // A free lock is taken at once: no wait, no busy cursor.
        const testing_support::LockWaits waits(seeCursor);
        const storage::FileLock lock(path);
        EXPECT_TRUE(lock.locked());
        EXPECT_EQ(waits.started(), 0);
    }
    for (const auto kind :
         {testing_support::LockHolder::Kind::FileDescription, testing_support::LockHolder::Kind::Process}) {
        SCOPED_TRACE(testing_support::LockHolder::name(kind));
        // Reset, so a shape seen with the previous kind cannot satisfy the check below.
        during.reset();
        testing_support::LockHolder other(kind, path);
        const testing_support::LockWaits waits([&] {
            seeCursor();
            // The cursor is read before the holder lets go, so it shows the state while the wait
            // is still under way.
            other.letGo();
        });
        const storage::FileLock lock(path);
        EXPECT_TRUE(lock.locked());
        EXPECT_EQ(waits.started(), 1);
        EXPECT_EQ(during, std::optional(Qt::WaitCursor));
        // Once the lock is taken the override cursor is gone again, so the busy cursor spans only
        // the wait.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
