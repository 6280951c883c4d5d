// The thirty item rows of the quote editor: capacities, key filter, leaving a
// field, the Return chain, pages, the rate button, Calcola and Save.
#include "QuoteFixture.h"

#include "registers/rates/TrovaTariffa.h"
#include "storage/layouts/RateLayout.h"
#include "support/ListWindows.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cstring>

using namespace testing_support;

namespace {

// The five total labels in screen order. totals() reads them in this order, so every expected list
// reads taxable, tax, VAT-inclusive, exempt and document total.
const char* const kTotals[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};

// Adds two helpers to the quote editor fixture. Row controls are named through rowControl from a
// prefix and a row number, such as txtImporto07.
class QuoteRows : public QuoteEditorTest {
protected:
    // Fills row n's amount and the five totals with a computed look.
    void showComputed(int n)
    {
        set(rowControl("txtImporto", n).toLatin1().constData(), QStringLiteral("9,99"));
        // Each total gets 1,00, so a test can tell a total that was emptied from one that was left
        // alone.
        for (const char* total : kTotals)
            set(total, QStringLiteral("1,00"));
    }
    // Texts of the five totals in kTotals order, so that one check can compare them all against a
    // QStringList.
    QStringList totals()
    {
        QStringList out;
        for (const char* total : kTotals)
            out << text(total);
        return out;
    }
};

// Rows 1, 18 and 30 cover the first page, a middle page and the last. Each field gets three
// characters more than its capacity and must keep exactly the capacity: 23 ones typed into a code
// of capacity 20 leave 20.
TEST_F(QuoteRows, EveryRowHasTheSameCapacities)
{
    const struct {
        const char* prefix;
        int capacity;
    } columns[] = {{"txtQuant", 6}, {"txtCodice", 20}, {"txtDesc", 55}, {"txtPrezzo", 10}, {"txtPercSconto", 6}};
    for (int n : {1, 18, 30}) {
        // Rows sit five to a page, so row 18 gives (18 − 1) / 5 + 1 = 4 and row 30 gives 6. The
        // page is shown first so that the field can take the focus.
        editor->pageArrowClick((n - 1) / 5 + 1);
        for (const auto& c : columns) {
            SCOPED_TRACE(rowControl(c.prefix, n).toStdString());
            QLineEdit* e = edit(rowControl(c.prefix, n));
            enter(e);
            // The field is emptied before typing, so the count of kept characters starts from
            // zero.
            e->clear();
            type(e, QString(c.capacity + 3, u'1'));
            EXPECT_EQ(e->text().size(), c.capacity);
        }
    }
    // The VAT rate is outside the rows and takes ten characters, so twelve typed digits leave the
    // first ten.
    QLineEdit* vat = edit(QStringLiteral("txtPercIva"));
    enter(vat);
    type(vat, QStringLiteral("123456789012"));
    EXPECT_EQ(vat->text(), QStringLiteral("1234567890"));
}

// Covers quantity, price and discount in row 7. Each entry in keys is either typed text or a
// single key press. Whichever it is, row 7's own amount and all five totals are emptied, while row
// 8 keeps its amount.
TEST_F(QuoteRows, NumericFieldsTakeDigitsAndTheCommaAndEveryKeyEmptiesTheAmounts)
{
    for (const char* prefix : {"txtQuant", "txtPrezzo", "txtPercSconto"}) {
        // Digits and the comma are kept, so "1,5" shows as typed. A dot, a minus, a letter or a
        // space is dropped and leaves the cleared field empty. Left, Home and Return add nothing,
        // yet still count as a key that empties the amounts.
        const struct {
            int key;
            const char* typed;
            const char* shown;
        } keys[] = {
            {0, "1,5", "1,5"},
            {0, ".", ""},
            {0, "-", ""},
            {0, "a", ""},
            {0, " ", ""},
            {Qt::Key_Left, nullptr, ""},
            {Qt::Key_Home, nullptr, ""},
            {Qt::Key_Return, nullptr, ""},
        };
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(prefix) + " " + (k.typed ? k.typed : "key"));
            QLineEdit* e = edit(rowControl(prefix, 7));
            // Row 7 is on page 2, and that page is shown before the field is entered.
            editor->pageArrowClick(2);
            enter(e);
            e->clear();
            // Both rows are given a computed look only after the clear, so only the key that
            // follows can empty them.
            showComputed(7);
            showComputed(8);
            if (k.typed)
                type(e, QString::fromLatin1(k.typed));
            else
                pressKey(e, k.key);
            EXPECT_EQ(e->text(), QString::fromLatin1(k.shown));
            EXPECT_EQ(text("txtImporto07"), QString());
            EXPECT_EQ(text("txtImporto08"), QStringLiteral("9,99"));  // another row keeps its amount
            EXPECT_EQ(totals(), QStringList(5, QString()));
        }
    }
    // The VAT rate empties the totals only.
    showComputed(3);
    // The VAT rate filters its input like the row numbers: "2x2" keeps "22". Since it belongs to
    // no row, it empties the totals and leaves the row amount.
    QLineEdit* vat = edit(QStringLiteral("txtPercIva"));
    enter(vat);
    type(vat, QStringLiteral("2x2"));
    EXPECT_EQ(vat->text(), QStringLiteral("22"));
    EXPECT_EQ(text("txtImporto03"), QStringLiteral("9,99"));
    EXPECT_EQ(totals(), QStringList(5, QString()));

    // Code and description take anything and leave the amounts alone.
    showComputed(3);
    // Code and description have no filter. Letters, dashes and dots stay, and both the amounts and
    // the totals are kept.
    QLineEdit* code = edit(QStringLiteral("txtCodice03"));
    enter(code);
    type(code, QStringLiteral("A-1.b"));
    EXPECT_EQ(code->text(), QStringLiteral("A-1.b"));
    EXPECT_EQ(text("txtImporto03"), QStringLiteral("9,99"));
    EXPECT_EQ(text("txtTotFattura"), QStringLiteral("1,00"));
}

