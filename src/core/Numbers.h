#pragma once
// The program's numbers: rounding (Rounder), the strict text-to-number conversion, the general numeric
// form, the completion of amount texts (NormalizzaImporto) and the two field exits
// built from them (the amount exit and the quantity/percentage exit).
//
// All conversions use the process-wide decimal separator of core::formatSettings()
// (the decimal comma).
//
// Values that do not fit:
// - parseNumber refuses a text whose value overflows a double (magnitude of about
//   1.8e308 and more, for instance a run of 400 digits): both field exits then
//   answer that the text is not a number. A value too small to be held
//   ("0," followed by 400 zeros and a 1) reads as 0.
// - formatGeneral never writes an exponent, because parseNumber (like every field
//   of the program) reads none (only parseStoredNumber, for amounts another
//   program wrote into a register, does): 10^15 and more are written in full, their 15
//   significant digits followed by zeros (1e15 gives "1000000000000000"), and very
//   small values with all their leading zeros. Every text it writes is read back by
//   parseNumber as the same 15-digit value, so a value written into a label can be
//   converted again (document totals do that). The largest doubles, whose 15
//   digits would round up past the largest double, keep its digits
//   (179769313486231 followed by zeros) so that they too read back. An exponent form
//   ("1E15") would turn into the unreadable "1E15,00" once completed as an amount.
// - Rounder leaves a value as it is when the factor 10^N overflows (N > 308), and
//   returns infinities and NaN unchanged; it never fails.
#include <optional>

#include <QString>
#include <QStringView>

namespace core {

// Rounder: X rounded to N decimals. For X >= 0: F := 1 for N <= 0, else 10 multiplied N times (a double); then the integer
// part (truncation) of X*F + 0.5 formed in 80-bit long double; divided by F in long
// double and returned as a double. So 1.005 and 2.675 with N = 2 give 1.00 and
// 2.67, 12.345 gives 12.35, 0.125 gives 0.13.
// Mended for X < 0: the magnitude is rounded and the sign put back (-12.34 with
// N = 2 stays -12.34, -2.5 with N = 0 gives -3, -12.347 with N = 2 gives -12.35).
// A zero result is +0.
double Rounder(double x, int n);

// The strict conversion of a typed text to a number: optional blanks (U+0020),
// an optional sign "+" or "-", digits with at most one decimal separator (at least
// one digit in all: "5", ",5" and "5," are numbers, "," is not), optional blanks.
// Nothing else: no thousands separator, no exponent, no other spaces. The result is
// finite. "1.234", "1,2,3", "", "   ", "-", "1e400", "abc" give nothing.
std::optional<double> parseNumber(QStringView text);
// The same for a text of Windows-1252 bytes, as a record stores it.
std::optional<double> parseNumberBytes(QByteArrayView bytes);

// The conversion of a number read from a register, where another program may
// have written it: the text is first trimmed as the record reader trims a
// field (every character up to U+0020 at either end: tabs, line ends and other
// control characters too), then read as parseNumber reads it, optionally
// followed by an exponent, "e" or "E", an optional sign and at least one digit
// ("1e3" and "\t2,5E+3\r\n" are 1000 and 2500, "1e-2" is 0,01). A control
// character inside ("1\t000") is no number. A value beyond a double is refused
// ("9e999"); one too small to be held reads as 0. "1e", "1e+", "e3", "1,5e3,5",
// "1.000" and "" give nothing. Typed text is read by parseNumber alone: no field
// takes an exponent.
std::optional<double> parseStoredNumber(QStringView text);
// The same for the Windows-1252 bytes of a stored field.
std::optional<double> parseStoredNumberBytes(QByteArrayView bytes);

// The general numeric form: the value rounded to 15 significant digits, written
// with the decimal separator, no thousands separator, no trailing zeros and no
// exponent (see above). 12.5 gives "12,5", 3 gives "3", 0.1 + 0.2 gives "0,3",
// -0 gives "0", -1.5 gives "-1,5". A value that is not finite gives the empty text.
QString formatGeneral(double x);

// NormalizzaImporto as a text-to-text function: the five steps in
// order, each on the result of the previous one ("trimmed" is platformTrim):
// 1. no decimal separator: append ",00";
// 2. trimmed text exactly ",": "0,00";
// 3. first character ",": "0" + trimmed text;
// 4. last character ",": trimmed text + "00";
// 5. last two characters "," and a digit: trimmed text + "0".
// Nothing else changes (1,2345 stays; no rounding). "" gives "0,00", "12" "12,00",
// "12,5" "12,50", "12," "12,00", ",5" "0,50".
QString NormalizzaImporto(const QString& text);

// The field exits give the text a number field shows once it is left, or
// nothing when its text is not a number: the field then keeps the text as typed
// and the user is told (ui::FieldConventions::numberExit); a typed value never
// turns silently into "0,00" or into the empty text.

// The amount exit (the highlight is the caller's): a text that is empty after
// platformTrim becomes emptyResult ("" or "0,00", as the field requires);
// otherwise the untrimmed text is converted (parseNumber), rounded with Rounder to
// 4 decimals, written in the general numeric form and completed with
// NormalizzaImporto. "12" gives "12,00", "12,34567" "12,3457", "99,99999"
// "100,00", "0,00001" "0,00"; "1,2,3" and "0,00136,5" are not numbers.
std::optional<QString> amountExit(const QString& text, const QString& emptyResult);

// The quantity and percentage exit: a text that is empty
// after platformTrim is returned unchanged; otherwise it is converted, rounded to 4
// decimals and written in the general numeric form, and then a text that is only
// "," becomes empty, a text beginning with "," gets "0" before its trimmed form and
// one ending with "," gets "00" after it. "2" stays "2", "1,50" gives "1,5",
// "10,00" "10", "3,14159" "3,1416"; "1,,5" is not a number.
std::optional<QString> quantityExit(const QString& text);

// The exit of a field of whole numbers (digits only): a text that is empty after
// platformTrim is returned unchanged, digits between blanks give the digits;
// anything else is not a number. " 12 " gives "12", "1,5" and "1 2" nothing.
std::optional<QString> wholeNumberExit(const QString& text);

}  // namespace core
