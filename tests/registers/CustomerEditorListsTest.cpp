// The customer editor's Trova, Da ricontattare and Esporta archivio, from the
// editor's own buttons through the dialogs and back into the editor.
#include "registers/customers/Clienti.h"
#include "registers/customers/ExpClienti.h"
#include "registers/customers/Ricontatta.h"
#include "registers/customers/TrovaClienti.h"
#include "support/EditorFixture.h"
#include "support/ListWindows.h"
#include "support/Widgets.h"

#include "CustomerRecords.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

using namespace testing_support;

namespace {

// Fixture over the customer editor TfrmClienti, built with the editor's form name and the archive
// file that appendCustomers writes and that path() names when the save is read back.
class CustomerEditorLists : public EditorTest<registers::TfrmClienti> {
protected:
    CustomerEditorLists() : EditorTest(QStringLiteral("frmClienti"), QStringLiteral("Clienti.wqk")) {}
};

// Three customers and only "due" carries the call-back flag, so the same record is reached once
// through the search and once through the call-back list.
TEST_F(CustomerEditorLists, TrovaAndTheCallBackListReloadTheChosenCustomer)
{
    // "due" is the second record, so after either reload the position label must read 2.
    appendCustomers(
        {fullCustomer("uno", false, {{"Cliente", "BIANCHI LUCA"}}),
         fullCustomer("due", true, {{"Cliente", "ROSSI MARIO"}, {"ProvRes", "RM"}, {"Questioni", "Richiamare"}}),
         fullCustomer("tre", false, {{"Cliente", "ROSSI ANNA"}})});

    // The handler runs when the editor opens the search as a dialog; "rossi m" matches ROSSI MARIO
    // but not ROSSI ANNA, so row 0 is the only line.
    h.dialogs.expect(QStringLiteral("registers::TfrmTrovaClienti"), [](QDialog& d) {
        auto& window = static_cast<registers::TfrmTrovaClienti&>(d);
        d.show();
        search(window, {{"txtCliente", "rossi m"}});
        ASSERT_EQ(lines(window).size(), 1);
        choose(window, 0);
    });
    press("cmdTrova");
    EXPECT_EQ(text("txtCliente"), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(text("txtProvRes"), QStringLiteral("RM"));
    // "File03 due" is the filler text fullCustomer put in a field the test never set, so it shows
    // the whole record was loaded and not just the searched field.
    EXPECT_EQ(text("lblFile03"), QStringLiteral("File03 due"));
    EXPECT_TRUE(find<QCheckBox>(editor.get(), QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));

    // Nuovo is pressed between the two reloads, so the checks that follow cannot pass on what the
    // Trova reload left in the editor.
    press("cmdNuovo");
    // Only "due" is flagged, so the call-back list holds exactly one line.
    h.dialogs.expect(QStringLiteral("registers::TfrmRicontatta"), [](QDialog& d) {
        auto& list = static_cast<registers::TfrmRicontatta&>(d);
        d.show();
        ASSERT_EQ(lines(list).size(), 1);
        choose(list, 0);
    });
    press("cmdRicontatta");
    EXPECT_EQ(text("txtQuestioni"), QStringLiteral("Richiamare"));
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("2"));

    // A save after the reload rewrites the reloaded record in place.
    find<QLineEdit>(editor.get(), QStringLiteral("txtNote"))->setText(QStringLiteral("richiamato"));
    press("cmdSalva");
    // The archive is opened again and record 2 read directly, with positions counted from 1 as
    // lblPosizione shows them.
    storage::RecordFile file;
    ASSERT_TRUE(file.ApriArchivio(path(), storage::TSchedaCliente));
    storage::Record saved(storage::TSchedaCliente);
    ASSERT_TRUE(file.read(2, saved));
    EXPECT_EQ(saved.text("Note"), QStringLiteral("richiamato"));
    // Three records still: the save overwrote position 2 and did not append.
    EXPECT_EQ(file.count().value(), 3);
}

TEST_F(CustomerEditorLists, EsportaArchivioWritesEveryCustomerIntoClientiXls)
{
    appendCustomers({fullCustomer("uno"), fullCustomer("due")});
    // Exit hides the dialog, which ends it and returns control to the editor before the file is
    // read.
    h.dialogs.expect(QStringLiteral("registers::TfrmExpClienti"), [](QDialog& d) {
        d.show();
        click(find(&d, QStringLiteral("cmdEsporta")));
        click(find(&d, QStringLiteral("cmdEsci")));
        EXPECT_FALSE(d.isVisible());
    });
    // One yes for the question before exporting and one for the question about opening the written
    // file.
    h.messages.answers = {true, true};
    press("cmdEsporta");
    const QByteArray file = h.readFile(QStringLiteral("Clienti.xls"));
    EXPECT_TRUE(file.contains("<td style=\"text-align: left;\">Cliente uno</td>"));
    EXPECT_TRUE(file.contains("<td style=\"text-align: left;\">Cliente due</td>"));
    // The file is passed to the opener with double quotes around its path.
    EXPECT_EQ(h.opener.opened, QStringList{u'"' + h.file(QStringLiteral("Clienti.xls")) + u'"'});
}

}  // namespace