// Leaving a field normalises a number. A price shows at least two and at most four decimals: 12
// becomes 12,00, 3,14159 rounds to 3,1416, and 99,99999 rounds to 100,00. Quantity, discount and
// VAT rate drop trailing zeros and a bare comma: 1,50 becomes 1,5 and 5, becomes 5. A leading
// comma gets a zero, so ,5 gives 0,50 or 0,5.
TEST_F(QuoteRows, LeavingANumericFieldRoundsAndNormalises)
{
    const struct {
        const char* typed;
        const char* price;
        const char* other;  // quantity, discount, VAT rate
    } cases[] = {
        {"12", "12,00", "12"},         {"12,5", "12,50", "12,5"}, {"3,14159", "3,1416", "3,1416"},
        {"99,99999", "100,00", "100"}, {"1,50", "1,50", "1,5"},   {"10,00", "10,00", "10"},
        {",5", "0,50", "0,5"},         {"5,", "5,00", "5"},       {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const char* prefix : {"txtPrezzo", "txtQuant", "txtPercSconto"}) {
            edit(rowControl(prefix, 2))->clear();
            const bool price = QLatin1String(prefix) == QLatin1String("txtPrezzo");
            // Quantity and discount take six characters. So 3,14159 (seven characters) and
            // 99,99999 (eight) are checked only on the price and on the VAT rate, which takes ten.
            if (!price && std::strlen(c.typed) > 6)
                continue;  // longer than a quantity or a discount can be typed
            EXPECT_EQ(typeAndLeave(rowControl(prefix, 2), QString::fromLatin1(c.typed)),
                      QString::fromLatin1(price ? c.price : c.other))
                << prefix;
        }
        // The VAT rate is cleared first, so the previous case's text does not prefix the new one.
        edit(QStringLiteral("txtPercIva"))->clear();
        EXPECT_EQ(typeAndLeave(QStringLiteral("txtPercIva"), QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.other));
    }
    // Blanks put there by the program: a price stays empty, a quantity keeps them.
    set("txtPrezzo04", QStringLiteral("   "));
    set("txtQuant04", QStringLiteral("  "));
    // These blanks were put in by the program, not typed. Leaving a price clears them, while a
    // quantity keeps them as they are, and neither case raises a warning.
    EXPECT_EQ(typeAndLeave(QStringLiteral("txtPrezzo04"), QString()), QString());
    EXPECT_EQ(typeAndLeave(QStringLiteral("txtQuant04"), QString()), QStringLiteral("  "));
    EXPECT_TRUE(h.messages.shown.empty());
    // A text that is not a number, typed or left by a fill, is refused on leaving:
    // it stays, with the focus, and a warning names the field and its row.
    const struct {
        const char* field;
        const char* text;
        const char* caption;
    } refused[] = {
        {"txtPrezzo05", "1,2,3", "Prezzo, riga 5"},
        {"txtPrezzo05", "abc", "Prezzo, riga 5"},
        {"txtQuant05", "1,,5", "Quant., riga 5"},
        {"txtPercSconto05", "1.5", "% Sc., riga 5"},
        {"txtPercIva", ",,", "IVA"},
    };
    // Each refused text is set directly, then the field is entered and left without typing. The
    // text stays, the focus returns to the field, and exactly one warning names it. The caption
    // joins the column title with the row, or is just IVA for the rate.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        // The messages are cleared, so each case checks only its own warning.
        h.messages.clear();
        set(r.field, QString::fromLatin1(r.text));
        EXPECT_EQ(typeAndLeave(QString::fromLatin1(r.field), QString()), QString::fromLatin1(r.text));
        EXPECT_TRUE(focusOn(QString::fromLatin1(r.field)));
        EXPECT_EQ(h.messages.texts(), QStringList{QStringLiteral("Attenzione: il valore \"%1\" indicato nel campo "
                                                                 "\"%2\" non è un numero.\n\r\n\rCorreggere il "
                                                                 "valore oppure cancellarlo.")
                                                      .arg(QLatin1String(r.text), QString::fromUtf8(r.caption))});
        set(r.field, QString());
    }
}

