/*
 * Tests the pure check routines behind the tax-code, VAT-number, payment-card and IBAN dialogs,
 * and the routine that picks which tax-code dialog to open. Each test feeds a table of inputs
 * through expectEach, which names the input on any failure. The low-level routines give a bool, a
 * digit or a remainder, while the check* routines turn the same input into a CheckOutcome with a
 * kind, a message and a flag telling whether the dialog stays open. The PrintTo overloads let
 * gtest print outcomes and routes readably when two of them differ.
 */
#include "app/checkers/CheckRoutines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using app::CheckOutcome;
using app::TaxCodeChecker;
using app::TaxCodeRoute;

// Runs a routine on each input of a table and compares with the expected result.
template <class Result, class Routine>
void expectEach(Routine routine, std::initializer_list<std::pair<QString, Result>> cases)
{
    // Result must be named at the call, since a nested braced list gives the template nothing to
    // deduce it from; each failure streams the input so the table row can be found.
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(routine(input), expected) << "input: \"" << input.toStdString() << '"';
}

// The third field is the stays-open flag: in these tables only the length and empty-input warnings
// set it, through warningStayingOpen.
CheckOutcome information(const QString& text) { return {CheckOutcome::Information, text, false}; }
CheckOutcome warning(const QString& text) { return {CheckOutcome::Warning, text, false}; }
CheckOutcome warningStayingOpen(const QString& text) { return {CheckOutcome::Warning, text, true}; }

}  // namespace

namespace app {
// gtest finds these overloads by argument-dependent lookup, so they must sit in namespace app
// beside CheckOutcome and TaxCodeRoute; without them a failed comparison would print raw bytes.
void PrintTo(const CheckOutcome& o, std::ostream* os)
{
    *os << (o.kind == CheckOutcome::Information ? "Information" : "Warning") << (o.staysOpen ? " (stays open) " : " ")
        << '"' << o.text.toStdString() << '"';
}
void PrintTo(const TaxCodeRoute& r, std::ostream* os)
{
    *os << (r.checker == TaxCodeChecker::TfrmCodFisc ? "TfrmCodFisc" : "TfrmPartitaIva") << " with \""
        << r.value.toStdString() << '"';
}
}  // namespace app

