/*
 * Tests FieldConventions on real widgets: key filters, a capacity limit on a digit field, folding
 * on key release and on exit, the Return chain, the highlight frames, exit handlers, the hint
 * line, and number fields that keep the focus while their text is no number. Each fixture first
 * builds a window of named widgets in SetUp and only then registers the conventions, which refer
 * to the widgets by object name. The tests drive the widgets with the support helpers (enter,
 * type, pressKey, click, clickInto) and then check texts, focus and the messages the harness
 * records.
 */
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace testing_support;

namespace {

class Fields : public HarnessTest {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (const char* name : {"txtCliente", "txtPartitaIva", "txtCodFisc", "txtImporto", "txtEmail"}) {
            auto* edit = new QLineEdit(&window);
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
        }
        auto* combo = new QComboBox(&window);
        combo->setObjectName(QStringLiteral("txtProvRes"));
        combo->setEditable(true);
        // The editable list starts empty with no current item, and NoInsert keeps typed text from
        // becoming an item.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems({QStringLiteral("RM"), QStringLiteral("MI")});
        combo->setCurrentIndex(-1);
        layout->addWidget(combo);
        button = new QPushButton(QStringLiteral("Salva"), &window);
        button->setObjectName(QStringLiteral("cmdSalva"));
        layout->addWidget(button);
        panInfo = new QLabel(&window);
        panInfo->setObjectName(QStringLiteral("panInfo"));
        layout->addWidget(panInfo);

