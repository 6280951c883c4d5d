/*
 * Checks Italian tax codes, VAT numbers, payment-card numbers and IBANs, and turns each result
 * into the message a checker dialog shows. Each check* routine cleans the text with upperAZ or
 * platformTrim and answers empty or wrong-length input with a warning that stays open. It then
 * runs the bare check (CheckCF, CheckPIVA, the Luhn helpers, or CheckIBAN through
 * CalculateDigits). When the input is valid, it adds the office or card family found in the
 * constant tables. chooseTaxCodeChecker picks which of the two tax-code dialogs a field opens.
 */
#include "app/checkers/CheckRoutines.h"

#include "core/Text.h"

#include <array>

namespace app {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// --- Tax code ---------------------------------------------------------------

// Values of the characters "0" to "Z" in code order: the ten digits, the seven
// characters ":" to "@" (worth 0), then the letters "A" to "Z".
constexpr char16_t firstTableChar = u'0';
// Indexed by character minus '0'; CheckCF uses it for the characters at even indexes, that is the
// 1st, 3rd and so on.
constexpr std::array<int, 43> oddPositionValue{1, 0,  5,  7,  9,  13, 15, 17, 19, 21,  // 0-9
                                               0, 0,  0,  0,  0,  0,  0,               // : ; < = > ? @
                                               1, 0,  5,  7,  9,  13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6,  // A-Q
                                               8, 12, 14, 16, 10, 22, 25, 24, 23};                             // R-Z
// Used for the characters at odd indexes, that is the 2nd, 4th and so on.
constexpr std::array<int, 43> evenPositionValue{0,  1,  2,  3,  4,  5,  6,  7,  8, 9,                          // 0-9
                                                0,  0,  0,  0,  0,  0,  0,  // : ; < = > ? @
                                                0,  1,  2,  3,  4,  5,  6,  7,  8, 9,
                                                10, 11, 12, 13, 14, 15, 16,           // A-Q
                                                17, 18, 19, 20, 21, 22, 23, 24, 25};  // R-Z

// The value of C in the table, or -1 when the table has none.
int tableValue(const std::array<int, 43>& table, QChar c)
{
    // '0' gives index 0 and 'Z' index 42, the last entry; lowercase letters and anything below '0'
    // fall outside the table and give -1.
    const int index = int(c.unicode()) - int(firstTableChar);
    if (index < 0 || index >= int(table.size()))
        return -1;
    return table[std::size_t(index)];
}

// --- Cards ------------------------------------------------------------------

QString digitsOf(const QString& s)
{
    QString digits;
    digits.reserve(s.size());
    for (QChar c : s)
        if (isAsciiDigit(c))
            digits.append(c);
    return digits;
}

// Luhn check of a run of digits; the last one is the check digit.
bool luhnDigitsValid(QStringView digits)
{
    const qsizetype n = digits.size();
    if (n == 0)
        return false;
    int sum = 0;
    bool doubled = true;  // the digit just before the check digit is doubled
    // The walk starts at the digit before the check digit and moves left, doubling every other
    // digit. A doubled value of 10 or more loses 9, so 7 becomes 14 and then 5.
    for (qsizetype i = n - 2; i >= 0; --i) {
        int value = digits[i].unicode() - u'0';
        if (doubled) {
            value *= 2;
            if (value >= 10)
                value -= 9;
        }
        sum += value;
        doubled = !doubled;
    }
    // Worked case for "18": the 1 is doubled to 2, so the sum is 2 and the check is 10 - 2 = 8,
    // and the number passes. A sum ending in 0 gives 10, which is taken as 0.
    int check = 10 - sum % 10;
    if (check == 10)
        check = 0;
    return digits[n - 1].unicode() - u'0' == check;
}

// A card number: 12 to 19 digits (the lengths payment cards are issued with)
// passing the Luhn check. "0" and a long run of digits pass the check alone.
bool cardDigitsValid(QStringView digits)
{
    return digits.size() >= 12 && digits.size() <= 19 && luhnDigitsValid(digits);
}

// --- Tables -----------------------------------------------------------------

constexpr std::array<TaxOffice, 104> offices{{
    {u"001", u"Torino"},
    {u"002", u"Vercelli"},
    {u"003", u"Novara"},
    {u"004", u"Cuneo"},
    {u"005", u"Asti"},
    {u"006", u"Alessandria"},
    {u"007", u"Aosta"},
    {u"008", u"Imperia"},
    {u"009", u"Savona"},
    {u"010", u"Genova 1"},
    {u"011", u"La Spezia"},
    {u"012", u"Varese"},
    {u"013", u"Como"},
    {u"014", u"Sondrio"},
    {u"015", u"Milano 1"},
    {u"016", u"Bergamo"},
    {u"017", u"Brescia 1"},
    {u"018", u"Pavia"},
    {u"019", u"Cremona"},
    {u"020", u"Mantova"},
    {u"021", u"Bolzano"},
    {u"022", u"Trento"},
    {u"023", u"Verona"},
    {u"024", u"Vicenza"},
    {u"025", u"Belluno"},
    {u"026", u"Treviso"},
    {u"027", u"Venezia"},
    {u"028", u"Padova"},
    {u"029", u"Rovigo"},
    {u"030", u"Udine"},
    {u"031", u"Gorizia"},
    {u"032", u"Trieste"},
    {u"033", u"Piacenza"},
    {u"034", u"Parma"},
    {u"035", u"Reggio Emilia"},
    {u"036", u"Modena"},
    {u"037", u"Bologna 1"},
    {u"038", u"Ferrara"},
    {u"039", u"Ravenna"},
    {u"040", u"Forlì"},
    {u"041", u"Pesaro"},
    {u"042", u"Ancona"},
    {u"043", u"Macerata"},
    {u"044", u"Ascoli Piceno"},
    {u"045", u"Massa Carrara"},
    {u"046", u"Lucca"},
    {u"047", u"Pistoia"},
    {u"048", u"Firenze 1"},
    {u"049", u"Livorno"},
    {u"050", u"Pisa"},
    {u"051", u"Arezzo"},
    {u"052", u"Siena"},
    {u"053", u"Grosseto"},
    {u"054", u"Perugia"},
    {u"055", u"Terni"},
    {u"056", u"Viterbo"},
    {u"057", u"Rieti"},
    {u"058", u"Roma 1"},
    {u"059", u"Latina"},
    {u"060", u"Frosinone"},
    {u"061", u"Caserta"},
    {u"062", u"Benevento"},
    {u"063", u"Napoli 1"},
    {u"064", u"Avellino"},
    {u"065", u"Salerno"},
    {u"066", u"Aquila"},
    {u"067", u"Teramo"},
    {u"068", u"Pescara"},
    {u"069", u"Chieti"},
    {u"070", u"Campobasso"},
    {u"071", u"Foggia"},
    {u"072", u"Bari"},
    {u"073", u"Taranto"},
    {u"074", u"Brindisi"},
    {u"075", u"Lecce"},
    {u"076", u"Potenza"},
    {u"077", u"Matera"},
    {u"078", u"Cosenza"},
    {u"079", u"Catanzaro"},
    {u"080", u"Reggio Calabria"},
    {u"081", u"Trapani"},
    {u"082", u"Palermo"},
    {u"083", u"Messina"},
    {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"},
    {u"086", u"Enna"},
    {u"087", u"Catania"},
    {u"088", u"Ragusa"},
    {u"089", u"Siracusa"},
    {u"090", u"Sassari"},
    {u"091", u"Nuoro"},
    {u"092", u"Cagliari"},
    {u"093", u"Pordenone"},
    {u"094", u"Isernia"},
    {u"095", u"Oristano"},
    {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"},
    {u"098", u"Brescia 2"},
    {u"099", u"Chiavari (Genova 2)"},
    {u"100", u"Roma 2"},
    {u"101", u"Bologna 2"},
    {u"102", u"Napoli 2"},
    {u"120", u"Bologna 2"},
    {u"121", u"Napoli 2"},
}};

// cardFamilyName returns the first entry whose prefix starts the number. Numbers beginning with 1,
// 2, 7, 8, 9 or 0, or with 32 or 39, match no entry.
constexpr std::array<CardFamily, 11> families{{
    {u"30", u"Diner's Club / Carte Blanche"},
    {u"36", u"Diner's Club / Carte Blanche"},
    {u"38", u"Diner's Club / Carte Blanche"},
    {u"34", u"American Express"},
    {u"37", u"American Express"},
    {u"31", u"JCB"},
    {u"33", u"JCB"},
    {u"35", u"JCB"},
    {u"4", u"Visa"},
    {u"5", u"MasterCard"},
    {u"6", u"Discover"},
}};

// The third field is true only when set by warningStayingOpen, which the routines below use for
// empty or wrong-length input.
CheckOutcome information(QString text) { return {CheckOutcome::Information, std::move(text), false}; }
CheckOutcome warning(QString text) { return {CheckOutcome::Warning, std::move(text), false}; }
CheckOutcome warningStayingOpen(QString text) { return {CheckOutcome::Warning, std::move(text), true}; }

}  // namespace

// --- Check routines ---------------------------------------------------------

bool CheckCF(const QString& s)
{
    // The length is checked first because the code below reads every index up to 15.
    if (s.size() != 16)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 15; ++i) {
        // Position i + 1 counts from 1: index 0 is the first odd position.
        const int value = tableValue(i % 2 == 0 ? oddPositionValue : evenPositionValue, s[i]);
        // A character outside '0' to 'Z', such as a lowercase letter, rejects the code at once.
        if (value < 0)
            return false;
        sum += value;
    }
    // The 16th character must be the letter sum % 26 steps after 'A': a sum of 27 asks for 'B'.
    return s[15] == QChar(u'A' + sum % 26);
}

bool CheckPIVA(const QString& s)
{
    if (s.size() != 11 || !core::IsStrANumber(s))
        return false;
    // The first ten digits are weighed; the 11th is the check digit.
    int sum = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        const int d = s[i].unicode() - u'0';
        // Digits at even indexes count as they are; those at odd indexes are doubled and their two
        // digits added, so 7 gives 14 and counts 5.
        if (i % 2 == 0) {
            sum += d;
        } else {
            const int t = 2 * d;
            sum += t / 10 + t % 10;
        }
    }
    // The check digit tops the sum up to a multiple of 10: a sum of 23 needs 7, and a sum of 30
    // needs 0.
    int check = sum % 10;
    if (check != 0)
        check = 10 - check;
    return s[10].unicode() - u'0' == check;
}

