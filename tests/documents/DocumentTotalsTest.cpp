/*
 * Checks computeTotals, which reads the quantity, price and discount texts of each row of a
 * DocumentFigures, writes each row's amount back and fills the taxable, tax, with-VAT, exempt and
 * grand totals as comma-decimal texts, returning false when a text is not a number. The helper
 * figures builds the figures from Row literals and a VAT rate, and totals gathers the five totals
 * in one fixed order so that each case compares them as a single list. The cases cover blanks
 * filled in, passed-over rows, exempt rows, rounding, repeated runs, parse failures and
 * amountTooLong.
 */
#include "documents/editor/DocumentTotals.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

using documents::computeTotals;
using documents::DocumentFigures;
using documents::ItemFigures;

namespace {

// One row as typed. A row written with three texts is taxable and has an empty amount, so only the
// tests of passed-over rows need the last two members.
struct Row {
    const char* quantity;
    const char* price;
    const char* discount;
    bool exempt = false;
    const char* amount = "";
};

// Copies the rows into f.rows by position, from index 0. Rows past the list keep what a fresh
// DocumentFigures holds, so the list must not be longer than f.rows.
DocumentFigures figures(std::initializer_list<Row> rows, const char* vat)
{
    DocumentFigures f;
    std::size_t i = 0;
    for (const Row& r : rows) {
        f.rows[i].quantity = QString::fromUtf8(r.quantity);
        f.rows[i].price = QString::fromUtf8(r.price);
        f.rows[i].discount = QString::fromUtf8(r.discount);
        f.rows[i].amount = QString::fromUtf8(r.amount);
        f.rows[i].exempt = r.exempt;
        ++i;
    }
    f.vatRate = QString::fromUtf8(vat);
    return f;
}

// The order here, taxable, tax, with VAT, exempt, grand total, is the order of every expected list
// in the tests below.
QStringList totals(const DocumentFigures& f) { return {f.taxable, f.tax, f.withVat, f.exempt, f.total}; }

}  // namespace

TEST(DocumentTotals, WorkedExampleGivesTheShownTexts)
{
    // Row 0: 3 × 19,99 = 59,97, less 15% gives 50,9745, kept to four decimals. Row 1 has no
    // quantity and gets "1". Row 2 has no price and gets "0,00". Row 3 is exempt. Row 4 is all
    // blank and is passed over. Taxable is 50,9745 + 12,50 = 63,4745, so the tax at 22% is
    // 13,96439 and the total with VAT is 77,43889.
    DocumentFigures f = figures(
        {{"3", "19,99", "15"}, {"", "12,50", ""}, {"2", "", ""}, {"1", "100,00", "", true}, {"", "", ""}}, "22");
    EXPECT_TRUE(computeTotals(f));
    EXPECT_EQ(f.rows[0].amount, QStringLiteral("50,9745"));
    EXPECT_EQ(f.rows[1].quantity, QStringLiteral("1"));
    EXPECT_EQ(f.rows[1].amount, QStringLiteral("12,50"));
    EXPECT_EQ(f.rows[2].price, QStringLiteral("0,00"));
    EXPECT_EQ(f.rows[2].amount, QStringLiteral("0,00"));
    EXPECT_EQ(f.rows[3].amount, QStringLiteral("100,00"));
    EXPECT_EQ(f.rows[4].amount, QString());  // passed over
    EXPECT_EQ(f.rows[4].quantity, QString());
    // Each total is rounded on its own: 63,47 + 13,96 is 77,43, the total with VAT 77,44.
    EXPECT_EQ(totals(f), QStringList({"63,47", "13,96", "77,44", "100,00", "177,44"}));
    EXPECT_EQ(f.vatRate, QStringLiteral("22"));  // untouched

    // Running it again gives the same texts.
    const DocumentFigures again = [&] {
        DocumentFigures copy = f;
        computeTotals(copy);
        return copy;
    }();
    EXPECT_EQ(totals(again), totals(f));
    for (std::size_t i = 0; i < f.rows.size(); ++i)
        EXPECT_EQ(again.rows[i].amount, f.rows[i].amount) << i;
}

