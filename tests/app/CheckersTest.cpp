/*
 * Checks the four checker dialogs (TfrmCodFisc, TfrmPartitaIva, TfrmCarta and TfrmIban) through
 * the harness that intercepts dialogs and message boxes. Each case registers a callback with
 * h.dialogs.expect for the class it should see, then opens the dialog with a pre-filled value. The
 * callback then drives the buttons and records the outcome. The table kCheckers joins each Checker
 * value to its class name, edit name, title and size, so one helper can serve every dialog. The
 * cases cover verdicts on real values, unshortened pre-filled input, how the tax-code entry point
 * chooses a dialog, each dialog's layout, and the filtering applied while typing.
 */
#include "AppTesting.h"
#include "app/checkers/Carta.h"
#include "app/checkers/Checkers.h"
#include "app/checkers/CodFisc.h"
#include "app/checkers/Iban.h"
#include "app/checkers/PartitaIVA.h"

#include <QLabel>
#include <QLineEdit>

using namespace testing_support;
using namespace app_testing;
using platform::MessageKind;

namespace {

enum class Checker { CodFisc, PartitaIva, Carta, Iban };

// One row per dialog: the class name the harness matches, the object name of the edit that must
// hold focus, the expected window title (with its leading space) and the fixed dialog size.
struct CheckerRow {
    Checker checker;
    const char* className;
    const char* edit;
    const char* title;
    QSize size;
};

const CheckerRow kCheckers[] = {
    {Checker::CodFisc, "app::TfrmCodFisc", "txtCodFisc", " Controllo codice fiscale", QSize(478, 254)},
    {Checker::PartitaIva, "app::TfrmPartitaIva", "txtPartitaIva", " Controllo partita IVA", QSize(480, 254)},
    {Checker::Carta, "app::TfrmCarta", "txtNumero", " Controllo carta di credito", QSize(519, 254)},
    {Checker::Iban, "app::TfrmIban", "txtIban", " Controllo IBAN", QSize(608, 270)},
};

// Linear search of kCheckers. If nothing matches it falls back to the first row, but all four
// enumerators are listed, so each of them finds its own row.
const CheckerRow& row(Checker checker)
{
    for (const CheckerRow& r : kCheckers)
        if (r.checker == checker)
            return r;
    return kCheckers[0];
}

// Dispatches to the public entry point for each checker. Each case returns the void call directly.
void openChecker(QWidget* owner, Checker checker, const QString& value)
{
    switch (checker) {
    case Checker::CodFisc: return app::ControllaCodiceFiscale(owner, value);
    case Checker::PartitaIva: return app::ControllaPartitaIva(owner, value);
    case Checker::Carta: return app::ControllaCarta(owner, value);
    case Checker::Iban: return app::ControllaIban(owner, value);
    }
}

class Checkers : public HarnessTest {
protected:
    // Opens a checker with a pre-filled value and presses "Controlla"; tells
    // whether the dialog stayed open.
    bool check(Checker checker, const QString& value)
    {
        // Captured by reference and set inside the callback, because the dialog is only reachable
        // from there.
        bool open = false;
        const CheckerRow& r = row(checker);
        // Registered before openChecker is called at the end of this method. The dialog is driven
        // only through this callback, so the expectation has to exist before the dialog is opened.
        h.dialogs.expect(QLatin1String(r.className), [&](QDialog& d) {
            activate(&d);
            EXPECT_EQ(d.parentWidget(), &owner);
            EXPECT_EQ(focused(), QLatin1String(r.edit));
            click(find(&d, QStringLiteral("btnControlla")));
            // Visibility just after Controlla is the result. In the cases, a verdict on a
            // well-formed value (valid or wrong) closes the dialog. A length or empty-input
            // warning leaves it open with focus back in the edit.
            open = d.isVisible();
            if (open) {
                EXPECT_EQ(focused(), QLatin1String(r.edit));
            }
            // Chiudi is pressed in both outcomes, so each case ends with the dialog hidden.
            click(find(&d, QStringLiteral("btnChiudi")));
            EXPECT_FALSE(d.isVisible());
        });
        openChecker(&owner, checker, value);
        return open;
    }
    QWidget owner;
};

// Each row gives the one message expected and whether the dialog stays open. For example,
// "RSSMRA85T10A562" has 15 characters, "0074311015" has 10 digits and "GB82WEST12345698765432" has
// 22 characters instead of 27, so each gets a length warning. "3200000000000002" passes but gets
// no card-type sentence.
TEST_F(Checkers, RealNumbersAreReportedRightOrWrong)
{
    const struct {
        Checker checker;
        const char* value;
        MessageKind kind;
        const char* text;
        bool staysOpen;
    } cases[] = {
        {Checker::CodFisc, "RSSMRA85T10A562S", MessageKind::Information, "Il codice fiscale digitato è VALIDO.", false},
        {Checker::CodFisc, "mrtmtt25d09f205z", MessageKind::Information, "Il codice fiscale digitato è VALIDO.", false},
        {Checker::CodFisc, "RSSMRA85T10A562T", MessageKind::Warning, "Attenzione: il codice fiscale digitato è ERRATO.",
         false},
        {Checker::CodFisc, "RSSMRA85T10A562", MessageKind::Warning,
         "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.", true},
        {Checker::PartitaIva, "00743110157", MessageKind::Information,
         "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
         "E' stato rilasciato dall'Ufficio IVA del Comune di Milano 1.",
         false},
        {Checker::PartitaIva, "00743110158", MessageKind::Warning,
         "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
         "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.",
         false},
        {Checker::PartitaIva, "0074311015", MessageKind::Warning,
         "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.", true},
        {Checker::Carta, "4111111111111111", MessageKind::Information,
         "Il numero di carta di credito 4111111111111111 risulta valido.\r\n\r\n"
         "La carta di credito è del tipo Visa.",
         false},
        {Checker::Carta, "378282246310005", MessageKind::Information,
         "Il numero di carta di credito 378282246310005 risulta valido.\r\n\r\n"
         "La carta di credito è del tipo American Express.",
         false},
        {Checker::Carta, "3200000000000002", MessageKind::Information,
         "Il numero di carta di credito 3200000000000002 risulta valido.", false},
        {Checker::Carta, "4111111111111112", MessageKind::Warning,
         "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
         "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.",
         false},
        {Checker::Carta, "", MessageKind::Warning,
         "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.", true},
        // Luhn-valid, but no card has 1 or 24 digits.
        {Checker::Carta, "0", MessageKind::Warning,
         "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
         "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.",
         false},
        {Checker::Carta, "411111111111111111111119", MessageKind::Warning,
         "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
         "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.",
         false},
        {Checker::Iban, "IT60X0542811101000000123456", MessageKind::Information, "L'IBAN digitato è VALIDO.", false},
        {Checker::Iban, "IT60X0542811101000000123457", MessageKind::Warning, "Attenzione: l'IBAN digitato è ERRATO!",
         false},
        {Checker::Iban, "GB82WEST12345698765432", MessageKind::Warning,
         "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Cleared on each pass so that shown(h) must equal exactly this case's single message.
        h.messages.clear();
        EXPECT_EQ(check(c.checker, QString::fromUtf8(c.value)), c.staysOpen);
        EXPECT_EQ(shown(h), (std::vector<std::pair<MessageKind, QString>>{{c.kind, QString::fromUtf8(c.text)}}));
    }
}

// Each value is one character longer than typing allows (16, 11 and 27 characters, and 30 card
// digits, as the typing test shows). Cutting "RSSMRA85T10A562SX" to 16 characters would leave the
// valid code, so getting a length warning proves the whole value was checked.
TEST_F(Checkers, APrefilledValueIsCheckedInFullNeverCutToTheCapacity)
{
    const struct {
        Checker checker;
        const char* value;
        const char* text;
    } cases[] = {
        {Checker::CodFisc, "RSSMRA85T10A562SX",
         "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."},
        {Checker::PartitaIva, "007431101570",
         "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."},
        {Checker::Iban, "IT60X0542811101000000123456X",
         "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."},
        // 32 digits that pass the Luhn check in full: no card is that long.
        {Checker::Carta, "41111111111111111111111111111117",
         "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
         "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        h.messages.clear();
        // The open/closed result is ignored here; only the message text is compared.
        check(c.checker, QString::fromLatin1(c.value));
        EXPECT_EQ(h.messages.texts(), QStringList{QString::fromUtf8(c.text)});
    }
}

// ControllaCodiceFiscale chooses the dialog from the trimmed value. " 00743110157 " opens
// TfrmPartitaIva, while a tax code or an empty value opens TfrmCodFisc. The edit then holds the
// value without its spaces.
TEST_F(Checkers, TheTaxCodeButtonPicksTheDialogAndPassesTheTrimmedValue)
{
    const struct {
        const char* field;
        const char* className;
        const char* edit;
        const char* value;
    } cases[] = {
        {"  RSSMRA85T10A562S ", "app::TfrmCodFisc", "txtCodFisc", "RSSMRA85T10A562S"},
        {" 00743110157 ", "app::TfrmPartitaIva", "txtPartitaIva", "00743110157"},
        {"", "app::TfrmCodFisc", "txtCodFisc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        h.dialogs.expect(QLatin1String(c.className),
                         [&](QDialog& d) { EXPECT_EQ(textOf(&d, QLatin1String(c.edit)), QLatin1String(c.value)); });
        app::ControllaCodiceFiscale(&owner, QLatin1String(c.field));
    }
    // opened accumulates over the loop: one dialog per case, three in all.
    EXPECT_EQ(h.dialogs.opened.size(), 3);
}

TEST_F(Checkers, EachDialogHasItsTitleSizeAndLayout)
{
    for (const CheckerRow& r : kCheckers) {
        SCOPED_TRACE(r.className);
        h.dialogs.expect(QLatin1String(r.className), [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QLatin1String(r.title));
            EXPECT_EQ(d.size(), r.size);
            EXPECT_EQ(ui::frameOf(&d), ui::Frame::FixedCentredScreen);
            EXPECT_TRUE(textOf(&d, QStringLiteral("lblTitolo")).startsWith(QStringLiteral("Immettere")));
            EXPECT_EQ(textOf(&d, QStringLiteral("btnControlla")), QStringLiteral("Controlla"));
            EXPECT_EQ(textOf(&d, QStringLiteral("btnChiudi")), QStringLiteral("Chiudi"));
            find(&d, QStringLiteral("imgLogo"));
            // 32767 is QLineEdit's default maxLength. The capacities seen while typing are
            // therefore not set through maxLength, which also lets a longer pre-filled value
            // through.
            EXPECT_EQ(find<QLineEdit>(&d, QLatin1String(r.edit))->maxLength(), 32767);
        });
        openChecker(&owner, r.checker, QString());
    }
}

// Typed text is filtered to each edit's keys and capacity. The tax code drops the space,
// upper-cases the rest and refuses the 17th character "9". The partita IVA drops the letter,
// hyphen and space, keeps 11 of the 12 digits and refuses the final "5". A card number keeps 30 of
// 34 digits.
TEST_F(Checkers, TypingFollowsEachEditsCapacityKeysAndCase)
{
    const struct {
        Checker checker;
        const char* typed;
        const char* shown;
    } cases[] = {
        {Checker::CodFisc, " rssmra85t10a562s9", "RSSMRA85T10A562S"},
        {Checker::PartitaIva, "0074a3-11 01575", "00743110157"},
        {Checker::Carta, "4111 1111-1111 1111", "4111111111111111"},
        {Checker::Carta, "1234567890123456789012345678901234", "123456789012345678901234567890"},
        {Checker::Iban, "it60x0542811101000000123456789", "IT60X0542811101000000123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const CheckerRow& r = row(c.checker);
        h.dialogs.expect(QLatin1String(r.className), [&](QDialog& d) {
            activate(&d);
            auto* edit = find<QLineEdit>(&d, QLatin1String(r.edit));
            // The edit is entered before typing so the keystrokes reach it with focus.
            enter(edit);
            type(edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(edit->text(), QLatin1String(c.shown));
            // Return moves to "Controlla" and checks nothing.
            pressKey(edit, Qt::Key_Return);
            // Return only moves focus to Controlla, so no message appears and the dialog stays
            // open.
            EXPECT_EQ(focused(), QStringLiteral("btnControlla"));
            EXPECT_TRUE(h.messages.shown.empty());
            EXPECT_TRUE(d.isVisible());
        });
        openChecker(&owner, c.checker, QString());
    }
}

}  // namespace