int Vc(const QString& s)
{
    // Every digit counts: a long number is never cut before the check.
    const QString digits = digitsOf(s);
    if (!cardDigitsValid(digits))
        return 0;
    // For a valid number this is the first digit minus 2: 4 gives 2, 5 gives 3 and 3 gives 1. An
    // invalid number gives 0.
    return (digits[0].unicode() - u'0') - 2;
}

QString ChangeAlpha(const QString& s)
{
    QString result;
    result.reserve(s.size() * 2);
    for (QChar c : s) {
        // A becomes "10" and Z becomes "35"; every other character, lowercase included, is copied
        // unchanged.
        if (c >= u'A' && c <= u'Z')
            result.append(QString::number(c.unicode() - u'A' + 10));
        else
            result.append(c);
    }
    return result;
}

int CalculateDigits(const QString& s)
{
    QString text = core::upperAZ(s);
    // The first "IBAN" found, wherever it stands, is cut out, so text typed with that word before
    // the number still checks.
    const qsizetype prefixAt = text.indexOf(u"IBAN");
    if (prefixAt >= 0)
        text.remove(prefixAt, 4);
    // The first four characters (country code and check digits in an IBAN) move to the end:
    // "AB12CDE" becomes "CDEAB12".
    if (text.size() > 4)
        text = text.mid(4) + text.left(4);
    text = ChangeAlpha(text);
    // Empty input gives 0, which CheckIBAN reads as invalid.
    if (text.isEmpty())
        return 0;
    // The number is far too long for any integer type: its remainder is taken
    // digit by digit, which gives the same value as taking it chunk by chunk.
    int remainder = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return 0;
        // The remainder is carried digit by digit: for "123" it goes 1, then 12, then 123 % 97 =
        // 26. Any character left that is not a digit makes the result 0.
        remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
    }
    return remainder;
}