namespace {

// --- Tax code ---------------------------------------------------------------

TEST(CheckRoutines, CheckCFTestsTheCheckLetter)
{
    // The table pins down the contract: exactly 16 characters, capitals and digits only, and a
    // last letter matching the check computed from the first 15. Changing that letter, swapping
    // two characters or adding any character outside the tables makes the result false.
    expectEach<bool>(app::CheckCF, {
                                       {u"MRTMTT25D09F205Z"_s, true},
                                       {u"RSSMRA85T10A562S"_s, true},
                                       // Omocodia: digits replaced by letters from the right, new check letter.
                                       {u"MRTMTT25D09F20RU"_s, true},
                                       {u"MRTMTT25D09F2LRF"_s, true},
                                       {u"MRTMTT25D09F20RZ"_s, false},  // omocodic body with the old letter
                                       {u"MRTMTT25D09F205A"_s, false},
                                       {u"RSSMRA85T10A562T"_s, false},
                                       {u"RSSMRA58T10A562S"_s, false},  // two characters swapped
                                       // The seven characters between "9" and "A" count 0 in both tables.
                                       {u":;<=>?@::::::::A"_s, true},
                                       {u"@@@@@@@@@@@@@@@B"_s, false},
                                       // Lower case has no value in the tables: the dialog upper-cases first.
                                       {u"mrtmtt25d09f205z"_s, false},
                                       {u"MRTMTT25D09F205z"_s, false},
                                       // Characters outside the tables make the code wrong.
                                       {u"MRTMTT25D09F2-5Z"_s, false},
                                       {u"MRTMTT25D09F2 5Z"_s, false},
                                       {u"MRTMTT25D09F2È5Z"_s, false},
                                       // Never read outside the text.
                                       {u""_s, false},
                                       {u"MRTMTT25D09F205"_s, false},
                                       {u"MRTMTT25D09F205ZZ"_s, false},
                                   });
}

TEST(CheckRoutines, TaxCodeButtonMessages)
{
    // Length is tested before content and is the only case here that keeps the dialog open; a
    // wrong code closes it with a plain warning.
    const CheckOutcome length =
        warningStayingOpen(u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s);
    const CheckOutcome valid = information(u"Il codice fiscale digitato è VALIDO."_s);
    const CheckOutcome wrong = warning(u"Attenzione: il codice fiscale digitato è ERRATO."_s);
    // Unlike CheckCF, checkTaxCode upper-cases first, so the lower-case code that CheckCF rejects
    // is valid here.
    expectEach<CheckOutcome>(app::checkTaxCode,
                             {
                                 {u"MRTMTT25D09F205Z"_s, valid},
                                 {u"mrtmtt25d09f205z"_s, valid},
                                 {u"MRTMTT25D09F20RU"_s, valid},
                                 {u"MRTMTT25D09F205A"_s, wrong},
                                 {u"MRTMTT25D09F2-5Z"_s, wrong},
                                 // Upper case folds a to z only: "è" stays and is not a table character.
                                 {u"mrtmtt25d09f2è5z"_s, wrong},
                                 {u""_s, length},
                                 {u"MRTMTT25D09F205"_s, length},
                                 // The text is not trimmed and never cut to 16.
                                 {u" MRTMTT25D09F205Z"_s, length},
                                 {u"MRTMTT25D09F205ZX"_s, length},
                             });
}

// --- VAT number ---------------------------------------------------------------

TEST(CheckRoutines, CheckPIVATestsTheCheckDigit)
{
    // Exactly eleven digits are needed, and the last must equal the check digit of the first ten.
    // For 00743110157: digits in odd places give 0+7+3+1+1 = 12; digits in even places, doubled
    // and reduced by 9 when over 9, give 0+8+2+0+1 = 11; and (10 − 23 mod 10) mod 10 = 7, the last
    // digit.
    expectEach<bool>(app::CheckPIVA, {
                                         {u"00743110157"_s, true},
                                         {u"12345670017"_s, true},
                                         {u"01234567897"_s, true},
                                         {u"00743110158"_s, false},
                                         {u"00743110175"_s, false},
                                         {u"0074311015A"_s, false},
                                         {u"0074311015 "_s, false},
                                         {u"-0743110157"_s, false},
                                         {u""_s, false},
                                         {u"0074311015"_s, false},
                                         {u"007431101570"_s, false},
                                     });
}

TEST(CheckRoutines, OfficeTableCoversItsCodes)
{
    // Every code from 001 to 121 is looked up in its zero-padded three-digit form; 1 to 102, 120
    // and 121 must give a name, and 103 to 119 must give none.
    for (int code = 1; code <= 121; ++code) {
        const QString text = QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
        const bool known = code <= 102 || code == 120 || code == 121;
        EXPECT_EQ(!app::officeName(text).isEmpty(), known) << text.toStdString();
    }
    // Only the three-character form is found, so 1, 01 and 0011 miss even though their numbers are
    // in the table; 121 shares its name with 102.
    expectEach<QString>([](const QString& code) { return app::officeName(code); },
                        {
                            {u"001"_s, u"Torino"_s},
                            {u"040"_s, u"Forlì"_s},
                            {u"096"_s, u"Monza (Milano 2)"_s},
                            {u"102"_s, u"Napoli 2"_s},
                            {u"120"_s, u"Bologna 2"_s},
                            {u"121"_s, u"Napoli 2"_s},
                            {u"000"_s, QString()},
                            {u"122"_s, QString()},
                            {u"1"_s, QString()},
                            {u"01"_s, QString()},
                            {u"0011"_s, QString()},
                            {QString(), QString()},
                        });
}

TEST(CheckRoutines, VatButtonMessages)
{
    const CheckOutcome length =
        warningStayingOpen(u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s);
    const CheckOutcome wrong = warning(
        u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
        "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."_s);
    // The town comes from officeName of characters 8 to 10, counting from 1: 00743110157 holds
    // 015, giving Milano 1, and 12345670017 holds 001, giving Torino.
    const auto valid = [](const QString& town) {
        return information(
            u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
            "E' stato rilasciato dall'Ufficio IVA del Comune di "_s +
            town + u"."_s);
    };
    // A known office is not required: 00000001107 holds code 110 and 01234567897 holds 789, and
    // both are valid with an empty town, so the message then reads "Comune di ." with nothing
    // between.
    expectEach<CheckOutcome>(app::checkVatNumber,
                             {
                                 {u"00743110157"_s, valid(u"Milano 1"_s)},
                                 {u"12345670017"_s, valid(u"Torino"_s)},
                                 {u"00000000406"_s, valid(u"Forlì"_s)},
                                 {u"00000000968"_s, valid(u"Monza (Milano 2)"_s)},
                                 {u"00000001206"_s, valid(u"Bologna 2"_s)},
                                 // Codes 103 to 119 and beyond 121 have no office: the town is empty.
                                 {u"00000001107"_s, valid(QString())},
                                 {u"01234567897"_s, valid(QString())},
                                 {u"00743110158"_s, wrong},
                                 {u"0074311015A"_s, wrong},
                                 {u"0074311015a"_s, wrong},
                                 {u""_s, length},
                                 {u"0074311015"_s, length},
                                 // Never cut to 11 before the check.
                                 {u"007431101570"_s, length},
                             });
}

// --- Payment card -------------------------------------------------------------

TEST(CheckRoutines, VcGivesFirstDigitOfRightNumbers)
{
    // Vc gives the first digit minus 2 for a number that, after all non-digits are dropped, has 12
    // to 19 digits and passes the Luhn check, and 0 otherwise. 4111111111111111 gives 4 − 2 = 2.
    // Since a right number starting with 2 also gives 0, a 0 alone cannot tell right from wrong.
    expectEach<int>(app::Vc, {
                                 {u"4111111111111111"_s, 2},
                                 {u"5555555555554444"_s, 3},
                                 {u"5105105105105100"_s, 3},
                                 {u"378282246310005"_s, 1},
                                 {u"6011111111111117"_s, 4},
                                 {u"30569309025904"_s, 1},
                                 {u"3530111333300000"_s, 1},
                                 {u"700000000005"_s, 5},      // right, of the shortest length a card has
                                 {u"2223000048400011"_s, 0},  // right, but "2" - 2 is 0
                                 {u"4111111111111112"_s, 0},
                                 {u"4111111111111121"_s, 0},
                                 {u""_s, 0},
                                 {u"abcd"_s, 0},
                                 // Only the digits count.
                                 {u"4111 1111 1111 1111"_s, 2},
                                 {u"4111-1111-1111-1111"_s, 2},
                                 // A card has 12 to 19 digits: shorter or longer numbers are wrong even
                                 // when they pass the Luhn check.
                                 {u"4111111111111111110"_s, 2},
                                 {u"411111111117"_s, 2},
                                 {u"41111111112"_s, 0},           // 11 digits, Luhn-valid
                                 {u"41111111111111111115"_s, 0},  // 20 digits, Luhn-valid
                                 {u"0"_s, 0},
                                 {u"79927398713"_s, 0},
                                 {u"4111111111111111111111111"_s, 0},
                                 {u"400000000000000000000000000002"_s, 0},
                                 {u"999999999999999999999999999999"_s, 0},
                             });
}

TEST(CheckRoutines, CardFamilies)
{
    // Families are chosen by leading digits alone, with no check at all: 30, 36 and 38 give one
    // name, 34 and 37 another, and 31, 33 and 35 a third, while 4, 5 and 6 each give their own.
    // 32, 39, a lone 3 and numbers starting with 2 or 7 give none, so a two-digit text such as 31
    // is enough for a name.
    expectEach<QString>([](const QString& digits) { return app::cardFamilyName(digits); },
                        {
                            {u"30569309025904"_s, u"Diner's Club / Carte Blanche"_s},
                            {u"36227206271667"_s, u"Diner's Club / Carte Blanche"_s},
                            {u"38520000023237"_s, u"Diner's Club / Carte Blanche"_s},
                            {u"378282246310005"_s, u"American Express"_s},
                            {u"341111111111111"_s, u"American Express"_s},
                            {u"3530111333300000"_s, u"JCB"_s},
                            {u"31"_s, u"JCB"_s},
                            {u"33"_s, u"JCB"_s},
                            {u"4111111111111111"_s, u"Visa"_s},
                            {u"5555555555554444"_s, u"MasterCard"_s},
                            {u"6011111111111117"_s, u"Discover"_s},
                            {u"3200000000000002"_s, QString()},
                            {u"39"_s, QString()},
                            {u"3"_s, QString()},
                            {u"2223000048400011"_s, QString()},
                            {u"79927398713"_s, QString()},
                            {QString(), QString()},
                        });
}

TEST(CheckRoutines, CardButtonMessages)
{
    // Only empty or all-blank input keeps the dialog open; every other text is checked in full and
    // closes it.
    const CheckOutcome empty = warningStayingOpen(
        u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."_s);
    const CheckOutcome wrong = warning(
        u"Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
        "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."_s);
    // The family sentence is added only when cardFamilyName knows the number; otherwise the
    // message ends right after "risulta valido."
    const auto valid = [](const QString& number, const QString& family = QString()) {
        QString text = u"Il numero di carta di credito "_s + number + u" risulta valido."_s;
        if (!family.isEmpty())
            text += u"\r\n\r\nLa carta di credito è del tipo "_s + family + u"."_s;
        return information(text);
    };
    // The number shown is trimmed of outer blanks, and the 25-digit entries show that a number
    // outside 12 to 19 digits is reported wrong, not valid.
    expectEach<CheckOutcome>(app::checkCard,
                             {
                                 {u"4111111111111111"_s, valid(u"4111111111111111"_s, u"Visa"_s)},
                                 {u"5555555555554444"_s, valid(u"5555555555554444"_s, u"MasterCard"_s)},
                                 {u"378282246310005"_s, valid(u"378282246310005"_s, u"American Express"_s)},
                                 {u"6011111111111117"_s, valid(u"6011111111111117"_s, u"Discover"_s)},
                                 {u"30569309025904"_s, valid(u"30569309025904"_s, u"Diner's Club / Carte Blanche"_s)},
                                 {u"3530111333300000"_s, valid(u"3530111333300000"_s, u"JCB"_s)},
                                 // The number shown is the text without its outer blanks.
                                 {u"  4111111111111111 "_s, valid(u"4111111111111111"_s, u"Visa"_s)},
                                 // Right numbers of a family the table does not know are still right.
                                 {u"3200000000000002"_s, valid(u"3200000000000002"_s)},
                                 {u"2223000048400011"_s, valid(u"2223000048400011"_s)},
                                 {u"700000000005"_s, valid(u"700000000005"_s)},
                                 // A number is checked in full, and no card has fewer than 12 or more
                                 // than 19 digits, whatever the Luhn check says.
                                 {u"4111111111111111110"_s, valid(u"4111111111111111110"_s, u"Visa"_s)},
                                 {u"79927398713"_s, wrong},
                                 {u"0"_s, wrong},
                                 {u"4111111111111111111111111"_s, wrong},
                                 {u"4111111111111111111512345"_s, wrong},
                                 {u"4111111111111112"_s, wrong},
                                 {u"3200000000000003"_s, wrong},
                                 {u"carta"_s, wrong},
                                 {u""_s, empty},
                                 {u"   "_s, empty},
                             });
}

// --- IBAN -----------------------------------------------------------------------

TEST(CheckRoutines, ChangeAlphaNumbersCapitals)
{
    // Each capital from A to Z becomes two digits, A as 10 up to Z as 35; anything else, lower
    // case included, passes through unchanged. IT60X becomes 18, 29, 6, 0, 33, that is 18296033.
    expectEach<QString>(app::ChangeAlpha, {
                                              {u"A"_s, u"10"_s},
                                              {u"Z"_s, u"35"_s},
                                              {u"IT60X"_s, u"18296033"_s},
                                              {u"a1Z"_s, u"a135"_s},
                                              {u"-é "_s, u"-é "_s},
                                              {QString(), QString()},
                                          });
}

TEST(CheckRoutines, CalculateDigitsGivesTheRemainder)
{
    // Lower case is accepted and a leading IBAN in either case is dropped before the remainder
    // modulo 97 of the rearranged number is taken; a right IBAN gives 1. Raising the last digit by
    // one moves the remainder by 10^6 mod 97 = 27, because the six digits of IT60 follow that
    // digit after rearranging: 1 + 27 = 28.
    expectEach<int>(app::CalculateDigits, {
                                              {u"IT60X0542811101000000123456"_s, 1},
                                              {u"it60x0542811101000000123456"_s, 1},
                                              {u"IBANIT60X0542811101000000123456"_s, 1},
                                              {u"ibanIT60X0542811101000000123456"_s, 1},
                                              {u"GB82WEST12345698765432"_s, 1},
                                              {u"IT60X0542811101000000123457"_s, 28},
                                              {u"IT60X0542811101000000123465"_s, 50},
                                              // Anything but digits and letters gives 0.
                                              {u"IT60 X0542811101000000123456"_s, 0},
                                              {u"IT60X05428-11101000000123456"_s, 0},
                                              {u"IT60X054281110100000012345é"_s, 0},
                                              {u""_s, 0},
                                              {u"IBAN"_s, 0},
                                              {u"IT6"_s, 60},  // a short text is read as it is: 18296 mod 97
                                          });
}

TEST(CheckRoutines, CheckIBANIgnoresBlanks)
{
    // Blanks are removed everywhere, not only at the ends, before the remainder must be 1; an
    // all-blank text leaves nothing and fails.
    expectEach<bool>(app::CheckIBAN, {
                                         {u"IT60X0542811101000000123456"_s, true},
                                         {u"IT60 X054 2811 1010 0000 0123 456"_s, true},
                                         {u" IT60X0542811101000000123456 "_s, true},
                                         {u"IT60X0542811101000000123457"_s, false},
                                         {u"IT60X0542811101000000123465"_s, false},
                                         {u"IT61X0542811101000000123456"_s, false},
                                         {u""_s, false},
                                         {u"   "_s, false},
                                     });
}

TEST(CheckRoutines, IbanButtonMessages)
{
    // The length rule takes the trimmed text with its inner blanks and accepts only 27 characters,
    // so a shorter IBAN, right for its own country, is turned away before any check.
    const CheckOutcome length =
        warningStayingOpen(u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s);
    const CheckOutcome valid = information(u"L'IBAN digitato è VALIDO."_s);
    const CheckOutcome wrong = warning(u"Attenzione: l'IBAN digitato è ERRATO!"_s);
    // checkIban trims and upper-cases before the length test, then checks the text with its inner
    // blanks removed; that is why a 27-character text with inner blanks reaches the check too
    // short and is reported wrong, not too long.
    expectEach<CheckOutcome>(app::checkIban,
                             {
                                 {u"IT60X0542811101000000123456"_s, valid},
                                 {u"it60x0542811101000000123456"_s, valid},
                                 {u"  IT60X0542811101000000123456  "_s, valid},
                                 {u"IT60X0542811101000000123457"_s, wrong},
                                 // 27 characters with blanks inside: examined without them, so too short.
                                 {u"IT60 X054 2811 1010 0000 01"_s, wrong},
                                 {u"IT60X05428-1101000000123456"_s, wrong},
                                 // The "IBAN" prefix makes the text too long; nothing is cut.
                                 {u"IBANIT60X0542811101000000123456"_s, length},
                                 {u"IBAN IT60X0542811101000000123456"_s, length},
                                 {u"IT60 X054 2811 1010 0000 0123 456"_s, length},
                                 {u"GB82WEST12345698765432"_s, length},
                                 {u""_s, length},
                             });
}

// --- Tax-code buttons -------------------------------------------------------------

TEST(CheckRoutines, TaxCodeButtonChoosesTheDialog)
{
    // Each route carries the dialog to open and the value it will receive, already trimmed.
    const auto codFisc = [](const QString& v) { return TaxCodeRoute{TaxCodeChecker::TfrmCodFisc, v}; };
    const auto partitaIva = [](const QString& v) { return TaxCodeRoute{TaxCodeChecker::TfrmPartitaIva, v}; };
    // After trimming, a non-empty text made only of digits, of any length, goes to the VAT dialog;
    // anything else, the empty text included, goes to the tax-code dialog, so a number with a
    // blank or sign inside is sent there as it is.
    expectEach<TaxCodeRoute>(app::chooseTaxCodeChecker, {
                                                            {u""_s, codFisc(u""_s)},
                                                            {u"   "_s, codFisc(u""_s)},
                                                            {u" MRTMTT25D09F205Z "_s, codFisc(u"MRTMTT25D09F205Z"_s)},
                                                            {u"00743110157"_s, partitaIva(u"00743110157"_s)},
                                                            {u"\t00743110157 "_s, partitaIva(u"00743110157"_s)},
                                                            {u"123"_s, partitaIva(u"123"_s)},
                                                            {u"0074311 0157"_s, codFisc(u"0074311 0157"_s)},
                                                            {u"-0743110157"_s, codFisc(u"-0743110157"_s)},
                                                            {u"IT00743110157"_s, codFisc(u"IT00743110157"_s)},
                                                        });
}

}  // namespace
