#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/FieldConventions.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
        conventions->highlight({QStringLiteral("txtCliente"), QStringLiteral("txtProvRes")});
        conventions->returnChain({QStringLiteral("txtCliente"), QStringLiteral("txtProvRes"),
                                  QStringLiteral("txtPartitaIva")});
        conventions->keys(QStringLiteral("txtPartitaIva"), ui::Keys::Digits);
        conventions->keys(QStringLiteral("txtImporto"), ui::Keys::Amount);
        conventions->foldOnRelease(QStringLiteral("txtCodFisc"), ui::Fold::UpperTrimmed);
        conventions->foldOnRelease(QStringLiteral("txtProvRes"), ui::Fold::UpperTrimmed);
        conventions->foldOnExit(QStringLiteral("txtProvRes"), ui::Fold::UpperTrimmed);
        conventions->foldOnExit(QStringLiteral("txtEmail"), ui::Fold::Trimmed);
        conventions->hintLine(panInfo);
        conventions->hint(QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio."));
        conventions->hintBackground(&window);
        window.show();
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
    type(codFisc, QStringLiteral("rss è"));
    // Blanks go at each key release.
    EXPECT_EQ(codFisc->text(), QStringLiteral("RSSè"));

    auto* prov = find<QComboBox>(&window, QStringLiteral("txtProvRes"));
    enter(prov);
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
    pressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(piva->hasFocus());
    pressKey(piva, Qt::Key_Return);
    EXPECT_TRUE(cliente->hasFocus());
}

TEST_F(Fields, HighlightFollowsTheFocus)
{
    auto* cliente = find<QLineEdit>(&window, QStringLiteral("txtCliente"));
    auto* eff = find<QFrame>(&window, QStringLiteral("effCliente"));
    enter(find(&window, QStringLiteral("txtEmail")));
    EXPECT_FALSE(eff->isVisible());
    enter(cliente);
    EXPECT_TRUE(eff->isVisible());
    enter(find(&window, QStringLiteral("txtEmail")));
    EXPECT_FALSE(eff->isVisible());
    EXPECT_TRUE(find(&window, QStringLiteral("effProvRes")));
}

TEST_F(Fields, AWindowClosedWithAFieldFocusedShowsNoHighlightOnItAgain)
{
    auto* eff = find<QFrame>(&window, QStringLiteral("effCliente"));
    enter(find(&window, QStringLiteral("txtCliente")));
    ASSERT_TRUE(eff->isVisible());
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
    email->setText(QStringLiteral("  a@b.it  "));
    enter(find(&window, QStringLiteral("txtCliente")));
    EXPECT_EQ(email->text(), QStringLiteral("a@b.it"));
    EXPECT_EQ(exits, 1);
}

TEST_F(Fields, HintLineShowsCommandHintsAndClearsOnTheBackground)
{
    QEvent enterEvent(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enterEvent);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QCoreApplication::sendEvent(find(&window, QStringLiteral("txtCliente")), &enterEvent);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QCoreApplication::sendEvent(&window, &enterEvent);
    EXPECT_EQ(panInfo->text(), QString());
}

}  // namespace
