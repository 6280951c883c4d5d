#pragma once
// A fixture for the tests of a register editor: the editor made fresh for each
// test, registered under its variable name ("frmClienti") beside a stand-in for
// the start menu ("frmAvvio"), its register file named, and the editor driven by
// the names of its controls.
#include "storage/RecordLayout.h"
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

namespace testing_support {

template <class Editor>
class EditorTest : public HarnessTest {
protected:
    EditorTest(QString variable, QString fileName) : variable_(std::move(variable)), fileName_(std::move(fileName)) {}

    void SetUp() override
    {
        editor = std::make_unique<Editor>();
        ui::registerWindow(variable_, editor.get());
        ui::registerWindow(QStringLiteral("frmAvvio"), &menu);
        editor->show();
    }
    void TearDown() override
    {
        ui::unregisterWindow(variable_);
        ui::unregisterWindow(QStringLiteral("frmAvvio"));
    }

    // The register file's name and path in the program folder, and its bytes
    // (none when there is no file).
    const QString& fileName() const { return fileName_; }
    QString path() const { return h.file(fileName_); }
    QByteArray bytes() const { return h.readFile(fileName_); }

    // The text a control of the editor shows.
    QString text(const char* name) const { return textOf(editor.get(), QString::fromLatin1(name)); }
    // Sets a control's text as the program does (no keys typed).
    void set(const char* name, const QString& value)
    {
        ASSERT_TRUE(ui::setControlText(editor.get(), QString::fromLatin1(name), value)) << name;
    }
    // Gives every text control ("txt...") of `layout` the text `value(name,
    // capacity)`, the name without "txt"; the texts given, in layout order.
    template <class Value>
    QStringList fillTextControls(storage::Layout layout, Value value)
    {
        QStringList given;
        for (const storage::Field& f : layout.fields()) {
            const QString control = QLatin1String(f.control.view().data(), qsizetype(f.control.view().size()));
            if (f.kind != storage::FieldKind::Text || !control.startsWith(QLatin1String("txt")))
                continue;
            given << value(control.mid(3), f.capacity);
            set(control.toLatin1().constData(), given.back());
        }
        return given;
    }
    // Clicks a command button of the editor.
    void press(const char* command) { click(find(editor.get(), QString::fromLatin1(command))); }

    // The hint line's text once the mouse has entered the control (the editor
    // itself when `control` is null).
    QString hintOnEntering(const char* control)
    {
        QEvent enterEvent(QEvent::Enter);
        QCoreApplication::sendEvent(control ? find(editor.get(), QString::fromLatin1(control)) : editor.get(),
                                    &enterEvent);
        return find<QLabel>(editor.get(), QStringLiteral("panInfo"))->text();
    }

    // Checks the hint line: `idle` before the mouse entered anything, each
    // control's hint once the mouse entered it (control, hint), and no text once
    // the mouse entered `plain` (a part without hint; the editor itself when null).
    void expectHints(const char* idle, std::initializer_list<std::pair<const char*, const char*>> hints,
                     const char* plain = nullptr)
    {
        EXPECT_EQ(find<QLabel>(editor.get(), QStringLiteral("panInfo"))->text(), QString::fromUtf8(idle));
        for (const auto& [control, hint] : hints)
            EXPECT_EQ(hintOnEntering(control), QString::fromUtf8(hint)) << control;
        EXPECT_EQ(hintOnEntering(plain), QString());
    }

    struct ComboItems {
        const char* combo;
        int count;
        const char* first;
        const char* last;
    };
    // Checks that the combo box offers `count` items from `first` to `last`, and returns it.
    QComboBox* expectOffers(const ComboItems& c)
    {
        auto* combo = find<QComboBox>(editor.get(), QString::fromLatin1(c.combo));
        EXPECT_EQ(combo->count(), c.count) << c.combo;
        EXPECT_EQ(combo->itemText(0), QString::fromUtf8(c.first)) << c.combo;
        EXPECT_EQ(combo->itemText(c.count - 1), QString::fromUtf8(c.last)) << c.combo;
        return combo;
    }
    // Checks that the combo box has nothing chosen and shows no text.
    void expectEmptyCombo(const char* name)
    {
        auto* combo = find<QComboBox>(editor.get(), QString::fromLatin1(name));
        EXPECT_EQ(combo->currentIndex(), -1) << name;
        EXPECT_EQ(combo->currentText(), QString()) << name;
    }

    struct RequiredField {
        const char* field;
        const char* message;
    };
    // Blanks each required field in turn, the others filled by `fill`, and checks
    // that Salva warns with the field's message and puts the focus on the field;
    // then that Salva on a new record warns for the first field (the first check
    // that fails wins), and that nothing was ever written.
    template <class Fill>
    void expectRequiredInOrder(std::initializer_list<RequiredField> required, Fill fill)
    {
        for (const RequiredField& r : required) {
            SCOPED_TRACE(r.field);
            h.messages.clear();
            fill();
            set(r.field, QStringLiteral("   "));
            press("cmdSalva");
            ASSERT_EQ(h.messages.shown.size(), 1u);
            EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
            EXPECT_EQ(h.messages.shown[0].text, QString::fromUtf8(r.message));
            EXPECT_EQ(editor->focusWidget(), find(editor.get(), QString::fromLatin1(r.field)))
                << "focus on " << r.field;
        }
        press("cmdNuovo");
        h.messages.clear();
        press("cmdSalva");
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].text, QString::fromUtf8(required.begin()->message));
        EXPECT_FALSE(QFile::exists(path()));
    }

    // Hides and shows the editor again, which then shows a new record (its
    // position and `field` empty); Esci then hides it and shows the menu.
    void expectShowingAgainStartsNewAndEsciReturnsToTheMenu(const char* field)
    {
        editor->hide();
        editor->show();
        EXPECT_EQ(text(field), QString());
        EXPECT_EQ(text("lblPosizione"), QString());
        press("cmdEsci");
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(menu.isVisible());
    }

    std::unique_ptr<Editor> editor;
    ui::LongLivedWindow menu;

private:
    QString variable_;
    QString fileName_;
};

}  // namespace testing_support
