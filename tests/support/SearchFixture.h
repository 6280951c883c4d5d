#pragma once
// A fixture for the tests of a register's search and list windows: an owner for
// the windows, and a bare stand-in for the register's editor (a control for each
// field of the layout and the position label) registered under its variable name.
#include "storage/Record.h"
#include "storage/RecordLayout.h"
#include "support/Harness.h"
#include "support/ListWindows.h"
#include "support/TargetWindows.h"

#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <utility>

namespace testing_support {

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

    QWidget owner;
    BareWindow editor;

private:
    QString editorKey_;
};

}  // namespace testing_support
