/*
 * Tests that exactly four ASCII digits give the file named year.extension in the program folder,
 * and that any other text gives no path and is not a four-digit year.
 */
#include "storage/YearlyArchive.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace storage;
using testing_support::HarnessTest;

using YearlyArchive = HarnessTest;

TEST_F(YearlyArchive, FourDigitsGiveThePathInTheProgramFolder)
{
    EXPECT_EQ(yearlyArchivePath(u"2024", kBookingsExtension).value_or(QString()), h.file(QStringLiteral("2024.car")));
    EXPECT_EQ(yearlyArchivePath(u"1999", kInvoicesExtension).value_or(QString()), h.file(QStringLiteral("1999.fat")));
    EXPECT_EQ(yearlyArchivePath(u"0000", kScheduleExtension).value_or(QString()), h.file(QStringLiteral("0000.sca")));
}

TEST_F(YearlyArchive, AnythingElseGivesNoPath)
{
    // Wrong lengths, leading or trailing spaces, letters, separators, signs, and fullwidth or
    // Arabic-Indic digits are all refused.
    for (const char16_t* text : {u"", u"202", u"20245", u" 202", u"202 ", u" 2024", u"2024 ", u"20a4", u"2,24", u"-202",
                                 u"\uFF12\uFF10\uFF12\uFF14", u"\u0662\u0660\u0662\u0664"}) {
        EXPECT_FALSE(yearlyArchivePath(text, kQuotesExtension).has_value()) << QString::fromUtf16(text).toStdString();
        EXPECT_FALSE(isFourDigitYear(text));
    }
}
