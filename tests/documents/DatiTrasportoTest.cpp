// The transport-data dialog: its seven fields, pre-filled from the delivery-note
// editor's labels; "Applica e chiudi" writes them back for the key "ddt" only.
#include "documents/delivery_notes/DDT.h"
#include "documents/delivery_notes/DatiTrasporto.h"
#include "support/EditorFixture.h"
#include "support/Widgets.h"
#include "ui/FieldConventions.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace testing_support;

namespace {

struct TransportField {
    const char* control;
    const char* caption;
    const char* label;
    int capacity;
};
constexpr TransportField kFields[] = {
    {"txtVettore", "Vettore:", "memVettore", 50},
    {"txtDestinazione", "Destinazione merce:", "memDestinazione", 50},
    {"txtCausale", "Causale del trasporto:", "memCausale", 50},
    {"txtAspetto", "Aspetto esteriore dei beni:", "memAspetto", 50},
    {"txtOraPartenza", "Ora e data inizio trasporto:", "memOraPartenza", 50},
    {"txtOraConsegna", "Ora e data consegna:", "memOraConsegna", 50},
    {"txtPorto", "Porto:", "memPorto", 30},
};

class DatiTrasporto : public EditorTest<documents::TfrmDDT> {
protected:
    DatiTrasporto() : EditorTest(QStringLiteral("frmDDT"), QStringLiteral("2024.ddt")) {}

    // A dialog made as the editor makes it: owned by the editor, given `key`.
    std::unique_ptr<documents::TfrmDatiTrasporto> dialog(const QString& key = QStringLiteral("ddt"))
    {
        // The editor is handed in as the dialog's parent, which the first test checks through
        // parentWidget(). The caller key is set and the labels are pre-filled before show(), so
        // every test starts from a visible dialog that already holds the editor's labels.
        auto d = std::make_unique<documents::TfrmDatiTrasporto>(editor.get());
        ui::setChiaveChiamante(d.get(), key);
        d->preFill(editor.get());
        d->show();
        return d;
    }
    void setLabels(const QString& tag)
    {
        // Each label gets `tag` followed by its own name without the three-letter prefix, so with
        // tag "old " the label memCausale becomes "old Causale".
        for (const TransportField& f : kFields)
            set(f.label, tag + QLatin1String(f.label).mid(3));
    }
    QStringList labels() const
    {
        // Reads the seven labels back in kFields order, which is the order the expected lists in
        // the tests are written in.
        QStringList out;
        for (const TransportField& f : kFields)
            out << text(f.label);
        return out;
    }
};

TEST_F(DatiTrasporto, FieldsHaveTheirCaptionsCapacitiesAndTheRecordsOrder)
{
    auto d = dialog();
    // The leading space is part of the expected title.
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Dati trasporto"));
    EXPECT_EQ(d->parentWidget(), editor.get());
    EXPECT_EQ(ui::frameOf(d.get()), ui::Frame::FixedCentredOwner);
    EXPECT_EQ(textOf(d.get(), QStringLiteral("lblIstruzioni")),
              QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare "
                             "le modifiche."));
    EXPECT_EQ(textOf(d.get(), QStringLiteral("btnApplica")), QStringLiteral("Applica e chiudi"));
    EXPECT_EQ(textOf(d.get(), QStringLiteral("btnAnnulla")), QStringLiteral("Annulla"));
    for (const TransportField& f : kFields) {
        SCOPED_TRACE(f.control);
        // Each caption is looked up by the name ui::captionName derives from the control's name,
        // not by a name spelled out here.
        EXPECT_EQ(textOf(d.get(), ui::captionName(QLatin1String(f.control))), QString::fromUtf8(f.caption));
        EXPECT_EQ(ui::capacityOf(find(d.get(), QLatin1String(f.control))), f.capacity);
    }
    // Porto is the one field that is a combo box; the other six are line edits.
    auto* porto = find<QComboBox>(d.get(), QStringLiteral("txtPorto"));
    ASSERT_EQ(porto->count(), 2);
    EXPECT_EQ(porto->itemText(0), QStringLiteral("Franco"));
    EXPECT_EQ(porto->itemText(1), QStringLiteral("Assegnato"));

