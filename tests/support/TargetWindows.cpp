#include "support/TargetWindows.h"

#include "support/Records.h"
#include "ui/Windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace testing_support {

BareWindow::BareWindow(const QString& variable, const QStringList& controls)
    : variable_(variable), window_(std::make_unique<QWidget>())
{
    window_->setObjectName(variable);
    for (const QString& name : controls) {
        if (name.startsWith(QLatin1String("chk"))) {
            auto* box = new QCheckBox(window_.get());
            box->setObjectName(name);
            // The connections use window_ as context and go away with it. The lambdas capture
            // this, which is why copying is deleted. toggled fires only on a real change, and
            // preset leaves boxes as they are, so ticking a box that is already ticked records
            // nothing.
            QObject::connect(box, &QCheckBox::toggled, window_.get(),
                             [this, name](bool on) { writes << name + u'=' + QString::number(on ? 1 : 0); });
        } else if (name.startsWith(QLatin1String("lbl")) || name.startsWith(QLatin1String("mem"))) {
            // Labels get no connection: their texts are checked by value, never through writes.
            auto* label = new QLabel(window_.get());
            label->setObjectName(name);
        } else {
            auto* edit = new QLineEdit(window_.get());
            edit->setObjectName(name);
            QObject::connect(edit, &QLineEdit::textChanged, window_.get(),
                             [this, name](const QString& text) { writes << name + u'=' + text; });
        }
    }
    // Registered only once every child exists, under the same name as the objectName.
    ui::registerWindow(variable, window_.get());
}

BareWindow::BareWindow(const QString& variable, storage::Layout layout, const QStringList& extra)
    : BareWindow(variable, layoutControls(layout) + extra)
{}

BareWindow::~BareWindow() { ui::unregisterWindow(variable_); }

QString BareWindow::text(const QString& control) const { return ui::controlText(window_.get(), control); }

void BareWindow::preset(const QString& text)
{
    // Each setText fires textChanged into writes; the clear at the end drops those entries.
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>())
        edit->setText(text);
    for (QLabel* label : window_->findChildren<QLabel*>())
        label->setText(text);
    writes.clear();
}

QStringList layoutControls(storage::Layout layout)
{
    QStringList names;
    for (const storage::Field& field : layout.fields())
        names << controlName(field);
    return names;
}

std::vector<std::unique_ptr<BareWindow>> bareWindows(std::initializer_list<const char*> variables,
                                                     const QStringList& controls)
{
    std::vector<std::unique_ptr<BareWindow>> windows;
    for (const char* variable : variables)
        windows.push_back(std::make_unique<BareWindow>(QLatin1String(variable), controls));
    return windows;
}

QStringList wholeRecordWrites(const storage::Record& record)
{
    QStringList writes;
    for (const storage::Field& f : record.layout().fields()) {
        // An unset flag counts as 0 through value_or(false). Of the text fields, only "txt"
        // controls are listed, because labels record no writes. Example: fields txtNome, lblCitta
        // and an unset chkRicontatta give "txtNome=<text>", "chkRicontatta=0".
        if (f.kind == storage::FieldKind::Flag)
            writes << controlName(f) + u'=' + QString::number(record.flag(fieldName(f)).value_or(false) ? 1 : 0);
        else if (controlName(f).startsWith(QLatin1String("txt")))
            writes << controlName(f) + u'=' + record.text(fieldName(f));
    }
    return writes;
}

void expectLabelsShow(const BareWindow& window, const storage::Record& record)
{
    for (const storage::Field& f : record.layout().fields()) {
        // Only "lbl" controls are compared; "mem" labels are not checked here.
        if (controlName(f).startsWith(QLatin1String("lbl"))) {
            EXPECT_EQ(window.text(controlName(f)), record.text(fieldName(f))) << controlName(f).toStdString();
        }
    }
}

}  // namespace testing_support
