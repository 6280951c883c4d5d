#pragma once
// Bare stand-ins for the long-lived windows a picker writes into: one control
// per name, made by its prefix ("chk": check box, "lbl" and "mem": label,
// anything else: line edit), registered under the window's variable name for
// the life of the object. Edits and check boxes record the order of writes.
#include "storage/Record.h"
#include "storage/RecordLayout.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

namespace testing_support {

class BareWindow {
public:
    BareWindow(const QString& variable, const QStringList& controls);
    // The controls of every field of `layout`, then `extra` ones.
    BareWindow(const QString& variable, storage::Layout layout, const QStringList& extra = {});
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    QWidget* window() const { return window_.get(); }
    QString text(const QString& control) const;
    // Sets every edit and label to `text` (a value no fill writes) and forgets the writes.
    void preset(const QString& text);
    // The edits and check boxes written since the last preset, in order, as
    // "control=value" ("chkRicontatta=1" for a ticked box).
    QStringList writes;

private:
    QString variable_;
    std::unique_ptr<QWidget> window_;
};

// The controls of every field of `layout`, in field order.
QStringList layoutControls(storage::Layout layout);

// A bare window for each variable, each with the same controls.
std::vector<std::unique_ptr<BareWindow>> bareWindows(std::initializer_list<const char*> variables,
                                                     const QStringList& controls);

// What a fill of the whole record writes into a bare window made from its layout,
// in record order: "control=text" for every edit or combo ("txt"), "control=1" or
// "control=0" for a flag.
QStringList wholeRecordWrites(const storage::Record& record);

// Checks that every label of the record's layout ("lbl") shows the record's text.
void expectLabelsShow(const BareWindow& window, const storage::Record& record);

}  // namespace testing_support
