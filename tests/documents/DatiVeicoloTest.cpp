// The vehicle-data dialog: the editor's six vehicle labels shown in edit
// boxes, typed by hand and written back by "Applica e chiudi" into the editor
// of the caller key.
#include "documents/output/DatiVeicolo.h"

#include "QuoteFixture.h"
#include "support/TargetWindows.h"

#include <QLineEdit>

using namespace testing_support;

namespace {

// kLabels and kBoxes are parallel arrays: index i in each names the editor label and the dialog
// box for the same datum. The loops rely on there being six entries.
const char* const kLabels[] = {"memVeicolo",          "memMarca",         "memColore",
                               "memImmatricolazione", "memAlimentazione", "memTarga"};
const char* const kBoxes[] = {"txtVeicolo",          "txtMarca",         "txtColore",
                              "txtImmatricolazione", "txtAlimentazione", "txtTarga"};

class DatiVeicolo : public QuoteEditorTest {
protected:
    void SetUp() override
    {
        QuoteEditorTest::SetUp();
        // The labels are seeded with known values so the test can check what the dialog shows
        // before anything is typed.
        const char* values[] = {"Autovettura", "FIAT Panda", "Rosso", "12/05/2021", "Benzina", "AB123CD"};
        for (int i = 0; i < 6; ++i)
            set(kLabels[i], QString::fromLatin1(values[i]));
    }
    QStringList labels() const
    {
        QStringList texts;
        for (const char* label : kLabels)
            texts << text(label);
        return texts;
    }
    // Opens the dialog from the editor's command and lets `use` work in it.
    template <class Use>
    void openDialog(Use use)
    {
        openFrom("cmdAntVeicolo", "documents::TfrmDatiVeicolo", use);
    }
    // Finds a named line edit inside the dialog, for example box(d, "txtTarga").
    static QLineEdit* box(QDialog& d, const char* name) { return find<QLineEdit>(&d, QLatin1String(name)); }
};

TEST_F(DatiVeicolo, OpensWithTheEditorsKeyAndLabelsAndAppliesTheBoxes)
{
    set("memColore", QStringLiteral("  Rosso  "));
    openDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Dati veicolo"));
        // A dialog opened from the quote editor carries the key "preventivi".
        EXPECT_EQ(ui::ChiaveChiamante(&d), QStringLiteral("preventivi"));
        EXPECT_EQ(textOf(&d, QStringLiteral("btnApplica")), QStringLiteral("Applica e chiudi"));
        EXPECT_EQ(textOf(&d, QStringLiteral("titTarga")), QStringLiteral("Targa:"));
        QStringList shown;
        for (const char* name : kBoxes)
            shown << box(d, name)->text();
        EXPECT_EQ(shown, QStringList({"Autovettura", "FIAT Panda", "Rosso", "12/05/2021", "Benzina", "AB123CD"}));
        EXPECT_EQ(d.focusWidget(), box(d, "txtVeicolo"));

        // The padding typed here is trimmed on apply, so the brand label becomes "Lancia Ypsilon".
        box(d, "txtMarca")->setText(QStringLiteral("  Lancia Ypsilon "));
        box(d, "txtAlimentazione")->clear();
        QLineEdit* plate = box(d, "txtTarga");
        plate->clear();
        enter(plate);
        type(plate, QStringLiteral("ef"));
        EXPECT_EQ(plate->text(), QStringLiteral("EF"));  // upper case as each key is released
        // Digits pass through unchanged while the letters are upper-cased.
        type(plate, QStringLiteral("456gh"));
        EXPECT_EQ(plate->text(), QStringLiteral("EF456GH"));
        click(find(&d, QStringLiteral("btnApplica")));
        EXPECT_FALSE(d.isVisible());
    });
    // The emptied fuel box writes an empty label, and applying shows no message.
    EXPECT_EQ(labels(), QStringList({"Autovettura", "Lancia Ypsilon", "Rosso", "12/05/2021", "", "EF456GH"}));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(DatiVeicolo, AnnullaLeavesTheEditorAsItWas)
{
    const QStringList before = labels();
    openDialog([&](QDialog& d) {
        for (const char* name : kBoxes)
            box(d, name)->setText(QStringLiteral("altro"));
        click(find(&d, QStringLiteral("btnAnnulla")));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(labels(), before);
}

TEST_F(DatiVeicolo, BoxesTakeAsManyCharactersAsTheirFieldsAndReturnGoesRound)
{
    openDialog([&](QDialog& d) {
        const struct {
            const char* box;
            int capacity;
        } limits[] = {{"txtVeicolo", 50},          {"txtMarca", 50},         {"txtColore", 50},
                      {"txtImmatricolazione", 30}, {"txtAlimentazione", 50}, {"txtTarga", 30}};
        for (const auto& l : limits) {
            QLineEdit* e = box(d, l.box);
            e->clear();
            enter(e);
            // One character more than the capacity is typed. For txtTarga, 31 x's go in and 30
            // stay, because the box drops the extra one.
            type(e, QString(l.capacity + 1, u'x'));
            EXPECT_EQ(e->text().size(), l.capacity) << l.box;
        }
        expectReturnChain(&d, {{"txtVeicolo", "txtMarca"},
                               {"txtMarca", "txtColore"},
                               {"txtColore", "txtImmatricolazione"},
                               {"txtImmatricolazione", "txtAlimentazione"},
                               {"txtAlimentazione", "txtTarga"},
                               {"txtTarga", "txtVeicolo"}});
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
}

TEST_F(DatiVeicolo, TheKeyNamesTheEditorWritten)
{
    BareWindow invoice(QStringLiteral("frmFatture"), QStringList(std::begin(kLabels), std::end(kLabels)));
    BareWindow creditNote(QStringLiteral("frmNDC"), QStringList(std::begin(kLabels), std::end(kLabels)));
    const struct {
        const char* key;
        const BareWindow* written;
    } keys[] = {{"fatture", &invoice}, {"ndc", &creditNote}, {"ddt", nullptr}, {"Fatture", nullptr}, {"", nullptr}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        // Both windows are reset to "-" so each key's case starts from known labels.
        invoice.preset(QStringLiteral("-"));
        creditNote.preset(QStringLiteral("-"));
        const QStringList before = labels();
        documents::TfrmDatiVeicolo dialog(editor.get());
        ui::setChiaveChiamante(&dialog, QString::fromLatin1(k.key));
        for (const char* name : kBoxes)
            ui::setControlText(&dialog, QLatin1String(name), QLatin1String(name) + QStringLiteral(" "));
        // The click handler is called directly on a dialog that was never shown; the key alone
        // decides where the boxes go.
        dialog.btnApplicaClick();
        for (const BareWindow* target : {&invoice, &creditNote}) {
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(target->text(QLatin1String(kLabels[i])),
                          target == k.written ? QLatin1String(kBoxes[i]) : QStringLiteral("-"));
        }
        EXPECT_EQ(labels(), before);  // the quote editor is not the one written
    }
}

}  // namespace
