/*
 * Tests readNumbering and proposedNumber, which turn a numbering section of the settings file into
 * the next document number. readNumbering returns the section's start and year text, with "1" for
 * a blank start. It returns nothing, and shows kSettingsInaccessible, when the settings file
 * cannot be read. proposedNumber adds the document count to the start and appends "/year" only
 * when the year text is "Sì".
 */
#include "app/Numerazione.h"
#include "app/Settings.h"
#include "storage/IniFile.h"
#include "support/Harness.h"

#include <QDate>
#include <QFile>

#include <sys/stat.h>

using namespace testing_support;

namespace {

class NumberingProposal : public HarnessTest {};

TEST_F(NumberingProposal, NewReadsTheKeysSectionWithAStartOfOneWhenBlank)
{
    // With no settings file at all, the start is "1" and the year is empty.
    EXPECT_EQ(app::readNumbering(nullptr, QStringLiteral("fatture"))->start, QStringLiteral("1"));
    EXPECT_EQ(app::readNumbering(nullptr, QStringLiteral("fatture"))->year, QString());
    {
        storage::IniFile settings(app::settingsPath());
        settings.setValue(u"Numerazione Fatture", u"Inizio", u"250");
        settings.setValue(u"Numerazione Fatture", u"Indicazione Anno Solare", u"Sì");
        // A start made only of spaces counts as blank and reads as "1".
        settings.setValue(u"Numerazione Note di Credito", u"Inizio", u"  ");
        ASSERT_TRUE(settings.release());
    }
    const app::Numbering invoices = app::readNumbering(nullptr, QStringLiteral("fatture")).value();
    EXPECT_EQ(invoices.start, QStringLiteral("250"));
    EXPECT_EQ(invoices.year, QStringLiteral("Sì"));
    EXPECT_EQ(app::readNumbering(nullptr, QStringLiteral("ndc"))->start, QStringLiteral("1"));
    EXPECT_EQ(app::readNumbering(nullptr, QStringLiteral("preventivi"))->start, QStringLiteral("1"));
}

TEST_F(NumberingProposal, ASettingsFileThatCannotBeReadStopsNewWithAWarning)
{
    // A FIFO at the settings path is not a regular file, so the read fails.
    ASSERT_TRUE(::mkfifo(QFile::encodeName(app::settingsPath()).constData(), 0644) == 0);
    EXPECT_FALSE(app::readNumbering(nullptr, QStringLiteral("fatture")).has_value());
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(h.messages.shown[0].text, app::kSettingsInaccessible);
}

// Worked cases: " 7 " with " Sì " and count 3 gives 7+3=10 plus "/2024". "-2" with count 5 gives
// 3. Lower-case "si" or "SI" adds no year. Text, a decimal comma, an empty start and
// "9999999999999999" propose no number.
TEST_F(NumberingProposal, StartPlusCountFollowedByTheYearOnlyForSi)
{
    const QDate today(2024, 11, 30);
    const struct {
        const char* start;
        const char* year;
        qint64 count;
        const char* proposed;  // nullptr: no number
    } cases[] = {
        {"1", "Sì", 12, "13/2024"},  {"1", "No", 12, "13"},
        {"100", "", 0, "100"},       {" 7 ", " Sì ", 3, "10/2024"},
        {"1", "si", 0, "1"},         {"1", "SI", 0, "1"},
        {"+5", "", 1, "6"},          {"-2", "", 5, "3"},
        {"dieci", "Sì", 0, nullptr}, {"1,5", "", 0, nullptr},
        {"", "", 0, nullptr},        {"9999999999999999", "", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const auto number =
            app::proposedNumber({QString::fromUtf8(c.start), QString::fromUtf8(c.year)}, c.count, today);
        if (c.proposed)
            EXPECT_EQ(number, std::optional<QString>(QString::fromUtf8(c.proposed)));
        else
            EXPECT_EQ(number, std::nullopt);
    }
}

}  // namespace