// Return walks row 18 from quantity through code, description, price and discount to the exempt
// box. After that it stays on the box, and page 4 stays shown. Return in the VAT rate moves to the
// notes.
TEST_F(QuoteRows, ReturnMovesAlongTheRowAndStopsAtTheExemptBox)
{
    editor->pageArrowClick(4);
    const char* chain[] = {"txtQuant18", "txtCodice18", "txtDesc18", "txtPrezzo18", "txtPercSconto18", "chkEs18"};
    enter(edit(QString::fromLatin1(chain[0])));
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        // The key goes to whichever widget has the focus after the previous press, so each step
        // depends on the one before it.
        pressKey(editor->focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(focusOn(QString::fromLatin1(chain[i]))) << chain[i];
    }
    pressKey(editor->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(focusOn(QStringLiteral("chkEs18")));  // Return never leaves the row
    EXPECT_EQ(editor->visiblePage(), 4);

    enter(edit(QStringLiteral("txtPercIva")));
    pressKey(edit(QStringLiteral("txtPercIva")), Qt::Key_Return);
    EXPECT_TRUE(focusOn(QStringLiteral("txtNote")));
}

// Each page has a forward arrow and a back arrow, lettered A to F by page. Forward on page 6 and
// back on page 1 leave the page as it is. Every press shows one of the six page groups and focuses
// its first quantity, row 5 × (page − 1) + 1.
TEST_F(QuoteRows, ArrowsShowOnePageAndFocusItsFirstQuantity)
{
    EXPECT_EQ(editor->visiblePage(), 1);
    const struct {
        const char* arrow;
        int page;
        const char* focus;
    } steps[] = {
        {"imgAvanti_A", 2, "txtQuant06"},   {"imgAvanti_B", 3, "txtQuant11"},   {"imgAvanti_C", 4, "txtQuant16"},
        {"imgAvanti_D", 5, "txtQuant21"},   {"imgAvanti_E", 6, "txtQuant26"},   {"imgAvanti_F", 6, "txtQuant26"},
        {"imgIndietro_F", 5, "txtQuant21"}, {"imgIndietro_E", 4, "txtQuant16"}, {"imgIndietro_D", 3, "txtQuant11"},
        {"imgIndietro_C", 2, "txtQuant06"}, {"imgIndietro_B", 1, "txtQuant01"}, {"imgIndietro_A", 1, "txtQuant01"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.arrow);
        press(s.arrow);
        EXPECT_EQ(editor->visiblePage(), s.page);
        // Only the group of the expected page is visible.
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(!find(editor.get(), rowControl("grpPage", p))->isHidden(), p == s.page) << p;
        EXPECT_TRUE(focusOn(QString::fromLatin1(s.focus)));
    }
    // The two arrows that lead nowhere have no hand cursor.
    EXPECT_EQ(find(editor.get(), QStringLiteral("imgAvanti_F"))->cursor().shape(), Qt::ArrowCursor);
    // An arrow that moves to another page shows a hand cursor; A on page 1 is one.
    EXPECT_EQ(find(editor.get(), QStringLiteral("imgAvanti_A"))->cursor().shape(), Qt::PointingHandCursor);
}

// Quantity 1, price 100 and VAT 22 % give 100,00 taxable, 22,00 tax and 122,00 with VAT, with
// nothing exempt, so the document total is 122,00. Ticking the exempt box leaves the totals alone.
// The next Calcola moves the 100,00 to exempt with no tax, so the document total becomes 100,00.
TEST_F(QuoteRows, TickingExemptChangesNothingUntilCalcola)
{
    set("txtQuant01", QStringLiteral("1"));
    set("txtPrezzo01", QStringLiteral("100"));
    set("txtPercIva", QStringLiteral("22"));
    press("cmdCalcola");
    EXPECT_EQ(totals(), QStringList({"100,00", "22,00", "122,00", "0,00", "122,00"}));
    click(check(QStringLiteral("chkEs01")));
    EXPECT_TRUE(check(QStringLiteral("chkEs01"))->isChecked());
    EXPECT_EQ(text("txtTotFattura"), QStringLiteral("122,00"));
    press("cmdCalcola");
    EXPECT_EQ(totals(), QStringList({"0,00", "0,00", "0,00", "100,00", "100,00"}));
}

// Row 1 is 3 × 19,99 = 59,97, less 15 %, giving 50,9745 kept at four decimals. Row 2 has no
// quantity, so Calcola writes 1 and the amount is 12,50. Row 28 has no price, so price and amount
// become 0,00. Row 5 has only a code, and its amount stays empty. Taxable is 63,4745, shown as
// 63,47. Tax at 22 % is 13,9644, shown as 13,96. With VAT that is 77,4389, shown as 77,44. Adding
// the exempt 100,00 gives 177,44.
TEST_F(QuoteRows, CalcolaRunsOverEveryPageAndKeepsFocusAndPage)
{
    // The worked example, spread over pages 1 and 6.
    set("txtQuant01", QStringLiteral("3"));
    set("txtPrezzo01", QStringLiteral("19,99"));
    set("txtPercSconto01", QStringLiteral("15"));
    set("txtPrezzo02", QStringLiteral("12,50"));
    set("txtQuant28", QStringLiteral("2"));
    set("txtQuant30", QStringLiteral("1"));
    set("txtPrezzo30", QStringLiteral("100,00"));
    check(QStringLiteral("chkEs30"))->setChecked(true);
    set("txtCodice05", QStringLiteral("NOTA"));
    set("txtImporto05", QString());
    set("txtPercIva", QStringLiteral("22"));
    // The focus is put on page 3 so that the test can show Calcola leaves both the page and the
    // focus where they were.
    editor->pageArrowClick(3);
    enter(edit(QStringLiteral("txtDesc12")));
    press("cmdCalcola");
    EXPECT_EQ(text("txtImporto01"), QStringLiteral("50,9745"));
    EXPECT_EQ(text("txtQuant02"), QStringLiteral("1"));
    EXPECT_EQ(text("txtPrezzo28"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtImporto28"), QStringLiteral("0,00"));
    EXPECT_EQ(text("txtImporto05"), QString());
    EXPECT_EQ(totals(), QStringList({"63,47", "13,96", "77,44", "100,00", "177,44"}));
    EXPECT_EQ(editor->visiblePage(), 3);
    EXPECT_TRUE(h.messages.shown.empty());

    // A price that is not a number, as the rate search may write it: totals 0,00,
    // and a warning names the field, which takes the focus on its page.
    set("txtPrezzo02", QStringLiteral("12.50"));
    // A dot is not accepted as a separator, so 12.50 is not a number. Every total becomes 0,00,
    // one warning names Prezzo, riga 2, and page 1 comes forward with that field focused.
    press("cmdCalcola");
    EXPECT_EQ(totals(), QStringList(5, QStringLiteral("0,00")));
    EXPECT_EQ(h.messages.texts(),
              QStringList{QStringLiteral("Attenzione: il valore \"12.50\" indicato nel campo \"Prezzo, riga 2\" non è "
                                         "un numero: non è possibile calcolare i totali.\n\r\n\rCorreggere il valore "
                                         "e ripetere l'operazione.")});
    EXPECT_EQ(editor->visiblePage(), 1);
    EXPECT_TRUE(focusOn(QStringLiteral("txtPrezzo02")));
}

// 999999 × 9999999,99 gives an amount of sixteen characters, more than the ten the archive keeps.
// Save warns with that amount and writes no file.
TEST_F(QuoteRows, SaveRefusesAnAmountTheArchiveCannotHold)
{
    set("txtCliente", QStringLiteral("Rossi"));
    set("txtNumFatt", QStringLiteral("1"));
    set("txtData", QStringLiteral("07/03/2025"));
    set("txtQuant01", QStringLiteral("999999"));
    set("txtPrezzo01", QStringLiteral("9999999,99"));
    press("cmdSalva");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(text("txtImporto01").size(), 16);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("Attenzione: l'importo %1 è troppo lungo per essere salvato in archivio, che ne conserva "
                             "al massimo 10 caratteri.\n\r\n\rRidurre le quantità o i prezzi delle righe e premere di "
                             "nuovo Salva.")
                  .arg(text("txtImporto01")));
    EXPECT_FALSE(QFile::exists(path()));

    // An amount whose cut keeps its value is saved.
    set("txtQuant01", QStringLiteral("1"));
    set("txtPrezzo01", QStringLiteral("12345678,5"));
    set("txtPercIva", QStringLiteral("0"));
    // 1 × 12345678,5 with VAT at 0 is saved, and the position label then reads 1.
    press("cmdSalva");
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    // The eleven bytes read from the file are the byte 0x0a followed by the ten characters
    // 12345678,5.
    EXPECT_EQ(bytes().mid(4146, 11), QByteArray("\x0a"
                                                "12345678,5"));
}

// Whether `label`, as drawn now, shows its whole text: the text in the label's
// font is no wider than the room inside it.
::testing::AssertionResult showsWhole(QLabel* label)
{
    // The label is rendered first, so the measurement uses the state in which it is drawn.
    label->grab();  // drawn as the user sees it
    // The text width in the label's current font is compared with the width inside the label's
    // margins and frame.
    const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const int room = label->contentsRect().width();
    if (wide <= room)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label->objectName().toStdString() << " shows \""
                                         << label->text().toStdString() << "\" " << wide << " pixels wide in " << room;
}

// The longest amounts Calcola writes come from the largest figures the fields
// take: a price of ten digits, and a quantity and a discount of six (a
// discount above 100 makes the amount negative, and larger). Every row amount
// and total shows whole on screen (Save then refuses them), and a short amount
// afterwards is drawn in the design font again.
TEST_F(QuoteRows, CalcolaShowsTheLongestAmountsWhole)
{
    // The row-1 amount label and its font, which the end of the test uses to check that a short
    // amount returns to the design font.
    QLabel* first = find<QLabel>(editor.get(), QStringLiteral("txtImporto01"));
    const QFont design = first->font();
    // Leaving the price adds two decimals, so ten digits become 9999999999,00. Quantity and
    // discount keep their six digits.
    EXPECT_EQ(typeAndLeave(QStringLiteral("txtPrezzo01"), QStringLiteral("9999999999")),
              QStringLiteral("9999999999,00"));
    EXPECT_EQ(typeAndLeave(QStringLiteral("txtQuant01"), QStringLiteral("999999")), QStringLiteral("999999"));
    EXPECT_EQ(typeAndLeave(QStringLiteral("txtPercSconto01"), QStringLiteral("999999")), QStringLiteral("999999"));
    // Rows 2 to storage::kDocumentRows get the same largest values, set directly without typing.
    for (int n = 2; n <= storage::kDocumentRows; ++n) {
        set(rowControl("txtPrezzo", n).toLatin1().constData(), QStringLiteral("9999999999,00"));
        set(rowControl("txtQuant", n).toLatin1().constData(), QStringLiteral("999999"));
        set(rowControl("txtPercSconto", n).toLatin1().constData(), QStringLiteral("999999"));
    }
    // Half the rows exempt and the highest VAT rate: all five totals at their longest.
    for (int n = 16; n <= storage::kDocumentRows; ++n)
        check(rowControl("chkEs", n))->setChecked(true);
    set("txtPercIva", QStringLiteral("100"));
    press("cmdCalcola");
    EXPECT_TRUE(h.messages.shown.empty());
    // 9999999999 x 999999 x (1 - 9999,99), to 15 significant digits.
    const QString amount = QStringLiteral("-99989800000101000000,00");
    // Rows 1 to 15 are taxed, so the taxable total is 15 × amount. At 100 % the tax equals it, so
    // VAT-inclusive is twice that. Rows 16 to 30 are exempt, another 15 × amount. The document
    // total is three times 15 × amount.
    const QString fifteen = QStringLiteral("-1499847000001520000000,00");
    EXPECT_EQ(text("txtImporto01"), amount);
    EXPECT_EQ(totals(), QStringList({fifteen, fifteen, QStringLiteral("-2999694000003030000000,00"), fifteen,
                                     QStringLiteral("-4499541000004550000000,00")}));

    // Each total must show whole, in a font smaller than the design font.
    for (const char* total : kTotals) {
        QLabel* label = find<QLabel>(editor.get(), QLatin1String(total));
        EXPECT_TRUE(showsWhole(label));
        EXPECT_LT(label->font().pointSizeF(), design.pointSizeF()) << total;
    }
    for (int page = 1; page <= 6; ++page) {
        // Page p is reached from page p − 1 through the forward arrow lettered 'A' + p − 2; for
        // example, page 2 comes through imgAvanti_A.
        if (page > 1)
            press(QStringLiteral("imgAvanti_%1").arg(QChar(u'A' + page - 2)).toLatin1().constData());
        ASSERT_EQ(editor->visiblePage(), page);
        // Rows on page p run from 5p − 4 to 5p, for example 26 to 30 on page 6.
        for (int n = page * 5 - 4; n <= page * 5; ++n) {
            QLabel* label = find<QLabel>(editor.get(), rowControl("txtImporto", n));
            EXPECT_EQ(label->text(), amount);
            EXPECT_TRUE(showsWhole(label));
        }
    }

    // A short amount again: the design font.
    for (int n = 1; n <= storage::kDocumentRows; ++n)
        set(rowControl("txtPercSconto", n).toLatin1().constData(), QString());
    set("txtPrezzo01", QStringLiteral("12,50"));
    set("txtQuant01", QStringLiteral("1"));
    // Only the discounts are cleared on every row. Row 1 becomes 1 × 12,50, which is short enough
    // for the design font.
    press("cmdCalcola");
    EXPECT_EQ(text("txtImporto01"), QStringLiteral("12,50"));
    // Page 1 is shown again, so the row-1 label is drawn before it is measured.
    editor->pageArrowClick(1);
    EXPECT_TRUE(showsWhole(first));
    EXPECT_EQ(first->font(), design);
}

// One rate is written to Tariffario.wqk. Row 7's rate button opens the rate search under the key
// pre_art_07. Choosing the first result writes code, description and price into row 7. The
// quantity, the discount and the other rows keep what they had. Calcola then gives 2 × 45,00 less
// 10 % = 81,00.
TEST_F(QuoteRows, TheRateButtonFillsItsRowThroughTheRateSearch)
{
    storage::Record rate(storage::TSchedaTariffa);
    rate.setText("Tariffa", QStringLiteral("Giornaliera"));
    rate.setText("Codice", QStringLiteral("GIO-UT"));
    rate.setText("Descrizione", QStringLiteral("Noleggio giornaliero utilitaria"));
    rate.setText("Importo", QStringLiteral("45,00"));
    appendRecords(QStringLiteral("Tariffario.wqk"), storage::TSchedaTariffa, {rate});

    set("txtQuant07", QStringLiteral("2"));
    set("txtPercSconto07", QStringLiteral("10"));
    showComputed(7);
    showComputed(6);
    QString key;
    // The search dialog is handled as it opens: its caller key is recorded, a search is run and
    // the first row is chosen.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaTariffa"), [&key](QDialog& d) {
        auto& search = static_cast<registers::TfrmTrovaTariffa&>(d);
        key = ui::ChiaveChiamante(&search);
        testing_support::search(search);
        choose(search, 0);
    });
    // Row 7 lies on page 2.
    editor->pageArrowClick(2);
    press("impMag07");
    EXPECT_EQ(key, QStringLiteral("pre_art_07"));
    EXPECT_EQ(text("txtCodice07"), QStringLiteral("GIO-UT"));
    EXPECT_EQ(text("txtDesc07"), QStringLiteral("Noleggio giornaliero utilitaria"));
    EXPECT_EQ(text("txtPrezzo07"), QStringLiteral("45,00"));
    EXPECT_EQ(text("txtQuant07"), QStringLiteral("2"));
    EXPECT_EQ(text("txtPercSconto07"), QStringLiteral("10"));
    EXPECT_EQ(text("txtCodice06"), QString());
    // Row 6 keeps its computed look, since the rate writes only into its own row.
    EXPECT_EQ(text("txtImporto06"), QStringLiteral("9,99"));
    press("cmdCalcola");
    EXPECT_EQ(text("txtImporto07"), QStringLiteral("81,00"));
}

