#pragma once
// A fixture for the tests of a register's search and list windows: an owner for
// the windows, and a bare stand-in for the register's editor (a control for each
// field of the layout and the position label) registered under its variable name.
#include "storage/Record.h"
#include "storage/RecordLayout.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/TargetWindows.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace testing_support {

// What a fill does for one caller key: the window it fills (empty: none) and
// what that window then holds, "control=value" in the order of the writes.
struct KeyFill {
    QString key;
    QString window;
    QStringList writes;
};

template <class Search>
class SearchTest : public HarnessTest {
protected:
    SearchTest(const QString& editorVariable, storage::Layout layout, QString editorKey)
        : editor(editorVariable, layout, {QStringLiteral("lblPosizione")}), editorKey_(std::move(editorKey))
    {}

    // A search window opened with the caller key, by default the editor's.
    std::unique_ptr<Search> openSearch() { return openSearch(editorKey_); }
    std::unique_ptr<Search> openSearch(const QString& key) { return openWithKey<Search>(&owner, key); }
    // A search window opened with the editor's key that has searched for the
    // criteria (control name -> text).
    std::unique_ptr<Search> searchFor(const std::map<QString, QString>& criteria = {})
    {
        auto window = openSearch();
        search(*window, criteria);
        return window;
    }
    // A search window opened with the caller key that has searched without
    // criteria and chosen the first line.
    std::unique_ptr<Search> chooseFirst(const QString& key)
    {
        auto window = openSearch(key);
        search(*window);
        choose(*window, 0);
        return window;
    }

    // Checks that the editor got the whole record, edits and flag written in
    // record order and labels set, and shows its position.
    void expectEditorGotWholeRecord(const storage::Record& record, int position)
    {
        EXPECT_EQ(editor.writes, wholeRecordWrites(record));
        expectLabelsShow(editor, record);
        EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), QString::number(position));
    }

    // For each caller key: presets the editor and every target, chooses the
    // first line of a search opened with the key, and checks that the key's
    // window got its writes (edits and check boxes in order, labels by their
    // text) and kept everything else, that every other target and the editor
    // kept everything, and that the search closed.
    void expectKeyFills(const std::vector<KeyFill>& fills, const std::vector<std::unique_ptr<BareWindow>>& targets)
    {
        const QString preset = QStringLiteral("prima");
        for (const KeyFill& fill : fills) {
            SCOPED_TRACE(fill.key.toStdString());
            editor.preset(preset);
            for (const auto& target : targets)
                target->preset(preset);
            auto window = chooseFirst(fill.key);
            for (const auto& target : targets) {
                SCOPED_TRACE(target->window()->objectName().toStdString());
                const bool filled = target->window()->objectName() == fill.window;
                QStringList edits;
                std::map<QString, QString> labels;
                for (const QString& write : filled ? fill.writes : QStringList()) {
                    const QString control = write.left(write.indexOf(u'='));
                    if (control.startsWith(QLatin1String("lbl")) || control.startsWith(QLatin1String("mem")))
                        labels[control] = write.mid(control.size() + 1);
                    else
                        edits << write;
                }
                EXPECT_EQ(target->writes, edits);
                for (const auto& [label, text] : labels)
                    EXPECT_NE(target->window()->findChild<QLabel*>(label), nullptr) << label.toStdString();
                for (const QLabel* label : target->window()->findChildren<QLabel*>()) {
                    const auto given = labels.find(label->objectName());
                    EXPECT_EQ(label->text(), given == labels.end() ? preset : given->second)
                        << label->objectName().toStdString();
                }
            }
            EXPECT_TRUE(editor.writes.isEmpty());
            EXPECT_EQ(editor.text(QStringLiteral("lblPosizione")), preset);
            EXPECT_FALSE(window->isVisible());
        }
    }

    QWidget owner;
    BareWindow editor;

private:
    QString editorKey_;
};

}  // namespace testing_support
