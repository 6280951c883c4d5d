/*
 * Builds the whole program's windows and checks them as a set: the written manual carries every
 * window's help topic, each long-lived window is registered once and starts hidden, and each
 * main-menu area, by picture and by button, shows its window and brings the menu back when that
 * window closes.
 */
#include "app/Manual.h"
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "support/Harness.h"
#include "support/ProgramTables.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QAbstractButton>

using namespace testing_support;

namespace {

class WholeProgram : public HarnessTest {
protected:
    void SetUp() override { program.create(&documents::createProgramWindows); }
    app::Program program;
};

TEST_F(WholeProgram, TheManualIsWrittenFromEveryWindowsHelp)
{
    // ensureManual produces Guida.pdf in the harness folder, whose text is then read back with
    // whitespace collapsed.
    ASSERT_TRUE(app::ensureManual());
    const QString text = pdfText(h.file(QStringLiteral("Guida.pdf"))).simplified();
    const auto topics = documents::programHelpTopics();
    ASSERT_GE(topics.size(), 14u);
    for (const app::HelpTopic& topic : topics) {
        SCOPED_TRACE(topic.title.toStdString());
        EXPECT_FALSE(topic.text.isEmpty());
        EXPECT_TRUE(text.contains(topic.title));
        // Only the last 30 characters of each topic's last paragraph are sought, simplified like
        // the manual text.
        EXPECT_TRUE(text.contains(app::helpParagraphs(topic.text).constLast().right(30).simplified()));
    }
}

TEST_F(WholeProgram, EveryLongLivedWindowExistsOnce)
{
    const QStringList registered = ui::registeredWindows();
    for (const char* name : kLongLivedWindows) {
        const QString variable = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        // The count must be 1, so a variable registered twice fails.
        EXPECT_EQ(registered.count(variable), 1);
        ASSERT_TRUE(ui::window(variable));
        EXPECT_FALSE(ui::window(variable)->isVisible());
    }
}

TEST_F(WholeProgram, EachMainMenuPictureShowsItsWindowAndClosingReturnsToTheMenu)
{
    QWidget* menu = ui::window(QStringLiteral("frmAvvio"));
    for (const auto& a : kMenuAreas) {
        // Each area has a picture and a button, prefixed img and btn, and both must lead to the
        // same target.
        for (const char* prefix : {"img", "btn"}) {
            SCOPED_TRACE(std::string(prefix) + a.area);
            ui::showWindow(menu);
            click(find<QAbstractButton>(menu, QString::fromLatin1(prefix) + QString::fromLatin1(a.area)));
            QWidget* target = ui::window(QString::fromLatin1(a.target));
            ASSERT_TRUE(target);
            EXPECT_TRUE(target->isVisible());
            EXPECT_FALSE(menu->isVisible());
            target->close();
            EXPECT_FALSE(target->isVisible());
            EXPECT_TRUE(menu->isVisible());
        }
    }
}

}  // namespace