bool CheckIBAN(const QString& s)
{
    QString compact = s;
    compact.remove(u' ');
    // A valid IBAN leaves remainder 1 after the rotation and letter replacement. Spaces are
    // removed first, so grouped input checks.
    return CalculateDigits(compact) == 1;
}

// --- Tables -----------------------------------------------------------------

std::span<const TaxOffice> taxOffices() { return offices; }

QString officeName(QStringView code)
{
    // Codes are matched exactly; several codes share a town, and an unknown code gives an empty
    // name.
    for (const TaxOffice& office : offices)
        if (office.code == code)
            return office.town.toString();
    return {};
}

std::span<const CardFamily> cardFamilies() { return families; }

QString cardFamilyName(QStringView digits)
{
    for (const CardFamily& family : families)
        if (digits.startsWith(family.prefix))
            return family.name.toString();
    return {};
}

// --- What the "Controlla" buttons show ---------------------------------------

CheckOutcome checkTaxCode(const QString& text)
{
    const QString code = core::upperAZ(text);
    // A wrong length gets a warning that stays open before any checksum is tried; a code of the
    // right length that fails the check gets a plain warning.
    if (code.size() != 16)
        return warningStayingOpen(
            QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    if (CheckCF(code))
        return information(QStringLiteral("Il codice fiscale digitato è VALIDO."));
    return warning(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

CheckOutcome checkVatNumber(const QString& text)
{
    const QString number = core::upperAZ(text);
    if (number.size() != 11)
        return warningStayingOpen(
            QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    if (!CheckPIVA(number))
        return warning(QStringLiteral(
            "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
            "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."));
    // The office code is what core::MidStr(number, 8, 3) takes from the valid number; a code
    // missing from the table gives an empty town.
    return information(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                      "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                       officeName(core::MidStr(number, 8, 3)) + u'.');
}

CheckOutcome checkCard(const QString& text)
{
    const QString number = core::platformTrim(text);
    if (number.isEmpty())
        return warningStayingOpen(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
    // Non-digits are dropped before the check, so groups separated by spaces or dashes pass, and
    // the message repeats the number as typed. Text with no digits at all fails the check rather
    // than counting as empty.
    const QString digits = digitsOf(number);
    if (!cardDigitsValid(digits))
        return warning(
            QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
    QString message = QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.");
    const QString family = cardFamilyName(digits);
    if (!family.isEmpty())
        message += QStringLiteral("\r\n\r\nLa carta di credito è del tipo ") + family + u'.';
    return information(message);
}

CheckOutcome checkIban(const QString& text)
{
    const QString iban = core::platformTrim(text);
    // Only the ends are trimmed, so spaces inside count toward the 27 characters even though
    // CheckIBAN removes them later.
    if (iban.size() != 27)
        return warningStayingOpen(
            QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    if (CheckIBAN(iban))
        return information(QStringLiteral("L'IBAN digitato è VALIDO."));
    return warning(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

// --- Which dialog a tax-code button opens -------------------------------------

TaxCodeRoute chooseTaxCodeChecker(const QString& field)
{
    QString value = core::platformTrim(field);
    // An empty field is not all digits, so it opens TfrmCodFisc; the trimmed text goes along to
    // whichever dialog is chosen.
    const bool allDigits = !value.isEmpty() && core::IsStrANumber(value);
    return {allDigits ? TaxCodeChecker::TfrmPartitaIva : TaxCodeChecker::TfrmCodFisc, std::move(value)};
}

}  // namespace app