// The page 1 group sits at (24, 0) and measures 945 × 230. Rows are 32 pixels apart (66, 98, 130
// …). Columns leave 10 pixels between them: the quantity ends at 44 + 54 = 98, and the code starts
// 10 pixels later at 108. Row 26 belongs to page 6's group.
TEST_F(QuoteRows, RowsAreLaidOutAsDesigned)
{
    QWidget* page = find(editor.get(), QStringLiteral("grpPage01"));
    EXPECT_EQ(page->geometry(), QRect(24, 0, 945, 230));
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"txtQuant01", QRect(44, 66, 54, 22)},        {"txtCodice02", QRect(108, 98, 142, 22)},
        {"txtDesc03", QRect(260, 130, 300, 22)},      {"txtPrezzo04", QRect(570, 162, 108, 22)},
        {"txtPercSconto05", QRect(688, 194, 54, 22)}, {"shpImporto01", QRect(752, 66, 108, 22)},
    };
    for (const auto& c : controls)
        EXPECT_EQ(find(editor.get(), QString::fromLatin1(c.name))->geometry(), c.geometry) << c.name;
    EXPECT_EQ(find<QLabel>(editor.get(), QStringLiteral("lblNum30"))->text(), QStringLiteral("30."));
    EXPECT_EQ(find(editor.get(), QStringLiteral("txtQuant26"))->parentWidget()->objectName(),
              QStringLiteral("grpPage06"));
    EXPECT_EQ(find<QLabel>(editor.get(), QStringLiteral("titTotFattura"))->text(),
              QStringLiteral("TOTALE PREVENTIVO:"));
    EXPECT_EQ(find<QPushButton>(editor.get(), QStringLiteral("cmdCalcola"))->text(), QStringLiteral("Calcola"));
}

}  // namespace
