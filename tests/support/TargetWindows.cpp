#include "support/TargetWindows.h"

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
            QObject::connect(box, &QCheckBox::toggled, window_.get(),
                             [this, name](bool on) { writes << name + u'=' + QString::number(on ? 1 : 0); });
        } else if (name.startsWith(QLatin1String("lbl")) || name.startsWith(QLatin1String("mem"))) {
            auto* label = new QLabel(window_.get());
            label->setObjectName(name);
        } else {
            auto* edit = new QLineEdit(window_.get());
            edit->setObjectName(name);
            QObject::connect(edit, &QLineEdit::textChanged, window_.get(),
                             [this, name](const QString& text) { writes << name + u'=' + text; });
        }
    }
    ui::registerWindow(variable, window_.get());
}

namespace {
QStringList controlsOf(storage::Layout layout, const QStringList& extra)
{
    QStringList names;
    for (const storage::Field& field : layout.fields())
        names << QString::fromLatin1(field.control.view().data(), qsizetype(field.control.view().size()));
    return names + extra;
}
}  // namespace

BareWindow::BareWindow(const QString& variable, storage::Layout layout, const QStringList& extra)
    : BareWindow(variable, controlsOf(layout, extra))
{
}

BareWindow::~BareWindow() { ui::unregisterWindow(variable_); }

QString BareWindow::text(const QString& control) const { return ui::controlText(window_.get(), control); }

void BareWindow::preset(const QString& text)
{
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>())
        edit->setText(text);
    for (QLabel* label : window_->findChildren<QLabel*>())
        label->setText(text);
    writes.clear();
}

}  // namespace testing_support
