/*
 * Tests the attachments dialog app::TfrmAllegaCartella as opened by app::openAttachments. Each
 * test registers a bare window that carries the six hidden labels under an editor's variable,
 * opens the dialog through the harness's dialog expectation, drives it while it is shown, and then
 * checks the labels, the file-dialog and message fakes, and the opener. The caller key picks the
 * window that Apply writes into, while the pre-fill comes from the window that opened the dialog.
 */
#include "AppTesting.h"
#include "app/AllegaCartella.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;
using namespace app_testing;

namespace {

// File and description labels come in pairs per slot; fill and values index in this same order.
const QStringList kLabels{QStringLiteral("lblFile01"), QStringLiteral("lblDesc01"), QStringLiteral("lblFile02"),
                          QStringLiteral("lblDesc02"), QStringLiteral("lblFile03"), QStringLiteral("lblDesc03")};

// An editor that is not built here: a bare window with the six hidden labels,
// registered under its variable.
class BareEditor {
public:
    // Registering makes the window findable by its variable; the destructor unregisters it, so
    // later tests can reuse the same variable.
    explicit BareEditor(const QString& variable) : variable_(variable)
    {
        for (const QString& name : kLabels)
            ui::addHiddenLabel(&window, name);
        ui::registerWindow(variable, &window);
    }
    ~BareEditor() { ui::unregisterWindow(variable_); }
    QStringList values() const
    {
        QStringList list;
        for (const QString& name : kLabels)
            list << ui::controlText(&window, name);
        return list;
    }
    void fill(const QStringList& values)
    {
        // `values` must hold at least six entries, one for each label in kLabels order.
        for (int i = 0; i < kLabels.size(); ++i)
            ui::setControlText(&window, kLabels[i], values[i]);
    }
    // Public so that tests can pass it as the dialog's owner.
    QWidget window;

private:
    QString variable_;
};

class Attachments : public HarnessTest {
protected:
    // The harness runs this handler when a dialog of that class is run modally; it shows the
    // dialog first, so the visibility checks in `act` mean something.
    void open(QWidget* editor, const QString& key, const std::function<void(QDialog&)>& act)
    {
        h.dialogs.expect(QStringLiteral("app::TfrmAllegaCartella"), [&](QDialog& d) {
            d.show();
            act(d);
        });
        app::openAttachments(editor, key);
    }
};

// Empty labels leave every path empty, so every Apri starts disabled; the title keeps its leading
// blank.
TEST_F(Attachments, ANewRecordShowsThreeEmptyPathsWithApriDisabled)
{
    BareEditor editor(QStringLiteral("frmClienti"));
    open(&editor.window, QStringLiteral("clienti"), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Allega file"));
        EXPECT_EQ(d.size(), QSize(634, 534));
        EXPECT_EQ(d.parentWidget(), &editor.window);
        for (const char* n : {"01", "02", "03"}) {
            EXPECT_TRUE(textOf(&d, QStringLiteral("txtFile") + QLatin1String(n)).isEmpty());
            EXPECT_TRUE(find<QLineEdit>(&d, QStringLiteral("txtFile") + QLatin1String(n))->isReadOnly());
            EXPECT_FALSE(find<QPushButton>(&d, QStringLiteral("btnApri") + QLatin1String(n))->isEnabled());
        }
        // Annulla ends the modal run, so the expectation completes.
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
}

TEST_F(Attachments, BrowsingEnablesApriAndClearingDisablesItKeepingTheDescription)
{
    BareEditor editor(QStringLiteral("frmFlotta"));
    open(&editor.window, QStringLiteral("flotta"), [&](QDialog& d) {
        auto* apri = find<QPushButton>(&d, QStringLiteral("btnApri02"));
        // The fake file dialog takes its answer from this queue and records each title it is shown
        // with.
        h.files.answers.push_back(QStringLiteral("/documenti/libretto auto.pdf"));
        click(find(&d, QStringLiteral("btnSfoglia02")));
        EXPECT_EQ(h.files.titles, QStringList{QStringLiteral("Selezionare il file da allegare:")});
        EXPECT_EQ(textOf(&d, QStringLiteral("txtFile02")), QStringLiteral("/documenti/libretto auto.pdf"));
        EXPECT_TRUE(apri->isEnabled());
        // Only the browsed slot's Apri is enabled; the other slots are unaffected.
        EXPECT_FALSE(find<QPushButton>(&d, QStringLiteral("btnApri01"))->isEnabled());

        auto* desc = find<QLineEdit>(&d, QStringLiteral("txtDesc02"));
        enter(desc);
        type(desc, QStringLiteral("Libretto"));
        // Clearing a slot empties its path and disables its Apri, but keeps its description.
        click(find(&d, QStringLiteral("imgCancella02")));
        EXPECT_TRUE(textOf(&d, QStringLiteral("txtFile02")).isEmpty());
        EXPECT_FALSE(apri->isEnabled());
        EXPECT_EQ(desc->text(), QStringLiteral("Libretto"));

        // A cancelled file dialog changes nothing.
        ui::setControlText(&d, QStringLiteral("txtFile02"), QStringLiteral("/a.pdf"));
        // No answer is queued here.
        click(find(&d, QStringLiteral("btnSfoglia02")));
        EXPECT_EQ(textOf(&d, QStringLiteral("txtFile02")), QStringLiteral("/a.pdf"));
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
}

TEST_F(Attachments, APathTheRecordCannotHoldIsRefusedAndTheSlotKeepsItsFile)
{
    BareEditor editor(QStringLiteral("frmClienti"));
    open(&editor.window, QStringLiteral("clienti"), [&](QDialog& d) {
        ui::setControlText(&d, QStringLiteral("txtFile01"), QStringLiteral("/documenti/patente.pdf"));
        // The path holds characters the archive cannot store; the warning lists them, separated by
        // a space.
        h.files.answers.push_back(QString::fromUtf8("/documenti/Ștefan/carta d'identità \xF0\x9F\x98\x80.pdf"));
        click(find(&d, QStringLiteral("btnSfoglia01")));
        EXPECT_EQ(h.messages.texts(),
                  QStringList{QString::fromUtf8("Attenzione: il percorso del file scelto contiene caratteri che non "
                                                "possono essere salvati in archivio: Ș \xF0\x9F\x98\x80\n\r\n\r"
                                                "Il file non è stato allegato. Rinominarlo, o spostarlo in una "
                                                "cartella il cui nome non contenga tali caratteri, e sceglierlo di "
                                                "nuovo.")});
        EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
        // A refused pick leaves the slot's previous path in place.
        EXPECT_EQ(textOf(&d, QStringLiteral("txtFile01")), QStringLiteral("/documenti/patente.pdf"));

        // A path longer than its field would be stored cut: refused the same way.
        h.messages.clear();
        // 11 characters of folder plus 236 plus 4 of extension make 251, one over the limit of 250
        // that the message names.
        const QString longPath = QStringLiteral("/documenti/") + QString(236, u'a') + QStringLiteral(".pdf");
        ASSERT_EQ(longPath.size(), 251);
        h.files.answers.push_back(longPath);
        click(find(&d, QStringLiteral("btnSfoglia01")));
        EXPECT_EQ(h.messages.texts(),
                  QStringList{QStringLiteral("Attenzione: il percorso del file scelto è lungo 251 caratteri e "
                                             "l'archivio ne può contenere al massimo 250.\n\r\n\rIl file non è "
                                             "stato allegato. Spostarlo in una cartella dal percorso più breve, e "
                                             "sceglierlo di nuovo.")});
        EXPECT_EQ(textOf(&d, QStringLiteral("txtFile01")), QStringLiteral("/documenti/patente.pdf"));

        // Accented Italian letters and the euro sign are held as they are, up to the field's length.
        h.messages.clear();
        // Exactly 250 characters is accepted without any message.
        h.files.answers.push_back(longPath.left(250));
        click(find(&d, QStringLiteral("btnSfoglia01")));
        EXPECT_TRUE(h.messages.shown.empty());
        h.files.answers.push_back(QStringLiteral("/documenti/Città/ricevuta €.pdf"));
        click(find(&d, QStringLiteral("btnSfoglia01")));
        EXPECT_TRUE(h.messages.shown.empty());
        click(find(&d, QStringLiteral("btnApplica")));
    });
    // The slot holds the last accepted pick, and Apply carries it into the editor's first label.
    EXPECT_EQ(editor.values()[0], QStringLiteral("/documenti/Città/ricevuta €.pdf"));
}

TEST_F(Attachments, ApriOpensThePathQuotedAsOneArgument)
{
    BareEditor editor(QStringLiteral("frmMulte"));
    // Blanks around the path and quotes inside it test how the path reaches the opener.
    editor.fill({QStringLiteral("  /archivio/verbale n. 5 \"bis\".pdf "), QString(), QString(), QString(), QString(),
                 QString()});
    open(&editor.window, QStringLiteral("multe"), [&](QDialog& d) {
        EXPECT_TRUE(find<QPushButton>(&d, QStringLiteral("btnApri01"))->isEnabled());
        // Opening the file leaves the dialog open.
        click(find(&d, QStringLiteral("btnApri01")));
        EXPECT_TRUE(d.isVisible());
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
    // The path is trimmed and wrapped in quotes as one argument; its inner quotes are kept as they
    // are.
    EXPECT_EQ(h.opener.opened, QStringList{QStringLiteral("\"/archivio/verbale n. 5 \"bis\".pdf\"")});
}

TEST_F(Attachments, APathThatLooksLikeALinkStillOpensAsALocalFile)
{
    BareEditor editor(QStringLiteral("frmClienti"));
    const QStringList paths{QStringLiteral("www.example.com"), QStringLiteral("mailto:mario@example.com"),
                            QStringLiteral("https://example.com/contratto.pdf")};
    editor.fill({paths[0], QString(), paths[1], QString(), paths[2], QString()});
    open(&editor.window, QStringLiteral("clienti"), [&](QDialog& d) {
        for (const char* button : {"btnApri01", "btnApri02", "btnApri03"})
            click(find(&d, QLatin1String(button)));
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
    // One URL is recorded per click, in button order.
    ASSERT_EQ(h.opener.urls.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        EXPECT_TRUE(h.opener.urls[i].isLocalFile());
        EXPECT_EQ(h.opener.urls[i].toLocalFile(), paths[i]);
    }
}

TEST_F(Attachments, ApplyingWritesAllSixValuesTrimmedIntoTheKeysWindow)
{
    const std::pair<const char*, const char*> keys[] = {
        {"flotta", "frmFlotta"}, {"clienti", "frmClienti"},           {"tariffario", "frmTariffario"},
        {"multe", "frmMulte"},   {"contrattinsc", "frmContrattiNSC"}, {"contrattincc", "frmContrattiNCC"},
    };
    for (const auto& [key, variable] : keys) {
        SCOPED_TRACE(key);
        // Braces avoid the most vexing parse: with parentheses this line would declare a function
        // named editor.
        BareEditor editor{QLatin1String(variable)};
        // Both windows are created and destroyed on each pass, so frmAltro is registered afresh
        // every time.
        BareEditor other(QStringLiteral("frmAltro"));
        const QStringList before{QStringLiteral(" /a.pdf "),
                                 QStringLiteral("Patente"),
                                 QStringLiteral("/b.jpg"),
                                 QString(),
                                 QString(),
                                 QStringLiteral("  senza percorso  ")};
        // The dialog is pre-filled from its opener and writes through the key's
        // variable, never into its owner.
        other.fill(before);
        // The leading blanks of the key are dropped, because the caller key is trimmed.
        open(&other.window, QStringLiteral("  ") + QLatin1String(key), [&](QDialog& d) {
            EXPECT_EQ(textOf(&d, QStringLiteral("txtFile01")), QStringLiteral("/a.pdf"));
            EXPECT_EQ(textOf(&d, QStringLiteral("txtDesc03")), QStringLiteral("senza percorso"));
            ui::setControlText(&d, QStringLiteral("txtDesc02"), QStringLiteral(" Foto "));
            ui::setControlText(&d, QStringLiteral("txtFile03"), QStringLiteral("/c.doc "));
            click(find(&d, QStringLiteral("btnApplica")));
            EXPECT_FALSE(d.isVisible());
        });
        // Every value is written trimmed: " /a.pdf " becomes "/a.pdf", " Foto " lands in the
        // fourth label, and "/c.doc " in the fifth.
        EXPECT_EQ(editor.values(),
                  (QStringList{QStringLiteral("/a.pdf"), QStringLiteral("Patente"), QStringLiteral("/b.jpg"),
                               QStringLiteral("Foto"), QStringLiteral("/c.doc"), QStringLiteral("senza percorso")}));
        // The opener keeps its untrimmed values, since nothing is written back to it.
        EXPECT_EQ(other.values(), before);
    }
}

// "Clienti" differs from the key "clienti" only in case, and keys are compared case-sensitively.
TEST_F(Attachments, AKeyItDoesNotKnowWritesNothingAndStaysOpen)
{
    BareEditor editor(QStringLiteral("frmClienti"));
    editor.fill({QStringLiteral("/a.pdf"), QStringLiteral("A"), QString(), QString(), QString(), QString()});
    const QStringList before = editor.values();
    open(&editor.window, QStringLiteral("Clienti"), [&](QDialog& d) {
        ui::setControlText(&d, QStringLiteral("txtDesc01"), QStringLiteral("B"));
        click(find(&d, QStringLiteral("btnApplica")));
        // Apply with an unknown key leaves the dialog open, and Annulla then closes it.
        EXPECT_TRUE(d.isVisible());
        click(find(&d, QStringLiteral("btnAnnulla")));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(editor.values(), before);
}

TEST_F(Attachments, AnnullaLeavesTheEditorsLabelsAsTheyWere)
{
    BareEditor editor(QStringLiteral("frmTariffario"));
    editor.fill({QStringLiteral("/a.pdf"), QStringLiteral("A"), QString(), QString(), QString(), QString()});
    const QStringList before = editor.values();
    open(&editor.window, QStringLiteral("tariffario"), [&](QDialog& d) {
        // The cleared path lives only in the dialog; Annulla discards it.
        click(find(&d, QStringLiteral("imgCancella01")));
        click(find(&d, QStringLiteral("btnAnnulla")));
    });
    EXPECT_EQ(editor.values(), before);
}

TEST(AttachmentKeys, EachKeyNamesItsEditor)
{
    EXPECT_EQ(app::attachmentTarget(QStringLiteral("contrattincc")), QStringLiteral("frmContrattiNCC"));
    // A key with no editor gives an empty name.
    EXPECT_EQ(app::attachmentTarget(QStringLiteral("fatture")), QString());
}

}  // namespace
