/*
 * Tests the year chooser on a window holding a year field and an open button linked by
 * setupYearField. SceltaAnnoArchivio must turn exactly four digits into the year and a file named
 * by it plus the given extension, and must refuse anything else with one warning and focus back on
 * the field. The field keeps at most four digits and moves on with Return, and currentYearText
 * pads the clock's year to four digits.
 */
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/FieldConventions.h"
#include "ui/YearChooser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace testing_support;
using platform::MessageKind;

namespace {

// A window with a year field and an open button.
class YearChooser : public HarnessTest {
protected:
    YearChooser()
    {
        auto* layout = new QVBoxLayout(&window);
        year = new QLineEdit(&window);
        year->setObjectName(QStringLiteral("txtAnno"));
        button = new QPushButton(QStringLiteral("Apri"), &window);
        button->setObjectName(QStringLiteral("btnApri"));
        layout->addWidget(year);
        layout->addWidget(button);
        // Runs after both widgets exist, because it links the field to the button that Return
        // moves focus to.
        ui::setupYearField(*fields, year, button);
        window.show();
    }
    QWidget window;
    QLineEdit* year;
    QPushButton* button;
    ui::FieldConventions* fields = new ui::FieldConventions(&window);
};

TEST_F(YearChooser, FourDigitsGiveTheYearsFileInTheProgramFolder)
{
    year->setText(QStringLiteral("2024"));
    const auto archive = ui::SceltaAnnoArchivio(&window, year, u".car");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->path, h.file(QStringLiteral("2024.car")));
    EXPECT_EQ(archive->year, QStringLiteral("2024"));
    // A leading zero counts as a digit, so 0999 still gives 0999.sca and is not read as a number.
    year->setText(QStringLiteral("0999"));
    EXPECT_EQ(ui::SceltaAnnoArchivio(&window, year, u".sca")->path, h.file(QStringLiteral("0999.sca")));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(YearChooser, AnythingElseGetsTheWarningAndTheFocusBack)
{
    // Blanks around a year can only be pasted or set by the program; they never
    // make a shorter file name.
    for (const char* text : {"", "202", "20245", " 202", "202 ", "20a4", "２０２４"}) {
        SCOPED_TRACE(text);
        h.messages.clear();
        year->setText(QString::fromUtf8(text));
        // Focus goes to the button first, so the later hasFocus check shows the chooser put it
        // back on the field.
        enter(button);
        EXPECT_FALSE(ui::SceltaAnnoArchivio(&window, year, u".car"));
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        EXPECT_TRUE(year->hasFocus());
    }
}

TEST_F(YearChooser, TheFieldTakesFourDigitsAndReturnMovesOn)
{
    enter(year);
    type(year, QStringLiteral("2x0 2-56"));
    // The letter, the blank and the dash are dropped, and the fifth digit, 6, is refused, which
    // leaves 2025.
    EXPECT_EQ(year->text(), QStringLiteral("2025"));
    pressKey(year, Qt::Key_Return);
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(YearChooser, TheCurrentYearComesFromTheClock)
{
    EXPECT_EQ(ui::currentYearText(), QStringLiteral("2025"));
    // Year 987 comes back as 0987, padded to four digits like the file names.
    h.clock.current = QDateTime(QDate(987, 1, 1), QTime(0, 0));
    EXPECT_EQ(ui::currentYearText(), QStringLiteral("0987"));
}

}  // namespace
