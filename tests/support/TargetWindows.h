#pragma once
// Bare stand-ins for the long-lived windows a picker writes into: one control
// per name, made by its prefix ("chk": check box, "lbl" and "mem": label,
// anything else: line edit), registered under the window's variable name for
// the life of the object. Edits and check boxes record the order of writes.
#include "storage/RecordLayout.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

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

}  // namespace testing_support