    // Tab order: the seven fields, then Annulla and Applica.
    QStringList order;
    QWidget* w = find(d.get(), QStringLiteral("txtVettore"));
    // The loop walks the focus chain from txtVettore for nine stops. The starting widget is
    // reported under its parent's name if it has none of its own. Every later step skips widgets
    // that lack tab focus or an object name.
    for (int i = 0; i < 9; ++i) {
        order << (w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName());
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty())
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, QStringList({"txtVettore", "txtDestinazione", "txtCausale", "txtAspetto", "txtOraPartenza",
                                  "txtOraConsegna", "txtPorto", "btnAnnulla", "btnApplica"}));
}

TEST_F(DatiTrasporto, OpensOnTheTrimmedLabelsWithTheFocusOnTheCarrier)
{
    // Every label becomes two spaces and its bare name, so the dialog shows "Causale" for "
    // Causale".
    setLabels(QStringLiteral("  "));
    set("memVettore", QStringLiteral("  Rossi Trasporti  "));
    set("memPorto", QStringLiteral(" Porto franco "));
    auto d = dialog();
    EXPECT_EQ(textOf(d.get(), QStringLiteral("txtVettore")), QStringLiteral("Rossi Trasporti"));
    EXPECT_EQ(textOf(d.get(), QStringLiteral("txtCausale")), QStringLiteral("Causale"));
    // A carriage text of its own stands as it is, with no item chosen.
    auto* porto = find<QComboBox>(d.get(), QStringLiteral("txtPorto"));
    // Text that matches no item is shown as the combo's edit text, and the current index stays -1.
    EXPECT_EQ(porto->currentText(), QStringLiteral("Porto franco"));
    EXPECT_EQ(porto->currentIndex(), -1);
    EXPECT_EQ(d->focusWidget(), find(d.get(), QStringLiteral("txtVettore")));

    // One of the items is shown as text too, with no item chosen.
    set("memPorto", QStringLiteral("Assegnato"));
    auto again = dialog();
    porto = find<QComboBox>(again.get(), QStringLiteral("txtPorto"));
    // Text that exactly matches an item still leaves the index at -1, so pre-filling sets the edit
    // text and never selects an item.
    EXPECT_EQ(porto->currentText(), QStringLiteral("Assegnato"));
    EXPECT_EQ(porto->currentIndex(), -1);
}