// Invoice case: 2 × 10,50 = 21, less 10% = 18,90; tax 4,158 → 4,16; with VAT 23,058 → 23,06; plus
// the exempt 5,00 gives 28,06. A discount of 150 on 10 gives -5, and 10% VAT of that is -0,50.
// Rows keep four decimals (9,42477 → 9,4248) while the totals keep two (9,42483 → 9,42). A blank
// VAT rate counts as 0, and a row with only a discount is passed over.
TEST(DocumentTotals, OtherDocumentExamples)
{
    const struct {
        const char* name;
        DocumentFigures figures;
        QStringList amounts;
        QStringList totals;
    } cases[] = {
        {"invoice: discount and an exempt row with no quantity",
         figures({{"2", "10,50", "10"}, {"", "5", "", true}}, "22"),
         {"18,90", "5,00"},
         {"18,90", "4,16", "23,06", "5,00", "28,06"}},
        {"delivery note", figures({{"2", "10", "10"}}, "22"), {"18,00"}, {"18,00", "3,96", "21,96", "0,00", "21,96"}},
        {"the same row exempt",
         figures({{"2", "10", "10", true}}, "22"),
         {"18,00"},
         {"0,00", "0,00", "0,00", "18,00", "18,00"}},
        {"all rows empty", figures({}, "22"), {}, {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"a discount of 100",
         figures({{"4", "7,25", "100"}}, "22"),
         {"0,00"},
         {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"a discount over 100 goes negative",
         figures({{"1", "10", "150"}}, "10"),
         {"-5,00"},
         {"-5,00", "-0,50", "-5,50", "0,00", "-5,50"}},
        {"only a discount: passed over",
         figures({{"", "", "20"}}, "22"),
         {""},
         {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"blank VAT rate", figures({{"1", "10", ""}}, "  "), {"10,00"}, {"10,00", "0,00", "10,00", "0,00", "10,00"}},
        {"four decimals in rows, two in totals",
         figures({{"3", "3,14159", ""}, {"1", "0,00006", ""}}, "0"),
         {"9,4248", "0,0001"},  // 9,42477 and 0,00006
         {"9,42", "0,00", "9,42", "0,00", "9,42"}},
        {"blanks around the numbers",
         figures({{" 2 ", " 1,5", " 10 "}}, " 22 "),
         {"2,70"},
         {"2,70", "0,59", "3,29", "0,00", "3,29"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFigures f = c.figures;
        EXPECT_TRUE(computeTotals(f));
        // Only as many rows as the case lists are checked. An empty list checks none.
        for (int i = 0; i < c.amounts.size(); ++i)
            EXPECT_EQ(f.rows[static_cast<std::size_t>(i)].amount, c.amounts[i]) << i;
        EXPECT_EQ(totals(f), c.totals);
    }
}

// Both rows lack quantity and price, so their amounts are read as they stand and are not
// rewritten: "2,5" stays "2,5". Taxable is 40 + 10 = 50, tax 11, with VAT 61, and the exempt 2,5
// is shown as 2,50 in its total, giving 63,50.
TEST(DocumentTotals, PassedOverRowsCountWhatTheirAmountShows)
{
    // Quantity and price removed without typing in them: the old amount still counts.
    DocumentFigures f = figures({{"", "", "", false, "40,00"}, {"", "", "", true, "2,5"}, {"1", "10", ""}}, "22");
    EXPECT_TRUE(computeTotals(f));
    EXPECT_EQ(f.rows[0].amount, QStringLiteral("40,00"));
    EXPECT_EQ(f.rows[1].amount, QStringLiteral("2,5"));
    EXPECT_EQ(totals(f), QStringList({"50,00", "11,00", "61,00", "2,50", "63,50"}));
}

// Before the tick the taxable total is 100 + 50 = 150 and the tax 33. After it, row 1's 50 moves
// to the exempt total: taxable 100, tax 22, with VAT 122, grand total 122 + 50 = 172.
TEST(DocumentTotals, TickingExemptMovesTheAmountBetweenTheTotals)
{
    DocumentFigures f = figures({{"1", "100", ""}, {"2", "25", ""}}, "22");
    EXPECT_TRUE(computeTotals(f));
    EXPECT_EQ(totals(f), QStringList({"150,00", "33,00", "183,00", "0,00", "183,00"}));
    f.rows[1].exempt = true;
    EXPECT_TRUE(computeTotals(f));
    EXPECT_EQ(totals(f), QStringList({"100,00", "22,00", "122,00", "50,00", "172,00"}));
}

// Only a comma is a decimal sign, so "1.5" fails and so do "1,2,3" and "2,2,". On failure all five
// totals read "0,00". Rows before the failing one already hold their amounts, as row 0's "10,00"
// shows. A failingRow of 3 means every row was read first: the VAT rate is parsed after the rows,
// and the bad amount sits in the last row.
TEST(DocumentTotals, TextThatIsNotANumberStopsWhereItIsMet)
{
    const struct {
        const char* name;
        DocumentFigures figures;
        int failingRow;  // rows before it are computed, rows after it untouched
    } cases[] = {
        {"price", figures({{"1", "10", ""}, {"", "1,2,3", ""}, {"1", "5", ""}}, "22"), 1},
        {"quantity", figures({{"1", "10", ""}, {"abc", "4", ""}, {"1", "5", ""}}, "22"), 1},
        {"discount", figures({{"1", "10", ""}, {"2", "4", "1.5"}, {"1", "5", ""}}, "22"), 1},
        {"amount of a passed-over row", figures({{"1", "10", ""}, {"1", "4", ""}, {"", "", "", false, "x"}}, "22"), 3},
        {"VAT rate", figures({{"1", "10", ""}, {"1", "4", ""}, {"1", "5", ""}}, "2,2,"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFigures f = c.figures;
        if (c.failingRow == 1)
            f.rows[2].amount = QStringLiteral("old");
        EXPECT_FALSE(computeTotals(f));
        EXPECT_EQ(totals(f), QStringList({"0,00", "0,00", "0,00", "0,00", "0,00"}));
        EXPECT_EQ(f.rows[0].amount, QStringLiteral("10,00"));
        if (c.failingRow == 1) {
            EXPECT_EQ(f.rows[2].amount, QStringLiteral("old"));
        }
    }

    // The failing row keeps the "1" or "0,00" already written into it.
    DocumentFigures f = figures({{"", "x", ""}, {"1", "", "y"}}, "22");
    EXPECT_FALSE(computeTotals(f));
    EXPECT_EQ(f.rows[0].quantity, QStringLiteral("1"));
    EXPECT_EQ(f.rows[1].price, QString());  // not reached
}

TEST(DocumentTotals, AmountsThatTheRecordCannotHoldAreFound)
{
    // 1 × 12345678,5 is written "12345678,50", eleven characters. Dropping the trailing zero keeps
    // the value, so amountTooLong finds nothing.
    DocumentFigures f = figures({{"1", "12345678,5", ""}}, "0");
    EXPECT_TRUE(computeTotals(f));
    // "12345678,50" is eleven characters; cut to ten it keeps its value.
    EXPECT_EQ(f.rows[0].amount, QStringLiteral("12345678,50"));
    EXPECT_EQ(documents::amountTooLong(f), std::nullopt);

    // 999999 × 9999999999 gives an amount far too long, and amountTooLong returns that row's
    // amount text.
    f = figures({{"999999", "9999999999", ""}}, "22");
    EXPECT_TRUE(computeTotals(f));
    EXPECT_EQ(documents::amountTooLong(f), f.rows[0].amount);

    // Rows and taxable total that fit, but a total with VAT that does not.
    f = figures({{"1", "9999999,25", ""}, {"1", "9999999,25", ""}}, "22");
    EXPECT_TRUE(computeTotals(f));
    EXPECT_EQ(f.taxable, QStringLiteral("19999998,50"));
    EXPECT_EQ(f.withVat, QStringLiteral("24399998,17"));
    EXPECT_EQ(documents::amountTooLong(f), f.withVat);
}
