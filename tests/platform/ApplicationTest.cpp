#include "platform/Application.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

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
        const auto box = platform::messageBox(nullptr, c.kind, QStringLiteral("Testo"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Corvesta"));
        EXPECT_EQ(box->text(), QStringLiteral("Testo"));
        QAbstractButton* button = box->button(c.button);
        ASSERT_NE(button, nullptr);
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
    for (const auto& c : cases)
        EXPECT_EQ(platform::messageBox(nullptr, c.kind, QString())->standardButtons(), c.buttons);
}

}  // namespace
