/*
 * Computes a document's row amounts and five totals on the texts its controls show. It also reads
 * those texts out of an editor, writes them back, and checks that each amount fits its record
 * field. readFigures fills a DocumentFigures from the controls, computeTotals rewrites its amounts
 * and totals in place, and showFigures puts them back; the editor calls them in that order. Every
 * figure is parsed the same trimmed way, and amounts stay texts throughout, rounded and completed
 * by the core number helpers. A text that is not a finite number stops computeTotals through a
 * Computation, which zeroes the totals and names the control.
 */
#include "documents/editor/DocumentTotals.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "ui/Windows.h"

#include <QCheckBox>
#include <QWidget>

#include <cmath>

namespace documents {

namespace {

// The text written into a blank price and into all five totals when a computation stops.
const QString kZero = QStringLiteral("0,00");

// Two-digit row suffix, matching the editor's control names: rowControl("txtPrezzo", 3) gives
// "txtPrezzo03".
QString rowControl(const char* base, int row) { return QString::asprintf("%s%02d", base, row); }

// A number from a field's text as the computation reads it (trimmed); nothing
// when the text is not a number.
std::optional<double> number(const QString& text)
{
    const std::optional<double> value = core::parseNumber(core::platformTrim(text));
    // A parse that yields infinity or NaN is refused like text that is no number, so no later sum
    // starts from a non-finite value.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// `x` written in the general numeric form, read back, rounded to `decimals` and
// completed as an amount (the row amounts, the taxable and exempt totals).
std::optional<QString> roundedThroughText(double x, int decimals)
{
    // The value goes through its general text form and is parsed back, so the rounding starts from
    // the same digits that text shows; a value whose text does not parse back, such as an infinite
    // sum, makes the caller stop.
    const std::optional<double> again = number(core::formatGeneral(x));
    if (!again)
        return std::nullopt;
    return core::NormalizzaImporto(core::formatGeneral(core::Rounder(*again, decimals)));
}

// `x` rounded to 2 decimals and completed as an amount (tax, total with VAT,
// document total).
std::optional<QString> roundedTotal(double x)
{
    // Unlike roundedThroughText, this rounds the double directly; a non-finite result, e.g. from
    // an overflowing sum, makes the caller stop.
    const double rounded = core::Rounder(x, 2);
    if (!std::isfinite(rounded))
        return std::nullopt;
    return core::NormalizzaImporto(core::formatGeneral(rounded));
}

// Stops the computation: the five totals read "0,00" and the fault names the
// control whose text is not a number.
class Computation {
public:
    Computation(DocumentFigures& figures, QString* fault) : figures_(figures), fault_(fault) {}

    // Always returns false, so each step in computeTotals can hand `return run.fail(...)` straight
    // back as its own result; totals already written earlier in the same run are overwritten as
    // well.
    bool fail(const QString& control)
    {
        for (QString* total : {&figures_.taxable, &figures_.tax, &figures_.withVat, &figures_.exempt, &figures_.total})
            *total = kZero;
        if (fault_)
            *fault_ = control;
        return false;
    }

private:
    DocumentFigures& figures_;
    // May be null; then a failure only zeroes the totals.
    QString* fault_;
};

}  // namespace

std::optional<QString> vatRateExit(const QString& text)
{
    const std::optional<QString> shown = core::quantityExit(text);
    // A blank or refused result from the quantity exit passes as it is (computeTotals later turns
    // a blank rate into "0"); only a non-blank text must parse and be at most kHighestVatRate, so
    // 100 passes and 101 is refused.
    if (shown && !core::isBlank(*shown)) {
        const std::optional<double> rate = number(*shown);
        if (!rate || *rate > kHighestVatRate)
            return std::nullopt;
    }
    return shown;
}

bool computeTotals(DocumentFigures& figures, QString* fault)
{
    Computation run(figures, fault);
    // 1. Row amounts.
    for (int n = 1; n <= storage::kDocumentRows; ++n) {
        ItemFigures& row = figures.rows[static_cast<std::size_t>(n - 1)];
        // The row is passed over before its discount is read, so a bad discount on a row with no
        // quantity and no price never stops the computation.
        if (core::isBlank(row.quantity) && core::isBlank(row.price))
            continue;
        // The defaults go into the row itself, so showFigures shows "1" and "0,00" in the controls
        // even when a later step stops the computation.
        if (core::isBlank(row.quantity))
            row.quantity = QStringLiteral("1");
        if (core::isBlank(row.price))
            row.price = kZero;
        double discount = 0;
        if (!core::isBlank(row.discount)) {
            const auto d = number(row.discount);
            if (!d)
                return run.fail(rowControl("txtPercSconto", n));
            discount = *d;
        }
        const auto price = number(row.price);
        if (!price)
            return run.fail(rowControl("txtPrezzo", n));
        const auto quantity = number(row.quantity);
        if (!quantity)
            return run.fail(rowControl("txtQuant", n));
        const double product = *price * *quantity;
        // Worked example: price 12,50, quantity 4 and discount 10 give product 50 and net 50 - 50
        // x 10 / 100 = 45.
        const double net = product - product * discount / 100;
        // If the rounding below fails, this unrounded text is what the row shows after the
        // computation stops.
        row.amount = core::formatGeneral(net);
        const auto amount = roundedThroughText(net, 4);
        // A failure here is laid to the row's price control.
        if (!amount)
            return run.fail(rowControl("txtPrezzo", n));
        row.amount = *amount;
    }

    // 2. The amounts as shown, split into taxable and exempt.
    double taxable = 0;
    double exempt = 0;
    for (int n = 1; n <= storage::kDocumentRows; ++n) {
        const ItemFigures& row = figures.rows[static_cast<std::size_t>(n - 1)];
        double value = 0;
        // The rounded texts are read back, so the totals add the amounts as shown to 4 decimals,
        // not the unrounded nets.
        if (!core::isBlank(row.amount)) {
            const auto v = number(row.amount);
            if (!v)
                return run.fail(rowControl("txtImporto", n));
            value = *v;
        }
        (row.exempt ? exempt : taxable) += value;
    }
    // 3. Taxable total.
    const auto taxableText = roundedThroughText(taxable, 2);
    if (!taxableText)
        return run.fail(QStringLiteral("txtTotImponibile"));
    figures.taxable = *taxableText;

    // 4. VAT.
    if (core::isBlank(figures.vatRate))
        figures.vatRate = QStringLiteral("0");
    const auto rate = number(figures.vatRate);
    if (!rate || *rate > kHighestVatRate)
        return run.fail(QStringLiteral("txtPercIva"));
    // The tax is worked out from the unrounded taxable sum: taxable 100,004 at rate 22 gives tax
    // 22,00088, shown 22,00, and with VAT 122,00488, shown 122,00.
    const double tax = *rate * taxable / 100;
    const double withVat = taxable + tax;
    const auto taxText = roundedTotal(tax);
    const auto withVatText = roundedTotal(withVat);
    // Either rounding failing is laid to the VAT rate control.
    if (!taxText || !withVatText)
        return run.fail(QStringLiteral("txtPercIva"));
    figures.tax = *taxText;
    figures.withVat = *withVatText;

    // 5. Exempt total.
    const auto exemptText = roundedThroughText(exempt, 2);
    if (!exemptText)
        return run.fail(QStringLiteral("txtTotEsente"));
    figures.exempt = *exemptText;

    // 6. Document total.
    const auto totalText = roundedTotal(withVat + exempt);
    // The total adds the unrounded sums, so it can differ from the shown totals added up: with VAT
    // 0,004 and exempt 0,004 each show 0,00, yet the total 0,008 shows 0,01.
    if (!totalText)
        return run.fail(QStringLiteral("txtTotFattura"));
    figures.total = *totalText;
    // Reached only when every step passed; every total now holds a new text.
    return true;
}

// Each control is looked up by name; a missing exempt box reads as not exempt. The discount is
// read but never written back, because the computation does not change it.
DocumentFigures readFigures(const QWidget* editor)
{
    DocumentFigures figures;
    for (int n = 1; n <= storage::kDocumentRows; ++n) {
        ItemFigures& row = figures.rows[static_cast<std::size_t>(n - 1)];
        row.quantity = ui::controlText(editor, rowControl("txtQuant", n));
        row.price = ui::controlText(editor, rowControl("txtPrezzo", n));
        row.discount = ui::controlText(editor, rowControl("txtPercSconto", n));
        row.amount = ui::controlText(editor, rowControl("txtImporto", n));
        const auto* exempt = editor->findChild<QCheckBox*>(rowControl("chkEs", n));
        row.exempt = exempt && exempt->isChecked();
    }
    figures.vatRate = ui::controlText(editor, QStringLiteral("txtPercIva"));
    figures.taxable = ui::controlText(editor, QStringLiteral("txtTotImponibile"));
    figures.tax = ui::controlText(editor, QStringLiteral("txtTotImposta"));
    figures.withVat = ui::controlText(editor, QStringLiteral("txtTotIva"));
    figures.exempt = ui::controlText(editor, QStringLiteral("txtTotEsente"));
    figures.total = ui::controlText(editor, QStringLiteral("txtTotFattura"));
    return figures;
}

// Writes back only the texts computeTotals can change: quantity and price (their defaults),
// amounts, the VAT rate (blank becomes "0") and the five totals.
void showFigures(QWidget* editor, const DocumentFigures& figures)
{
    for (int n = 1; n <= storage::kDocumentRows; ++n) {
        const ItemFigures& row = figures.rows[static_cast<std::size_t>(n - 1)];
        ui::setControlText(editor, rowControl("txtQuant", n), row.quantity);
        ui::setControlText(editor, rowControl("txtPrezzo", n), row.price);
        ui::setControlText(editor, rowControl("txtImporto", n), row.amount);
    }
    ui::setControlText(editor, QStringLiteral("txtPercIva"), figures.vatRate);
    ui::setControlText(editor, QStringLiteral("txtTotImponibile"), figures.taxable);
    ui::setControlText(editor, QStringLiteral("txtTotImposta"), figures.tax);
    ui::setControlText(editor, QStringLiteral("txtTotIva"), figures.withVat);
    ui::setControlText(editor, QStringLiteral("txtTotEsente"), figures.exempt);
    ui::setControlText(editor, QStringLiteral("txtTotFattura"), figures.total);
}

std::optional<QString> amountTooLong(const DocumentFigures& figures)
{
    // The limit comes from the record layout's total field; the static_assert keeps the row amount
    // field the same size, so one limit serves rows and totals.
    constexpr int kCapacity = storage::TSchedaDocumento["TotFattura"].capacity;
    static_assert(storage::TSchedaDocumento["Importo01"].capacity == kCapacity);
    // A text longer than the field still fits when the characters cut off do not change its
    // number, as with trailing decimal digits; both the whole text and the cut text must parse.
    const auto fits = [](const QString& shown) {
        const QString stored = core::platformTrim(shown);
        if (stored.size() <= kCapacity)
            return true;
        const auto whole = number(stored);
        const auto cut = number(stored.left(kCapacity));
        return whole && cut && *whole == *cut;
    };
    // Rows are checked before totals, so the first row amount that would change is reported,
    // trimmed.
    for (const ItemFigures& row : figures.rows)
        if (!fits(row.amount))
            return core::platformTrim(row.amount);
    for (const QString* total : {&figures.taxable, &figures.tax, &figures.withVat, &figures.exempt, &figures.total})
        if (!fits(*total))
            return core::platformTrim(*total);
    return std::nullopt;
}

}  // namespace documents
