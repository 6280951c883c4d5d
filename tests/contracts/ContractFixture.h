#pragma once
// What the tests of both kinds of contract do alike to a contract editor made
// fresh for each test (EditorTest): open a year's archive from the start panel,
// write keys of the settings file, give every text field a value that names
// it, and read back which of those values a written document carries; and the
// fixtures of the short contract's dialog and of the extended contract, for
// either kind (WithoutDriver, WithDriver).
#include "app/Settings.h"
#include "contracts/ncc/ContrattiNCC.h"
#include "contracts/ncc/StampaContrattoNCC.h"
#include "contracts/ncc/StampaNCC.h"
#include "contracts/nsc/ContrattiNSC.h"
#include "contracts/nsc/StampaContrattoNSC.h"
#include "contracts/nsc/StampaLav.h"
#include "storage/IniFile.h"
#include "support/EditorFixture.h"
#include "support/Records.h"
#include "support/Widgets.h"

#include <QByteArray>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace testing_support {

template <class Editor>
class ContractTest : public EditorTest<Editor> {
protected:
    using EditorTest<Editor>::EditorTest;

    // Types the year and presses Apri.
    void open(const QString& year = QStringLiteral("2025"))
    {
        find<QLineEdit>(this->editor.get(), QStringLiteral("txtAnno"))->setText(year);
        this->press("btnApri");
    }
    void writeSettings(const QString& section, std::initializer_list<std::pair<const char*, const char*>> keys)
    {
        storage::IniFile settings(app::settingsPath());
        for (const auto& [key, value] : keys)
            settings.setValue(section, QString::fromUtf8(key), QString::fromUtf8(value));
        ASSERT_TRUE(settings.release());
    }
    // Every control of the record gets "Zz" and its name ("ZzCliente").
    void fillEveryField()
    {
        for (const storage::Field& f : this->editor->kind().layout.fields()) {
            const QString control = controlName(f);
            if (control.startsWith(QLatin1String("txt")))
                this->set(control.toLatin1().constData(), QStringLiteral(" Zz") + control.mid(3) + u' ');
        }
    }
};

// The two kinds of contract as their tests meet them: the editor, its variable,
// the year's archive, its caller key, and its short and extended contracts.
struct WithoutDriver {
    using Editor = contracts::TfrmContrattiNSC;
    using ShortDialog = contracts::TfrmStampaLav;
    using ExtendedDialog = contracts::TfrmStampaContrattoNSC;
    static constexpr const char* variable = "frmContrattiNSC";
    static constexpr const char* file = "2025.nsc";
    static constexpr const char* key = "contrattinsc";
    static constexpr const char* conditions = "Condizioni_Contrattuali_NSC.pdf";
    static constexpr const char* extendedTitle = "Esporta e stampa Contratto N.S.C.";
    static constexpr const char* document = "Contratto_NSC.rtf";
};

struct WithDriver {
    using Editor = contracts::TfrmContrattiNCC;
    using ShortDialog = contracts::TfrmStampaNCC;
    using ExtendedDialog = contracts::TfrmStampaContrattoNCC;
    static constexpr const char* variable = "frmContrattiNCC";
    static constexpr const char* file = "2025.ncc";
    static constexpr const char* key = "contrattincc";
    static constexpr const char* conditions = "Condizioni_Contrattuali_NCC.pdf";
    static constexpr const char* extendedTitle = "Esporta e stampa Contratto N.C.C.";
    static constexpr const char* document = "Contratto_NCC.rtf";
};

// The short contract's dialog of a kind, opened from an editor whose year is open.
template <class Kind>
class ShortContractTest : public EditorTest<typename Kind::Editor> {
protected:
    using Base = EditorTest<typename Kind::Editor>;
    ShortContractTest() : Base(QLatin1String(Kind::variable), QLatin1String(Kind::file)) {}

    void SetUp() override
    {
        Base::SetUp();
        this->press("btnApri");
    }
    // Every text control of the editor gets its own value: "<name without txt> v".
    void fillEveryField()
    {
        this->fillTextControls(this->editor->kind().layout,
                               [](const QString& name, int) { return u' ' + name + QStringLiteral(" v "); });
    }
    // Opens the dialog as the editor's print command does and lets `use` drive it.
    template <class Use>
    void withDialog(Use use)
    {
        const QString dialog = QLatin1String(Kind::ShortDialog::staticMetaObject.className());
        this->h.dialogs.expect(dialog, [&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), this->editor.get());
            d.show();  // as the dialog host does
            use(static_cast<typename Kind::ShortDialog&>(d));
        });
        this->press("cmdStampa");
        EXPECT_TRUE(this->h.dialogs.opened.contains(dialog));
    }
};

// The extended contract of a kind, written from an editor whose year is open.
template <class Kind>
class ExtendedContractTest : public ContractTest<typename Kind::Editor> {
protected:
    using Base = ContractTest<typename Kind::Editor>;
    ExtendedContractTest() : Base(QLatin1String(Kind::variable), QLatin1String(Kind::file)) {}

    void SetUp() override
    {
        Base::SetUp();
        this->open();
    }
    QString documentPath() const { return this->h.file(QLatin1String(Kind::document)); }
    QByteArray document() const { return this->h.readFile(QLatin1String(Kind::document)); }
    // Runs the launcher as the editor opens it, pressing its button.
    void exportDocument()
    {
        this->h.dialogs.expect(QLatin1String(Kind::ExtendedDialog::staticMetaObject.className()), [&](QDialog& d) {
            EXPECT_EQ(d.parentWidget(), this->editor.get());
            EXPECT_EQ(d.windowTitle(), QLatin1String(Kind::extendedTitle));
            EXPECT_EQ(textOf(&d, QStringLiteral("lblMemory")), QLatin1String(Kind::key));
            d.show();  // as the dialog host does
            click(find(&d, QStringLiteral("btnStampa")));
            EXPECT_FALSE(d.isVisible());
        });
        this->press("cmdWord");
    }
};

// The controls whose values fillEveryField gave ("ZzCliente": "txtCliente") that
// `text` carries, in the order they appear.
inline QStringList insertedControls(const QByteArray& text)
{
    QStringList inserted;
    const QRegularExpression value(QStringLiteral("Zz[A-Za-z]+"));
    for (const QRegularExpressionMatch& m : value.globalMatch(QString::fromLatin1(text)))
        inserted << QStringLiteral("txt") + m.captured().mid(2);
    return inserted;
}

}  // namespace testing_support
