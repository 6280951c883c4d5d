#pragma once
// The checks behind the four identity-number dialogs (tax code, VAT number,
// payment card, IBAN): the check routines themselves, the tax-office and
// card-family tables, and the message each dialog's "Controlla" button shows.
// Everything here is pure: the dialogs only show the outcome.
#include <QString>
#include <QStringView>

#include <span>

namespace app {

// --- Check routines --------------------------------------------------------

// Italian tax code: true when S has exactly 16 characters and character 16 is
// the check letter of the first 15. Characters are looked up in the odd- and
// even-position tables ("0"-"9", the seven characters ":" to "@", "A"-"Z");
// any other character (lower-case letters included) makes the code wrong.
bool CheckCF(const QString& s);

// Italian VAT number: true when S has exactly 11 digits and digit 11 is the
// check digit of the first ten.
bool CheckPIVA(const QString& s);

// Luhn check of a card number over every digit of S (other characters are
// skipped). 0 when the number is wrong, has fewer than 12 or more than 19
// digits (no card is issued with such a number); otherwise the value of
// its first digit minus 2 (so 1 for "3", 2 for "4", 3 for "5", 4 for "6"; a
// right number beginning with "2" also gives 0).
int Vc(const QString& s);

// "A" becomes "10", ..., "Z" becomes "35"; everything else (lower case too)
// stays as it is.
QString ChangeAlpha(const QString& s);

// ISO 13616 remainder modulo 97 of an IBAN text (1 for a right IBAN): the text
// in upper case, without the first "IBAN" in it, with its first four characters
// moved to the end and its letters turned into numbers. 0 when anything but
// digits and letters is left, or when nothing is left.
int CalculateDigits(const QString& s);

// True when S, without its blanks, gives the remainder 1.
bool CheckIBAN(const QString& s);

// --- Tables ----------------------------------------------------------------

// A tax office that issues VAT numbers: its three-digit code (characters 8 to
// 10 of the number) and the name of its town.
struct TaxOffice {
    QStringView code;
    QStringView town;
};

// The 104 tax offices, by code.
std::span<const TaxOffice> taxOffices();

// The town of the office with exactly this code; empty when there is none.
QString officeName(QStringView code);

// A card family, recognised by the first digits of the card number.
struct CardFamily {
    QStringView prefix;
    QStringView name;
};

std::span<const CardFamily> cardFamilies();

// The family whose prefix begins the given card digits; empty when none does.
QString cardFamilyName(QStringView digits);

// --- What the "Controlla" buttons show --------------------------------------

struct CheckOutcome {
    enum Kind { Information, Warning };
    Kind kind;
    QString text;
    // A length or empty-field warning: the dialog stays open and the focus goes
    // back to its edit. Every other outcome closes the dialog after the message.
    bool staysOpen = false;

    bool operator==(const CheckOutcome&) const = default;
};

// TfrmCodFisc: the edit's text in upper case (a-z only), not trimmed.
CheckOutcome checkTaxCode(const QString& text);
// TfrmPartitaIva: the edit's text; a right number names its tax office.
CheckOutcome checkVatNumber(const QString& text);
// TfrmCarta: the edit's text; a number that passes the Luhn check is always
// reported right, with its family when the family table knows it.
CheckOutcome checkCard(const QString& text);
// TfrmIban: the edit's text trimmed; only 27-character IBANs are examined.
CheckOutcome checkIban(const QString& text);

// --- Which dialog a tax-code button opens (ControllaCodiceFiscale) ----------

enum class TaxCodeChecker { TfrmCodFisc, TfrmPartitaIva };

struct TaxCodeRoute {
    TaxCodeChecker checker;
    QString value;  // what goes into the dialog's edit

    bool operator==(const TaxCodeRoute&) const = default;
};

// The tax-code field trimmed: empty or not all digits opens the tax-code
// dialog; all digits (a firm's tax code, equal to its VAT number) opens the
// VAT-number dialog.
TaxCodeRoute chooseTaxCodeChecker(const QString& field);

}  // namespace app