TEST_F(DatiTrasporto, ApplyWritesTheSevenLabelsTrimmedAndAnnullaNothing)
{
    setLabels(QStringLiteral("old "));
    const QStringList before = labels();
    {
        auto d = dialog();
        find<QLineEdit>(d.get(), QStringLiteral("txtVettore"))->setText(QStringLiteral("changed"));
        // Annulla closes the dialog without writing, so the labels keep their "old " values even
        // though txtVettore was changed.
        click(find(d.get(), QStringLiteral("btnAnnulla")));
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_EQ(labels(), before);

    auto d = dialog();
    find<QLineEdit>(d.get(), QStringLiteral("txtVettore"))->setText(QStringLiteral("  Bianchi  "));
    // A field that is cleared writes an empty label; it does not keep the old text.
    find<QLineEdit>(d.get(), QStringLiteral("txtCausale"))->clear();
    find<QComboBox>(d.get(), QStringLiteral("txtPorto"))->setEditText(QStringLiteral(" Franco "));
    click(find(d.get(), QStringLiteral("btnApplica")));
    EXPECT_FALSE(d->isVisible());
    // Trimming happens on the way back as well: "  Bianchi  " and " Franco " are written without
    // their spaces.
    EXPECT_EQ(labels(), QStringList({"Bianchi", "old Destinazione", "", "old Aspetto", "old OraPartenza",
                                     "old OraConsegna", "Franco"}));
}

TEST_F(DatiTrasporto, OnlyTheKeyDdtWritesAndOnlyIntoFrmDDT)
{
    setLabels(QStringLiteral("old "));
    const QStringList before = labels();
    // A key that differs in case, is longer, or is empty leaves every label untouched, even though
    // the dialog still closes.
    for (const char* key : {"DDT", "fatture", "ddt_art_01", ""}) {
        SCOPED_TRACE(key);
        auto d = dialog(QString::fromLatin1(key));
        find<QLineEdit>(d.get(), QStringLiteral("txtVettore"))->setText(QStringLiteral("new"));
        click(find(d.get(), QStringLiteral("btnApplica")));
        EXPECT_FALSE(d->isVisible());  // closes whatever the key
        EXPECT_EQ(labels(), before);
    }
    // The key in the hidden label is trimmed.
    auto d = dialog(QStringLiteral(" ddt "));
    find<QLineEdit>(d.get(), QStringLiteral("txtVettore"))->setText(QStringLiteral("new"));
    click(find(d.get(), QStringLiteral("btnApplica")));
    EXPECT_EQ(text("memVettore"), QStringLiteral("new"));

    // With no delivery-note editor in the program, applying writes nowhere.
    ui::unregisterWindow(QStringLiteral("frmDDT"));
    auto orphan = dialog();
    click(find(orphan.get(), QStringLiteral("btnApplica")));
    EXPECT_FALSE(orphan->isVisible());
}

TEST_F(DatiTrasporto, ClockButtonsWriteTheTimeAndDateOfNowIntoTheirFieldOnly)
{
    auto d = dialog();
    auto* start = find<QLineEdit>(d.get(), QStringLiteral("txtOraPartenza"));
    auto* delivery = find<QLineEdit>(d.get(), QStringLiteral("txtOraConsegna"));
    delivery->setText(QStringLiteral("domani"));
    start->setText(QStringLiteral("whatever was here"));
    // The fixture's clock sets "now". Seconds are dropped from the text, so 14:07:59 appears as
    // "Ore 14:07 del 03/04/2014".
    h.clock.current = QDateTime(QDate(2014, 4, 3), QTime(14, 7, 59));
    click(find(d.get(), QStringLiteral("impOraPartenza")));
    EXPECT_EQ(start->text(), QStringLiteral("Ore 14:07 del 03/04/2014"));
    EXPECT_EQ(delivery->text(), QStringLiteral("domani"));

    // Hours and days are zero-padded: 9:05 on 31 December is written as "Ore 09:05 del
    // 31/12/2025".
    h.clock.current = QDateTime(QDate(2025, 12, 31), QTime(9, 5));
    click(find(d.get(), QStringLiteral("impOraConsegna")));
    EXPECT_EQ(delivery->text(), QStringLiteral("Ore 09:05 del 31/12/2025"));
    EXPECT_EQ(start->text(), QStringLiteral("Ore 14:07 del 03/04/2014"));
}

TEST_F(DatiTrasporto, ReturnRunsRoundTheSevenFields)
{
    auto d = dialog();
    // Return moves from each field to the next and wraps from txtPorto back to txtVettore; the two
    // buttons are never reached.
    expectReturnChain(d.get(), {{"txtVettore", "txtDestinazione"},
                                {"txtDestinazione", "txtCausale"},
                                {"txtCausale", "txtAspetto"},
                                {"txtAspetto", "txtOraPartenza"},
                                {"txtOraPartenza", "txtOraConsegna"},
                                {"txtOraConsegna", "txtPorto"},
                                {"txtPorto", "txtVettore"}});
    // Typing is not filtered and not folded.
    auto* carrier = find<QLineEdit>(d.get(), QStringLiteral("txtVettore"));
    carrier->clear();
    enter(carrier);
    // Mixed case, a semicolon and an accented letter all stay exactly as typed, unlike the vehicle
    // dialog's plate box, which upper-cases.
    type(carrier, QStringLiteral("aB;1 è"));
    EXPECT_EQ(carrier->text(), QStringLiteral("aB;1 è"));
}

}  // namespace