        conventions = new ui::FieldConventions(&window);
        // Each highlighted field gets a frame named after it without its prefix, as effCliente and
        // effProvRes are found below.
        conventions->highlight({QStringLiteral("txtCliente"), QStringLiteral("txtProvRes")});
        conventions->returnChain(
            {QStringLiteral("txtCliente"), QStringLiteral("txtProvRes"), QStringLiteral("txtPartitaIva")});
        conventions->keys(QStringLiteral("txtPartitaIva"), ui::Keys::Digits);
        conventions->keys(QStringLiteral("txtImporto"), ui::Keys::Amount);
        conventions->foldOnRelease(QStringLiteral("txtCodFisc"), ui::Fold::UpperTrimmed);
        conventions->foldOnRelease(QStringLiteral("txtProvRes"), ui::Fold::UpperTrimmed);
        conventions->foldOnExit(QStringLiteral("txtProvRes"), ui::Fold::UpperTrimmed);
        conventions->foldOnExit(QStringLiteral("txtEmail"), ui::Fold::Trimmed);
        conventions->hintLine(panInfo);
        conventions->hint(QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio."));
        // With the window as background, entering the window itself clears the hint line.
        conventions->hintBackground(&window);
        window.show();
        // The window is made active so the focus changes the tests make take effect.
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    QPushButton* button = nullptr;
    QLabel* panInfo = nullptr;
    ui::FieldConventions* conventions = nullptr;
};

TEST_F(Fields, KeyFiltersLetOnlyTheirCharactersThrough)
{
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtPartitaIva", "12a3-4 5", "12345"},
        {"txtImporto", "12,5x0", "12,50"},
        {"txtCliente", "Rossi è", "Rossi è"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* edit = find<QLineEdit>(&window, QString::fromLatin1(c.field));
        enter(edit);
        type(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(Fields, PasteOfOtherCharactersIsRefusedInDigitFields)
{
    auto* edit = find<QLineEdit>(&window, QStringLiteral("txtPartitaIva"));
    // With a capacity of 11, the paste is first reduced to its digits, "456789012345". Appended to
    // "123", that makes 15 digits, cut to "12345678901". Once the field is full, a further typed
    // "9" is refused.
    ui::setCapacity(edit, 11, ui::Keys::Digits);
    enter(edit);
    edit->setText(QStringLiteral("123"));
    edit->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("4a5-6 789012345"));
    pressKey(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12345678901"));
    type(edit, QStringLiteral("9"));
    EXPECT_EQ(edit->text(), QStringLiteral("12345678901"));
    // Text set by the program is never cut.
    edit->setText(QStringLiteral("1234567890123"));
    EXPECT_EQ(edit->text(), QStringLiteral("1234567890123"));
}

TEST_F(Fields, FoldingOnKeyReleaseKeepsAccentedLetters)
{
    auto* codFisc = find<QLineEdit>(&window, QStringLiteral("txtCodFisc"));
    enter(codFisc);
    // UpperTrimmed folds to capitals and removes blanks. The accented letter survives, still in
    // lower case.
    type(codFisc, QStringLiteral("rss è"));
    // Blanks go at each key release.
    EXPECT_EQ(codFisc->text(), QStringLiteral("RSSè"));

    auto* prov = find<QComboBox>(&window, QStringLiteral("txtProvRes"));
    enter(prov);
    // The same folding applies to the editable list's text, so "rm" becomes "RM".
    type(prov, QStringLiteral("rm"));
    EXPECT_EQ(prov->currentText(), QStringLiteral("RM"));
}

TEST_F(Fields, ReturnMovesAlongTheChainOnceAndRingsBack)
{
    auto* cliente = find<QLineEdit>(&window, QStringLiteral("txtCliente"));
    auto* prov = find<QComboBox>(&window, QStringLiteral("txtProvRes"));
    auto* piva = find<QLineEdit>(&window, QStringLiteral("txtPartitaIva"));
    enter(cliente);
    pressKey(cliente, Qt::Key_Return);
    EXPECT_TRUE(prov->hasFocus());
    // The key goes to the widget Qt reports as focused within the editable list.
    pressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(piva->hasFocus());
    // Return in the last field of the chain goes back to the first.
    pressKey(piva, Qt::Key_Return);
    EXPECT_TRUE(cliente->hasFocus());
}

TEST_F(Fields, HighlightFollowsTheFocus)
{
    auto* cliente = find<QLineEdit>(&window, QStringLiteral("txtCliente"));
    auto* eff = find<QFrame>(&window, QStringLiteral("effCliente"));
    // The test starts with the focus in a field that has no highlight.
    enter(find(&window, QStringLiteral("txtEmail")));
    EXPECT_FALSE(eff->isVisible());
    enter(cliente);
    EXPECT_TRUE(eff->isVisible());
    enter(find(&window, QStringLiteral("txtEmail")));
    EXPECT_FALSE(eff->isVisible());
    // The editable list gets its own frame as well.
    EXPECT_TRUE(find(&window, QStringLiteral("effProvRes")));
}

TEST_F(Fields, AWindowClosedWithAFieldFocusedShowsNoHighlightOnItAgain)
{
    auto* eff = find<QFrame>(&window, QStringLiteral("effCliente"));
    enter(find(&window, QStringLiteral("txtCliente")));
    ASSERT_TRUE(eff->isVisible());
    // The window is hidden while the highlighted field still has the focus.
    window.hide();
    // The window's show step puts the focus into another field.
    find(&window, QStringLiteral("txtEmail"))->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_FALSE(eff->isVisible());
    enter(find(&window, QStringLiteral("txtCliente")));
    EXPECT_TRUE(eff->isVisible());
}

TEST_F(Fields, ExitFoldsAndRunsHandlers)
{
    int exits = 0;
    conventions->onExit(QStringLiteral("txtEmail"), [&] { ++exits; });
    auto* email = find<QLineEdit>(&window, QStringLiteral("txtEmail"));
    enter(email);
    // The text is set directly, so only the folding on exit trims it.
    email->setText(QStringLiteral("  a@b.it  "));
    enter(find(&window, QStringLiteral("txtCliente")));
    EXPECT_EQ(email->text(), QStringLiteral("a@b.it"));
    EXPECT_EQ(exits, 1);
}

TEST_F(Fields, HintLineShowsCommandHintsAndClearsOnTheBackground)
{
    // Enter events are sent straight to the widgets, with no mouse involved. Entering a field that
    // has no hint leaves the last hint in place; only the background clears it.
    QEvent enterEvent(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enterEvent);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QCoreApplication::sendEvent(find(&window, QStringLiteral("txtCliente")), &enterEvent);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QCoreApplication::sendEvent(&window, &enterEvent);
    EXPECT_EQ(panInfo->text(), QString());
}

}  // namespace

// Number fields and the commands: a text that is no number keeps the field
// (and the focus) with a warning naming it, however the user tries to leave,
// and stops the command; a number is put in place before the command runs.
class NumberFields : public HarnessTest {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // The first element is written as std::pair so that the braced list deduces one pair type.
        // "Quant." has no colon, unlike the other captions.
        for (const auto& [name, caption] :
             {std::pair{"txtImporto", "Importo totale:"}, {"txtQuant", "Quant."}, std::pair{"txtNote", "Note:"}}) {
            auto* label = new QLabel(QString::fromUtf8(caption), &window);
            // The refusal message names the field by this label's text, with a final colon
            // dropped, as in "Importo totale".
            label->setObjectName(ui::captionName(QLatin1String(name)));
            layout->addWidget(label);
            auto* edit = new QLineEdit(&window);
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
        // The command made here is the one the table below lists as taking no focus.
        layout->addWidget(ui::commandColumn(&window, {{QStringLiteral("cmdSalva"), QStringLiteral("Salva")}}));
        // A button made elsewhere, which takes the focus when clicked, and a check box.
        auto* calcola = new QPushButton(QStringLiteral("Calcola"), &window);
        calcola->setObjectName(QStringLiteral("btnCalcola"));
        layout->addWidget(calcola);
        auto* exempt = new QCheckBox(&window);
        exempt->setObjectName(QStringLiteral("chkEs"));
        layout->addWidget(exempt);
        for (const char* name : {"cmdSalva", "btnCalcola"}) {
            auto* button = find<QAbstractButton>(&window, QLatin1String(name));
            // Each click records the amount's text at the moment the command runs. This shows
            // whether the number was put in place before the command.
            QObject::connect(button, &QAbstractButton::clicked,
                             [this, name] { clicked << QLatin1String(name) + u' ' + field("txtImporto")->text(); });
        }
        conventions = new ui::FieldConventions(&window);
        conventions->returnChain({QStringLiteral("txtImporto"), QStringLiteral("txtQuant"), QStringLiteral("txtNote")});
        // The amount rule formats with two decimals, as "136,5" becomes "136,50".
        conventions->numberExit(QStringLiteral("txtImporto"), ui::amountRule(QStringLiteral("0,00")));
        conventions->numberExit(QStringLiteral("txtQuant"), ui::quantityRule());
        conventions->onExit(QStringLiteral("txtImporto"), [this] { exits << field("txtImporto")->text(); });
        window.show();
    }
    QLineEdit* field(const char* name) { return find<QLineEdit>(&window, QLatin1String(name)); }
    QString refused(const QString& caption, const QString& text) const
    {
        return QStringLiteral(
                   "Attenzione: il valore \"%1\" indicato nel campo \"%2\" non è un numero.\n\r\n\r"
                   "Correggere il valore oppure cancellarlo.")
            .arg(text, caption);
    }

    QWidget window;
    ui::FieldConventions* conventions = nullptr;
    QStringList clicked;
    QStringList exits;
};

TEST_F(NumberFields, TextThatIsNoNumberKeepsTheFieldHoweverItIsLeft)
{
    const struct {
        const char* how;
        std::function<void()> leave;
        const char* clicked;  // the command, had it run
    } ways[] = {
        {"Return", [this] { pressKey(field("txtImporto"), Qt::Key_Return); }, nullptr},
        {"Tab", [this] { pressKey(field("txtImporto"), Qt::Key_Tab); }, nullptr},
        {"a click into another field", [this] { clickInto(field("txtNote")); }, nullptr},
        {"a command that takes no focus", [this] { click(find(&window, QStringLiteral("cmdSalva"))); }, "cmdSalva"},
        {"a button that takes the focus", [this] { click(find(&window, QStringLiteral("btnCalcola"))); }, "btnCalcola"},
        {"a check box", [this] { click(find(&window, QStringLiteral("chkEs"))); }, nullptr},
    };
    // clickInto leaves the cursor after "0,00", so the typed text is appended and gives
    // "0,00136,5", which is no number. That text must hold the field whichever way is used to
    // leave it.
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        h.messages.clear();
        QLineEdit* amount = field("txtImporto");
        amount->setText(QStringLiteral("0,00"));
        clickInto(amount);
        type(amount, QStringLiteral("136,5"));
        w.leave();
        EXPECT_EQ(h.messages.texts(),
                  QStringList{refused(QStringLiteral("Importo totale"), QStringLiteral("0,00136,5"))});
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(amount->text(), QStringLiteral("0,00136,5"));
        EXPECT_TRUE(amount->hasFocus());
        EXPECT_TRUE(clicked.isEmpty());
        // A click on the check box is stopped as well, so the box stays unchecked.
        EXPECT_FALSE(find<QCheckBox>(&window, QStringLiteral("chkEs"))->isChecked());
        EXPECT_TRUE(exits.isEmpty());  // the exit handlers run only for a number

        // Corrected, the same way leaves the field, and a command runs on the number shown.
        amount->selectAll();
        type(amount, QStringLiteral("136,5"));
        h.messages.clear();
        w.leave();
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_EQ(amount->text(), QStringLiteral("136,50"));
        EXPECT_EQ(exits, QStringList{QStringLiteral("136,50")});
        if (w.clicked) {
            EXPECT_EQ(clicked, QStringList{QLatin1String(w.clicked) + QStringLiteral(" 136,50")});
        }
        clicked.clear();
        exits.clear();
    }
}

TEST_F(NumberFields, TwoFieldsThatRefuseTheirTextDoNotPassTheFocusToAndFro)
{
    field("txtQuant")->setText(QStringLiteral("1,,5"));  // left so by a fill
    QLineEdit* amount = field("txtImporto");
    clickInto(amount);
    type(amount, QStringLiteral("1,,2"));
    pressKey(amount, Qt::Key_Return);  // towards txtQuant
    EXPECT_EQ(h.messages.texts(), QStringList{refused(QStringLiteral("Importo totale"), QStringLiteral("1,,2"))});
    EXPECT_TRUE(amount->hasFocus());
    // The focus never reached txtQuant, so its own bad text raised no second warning, and the
    // focus did not bounce between the two fields.
    EXPECT_EQ(field("txtQuant")->text(), QStringLiteral("1,,5"));

    // The field whose caption has no colon is named as it reads; an empty
    // quantity stays empty, and a hidden field is never held.
    h.messages.clear();
    // An empty amount is accepted when leaving: moving into txtQuant raises no message.
    amount->clear();
    clickInto(field("txtQuant"));
    pressKey(field("txtQuant"), Qt::Key_Tab);
    EXPECT_EQ(h.messages.texts(), QStringList{refused(QStringLiteral("Quant."), QStringLiteral("1,,5"))});
    // Hiding the focused field lets the focus go despite its bad text, and no further warning is
    // shown.
    field("txtQuant")->hide();
    EXPECT_FALSE(field("txtQuant")->hasFocus());
    EXPECT_EQ(h.messages.shown.size(), 1u);
}
