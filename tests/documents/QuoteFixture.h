#pragma once
// The document editors made fresh for each test, opened by their menu on the
// archive of 2025 ("2025.pre" for the quote editor), with helpers to fill the
// archive and the settings.
#include "app/Settings.h"
#include "documents/quotes/Preventivi.h"
#include "storage/IniFile.h"
#include "storage/layouts/DocumentLayout.h"
#include "support/EditorFixture.h"
#include "support/Records.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include <map>
#include <vector>

namespace testing_support {

// A document editor made fresh for each test, opened on the archive of 2025
// of its kind ("2025.pre" for quotes).
template <class Editor>
class DocumentEditorTest : public EditorTest<Editor> {
protected:
    using Base = EditorTest<Editor>;
    using Base::editor;
    using Base::fileName;
    using Base::h;
    using Base::press;

    static constexpr int kSize = 4886;

    DocumentEditorTest(const QString& variable, const QString& fileName) : Base(variable, fileName) {}
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(documents::openArchiveYear(*editor, u"2025"));
    }

    // A quote whose text fields hold "<field> <tag>", with `changes` on top.
    static storage::Record quote(const QString& tag, const std::map<QString, QString>& changes = {})
    {
        storage::Record r = filledRecord(storage::TSchedaDocumento, tag, changes);
        for (const storage::Field& f : storage::TSchedaDocumento.fields)
            if (f.kind == storage::FieldKind::Flag)
                r.setFlag(fieldName(f), false);
        return r;
    }
    // The record with item rows and a VAT rate made of numbers (row 1: 2 at
    // 5,00; the other rows empty), so that its totals can be computed again.
    static storage::Record computable(storage::Record r)
    {
        for (int n = 1; n <= storage::kDocumentRows; ++n)
            for (const char* column : {"Quant", "Prezzo", "PercSconto", "Importo"})
                r.setText(QString::asprintf("%s%02d", column, n), QString());
        r.setText(QStringLiteral("Quant01"), QStringLiteral("2"));
        r.setText(QStringLiteral("Prezzo01"), QStringLiteral("5,00"));
        r.setText(QStringLiteral("Importo01"), QStringLiteral("10,00"));
        r.setText(QStringLiteral("PercIva"), QStringLiteral("22"));
        return r;
    }
    void writeQuotes(const std::vector<storage::Record>& records)
    {
        appendRecords(fileName(), storage::TSchedaDocumento, records);
    }
    // `count` quotes tagged "q1", "q2", ...
    void writeQuotes(int count)
    {
        std::vector<storage::Record> records;
        for (int i = 1; i <= count; ++i)
            records.push_back(quote(QStringLiteral("q%1").arg(i)));
        writeQuotes(records);
    }

    void setSetting(const QString& section, const QString& key, const QString& value)
    {
        storage::IniFile settings(app::settingsPath());
        settings.setValue(section, key, value);
        ASSERT_TRUE(settings.release());
    }
    QString setting(const QString& section, const QString& key) const
    {
        return storage::IniFile(app::settingsPath()).value(section, key);
    }

    // Hides the editor and shows it again, as the menu does.
    void reopen()
    {
        editor->hide();
        editor->show();
    }

    // Presses the editor's command, which must open the dialog `name` (its class
    // or object name); `use` gets the dialog, shown.
    template <class Use>
    void openFrom(const char* command, const char* name, Use use)
    {
        bool opened = false;
        h.dialogs.expect(QLatin1String(name), [&](QDialog& d) {
            opened = true;
            d.show();
            use(d);
        });
        press(command);
        EXPECT_TRUE(opened) << name;
    }

    QLineEdit* edit(const QString& name) { return find<QLineEdit>(editor.get(), name); }
    QCheckBox* check(const QString& name) { return find<QCheckBox>(editor.get(), name); }
    // Whether the editor's focus is (or will be, once active) on the control.
    bool focusOn(const QString& name)
    {
        QWidget* control = find(editor.get(), name);
        QWidget* focus = editor->focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    // Enters the field, types `typed` key by key at its end and leaves it.
    QString typeAndLeave(const QString& name, const QString& typed)
    {
        QLineEdit* e = edit(name);
        enter(e);
        e->end(false);
        type(e, typed);
        leave(e);
        return e->text();
    }
};

class QuoteEditorTest : public DocumentEditorTest<documents::TfrmPreventivi> {
protected:
    QuoteEditorTest() : DocumentEditorTest(QStringLiteral("frmPreventivi"), QStringLiteral("2025.pre")) {}
};

// The controls of row n: "txtQuant" + "07".
inline QString rowControl(const char* prefix, int n) { return QString::asprintf("%s%02d", prefix, n); }

}  // namespace testing_support
