/*
 * Keeps one process-wide list that maps a variable name to a window: either one already made, or a
 * builder that window() runs on the first lookup. The builder is expected to call registerWindow,
 * so window() reads the entry again afterwards. Each window's Frame is stored as a dynamic
 * property. showWindow, LongLivedWindow and FixedDialog read it back to choose between maximising
 * and centring, and to decide whether the title bar and Esc may close. The file also has
 * navigation that shows one window and hides another, and read and write of named child controls'
 * text by widget type, including the hidden lblMemory label that carries a caller key.
 */
#include "ui/Windows.h"

#include "core/Text.h"
#include "platform/Screen.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <vector>

namespace ui {

namespace {

// A QPointer reads as null once the widget is deleted. Because build is emptied after it runs,
// such an entry then gives nullptr and drops out of registeredWindows().
struct Entry {
    QString variable;
    QPointer<QWidget> window;
    // Makes the window on its first lookup; empty once it has run.
    std::function<QWidget*()> build;
};

std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}

constexpr const char* kFrameProperty = "corvestaFrame";

// It centres on the owner's top-level frame only while the owner is visible, otherwise on the
// window's screen or the primary one. Without any screen, the window is left where it is.
void centre(QWidget* window, const QWidget* over)
{
    QRect area;
    if (over && over->isVisible()) {
        area = over->window()->frameGeometry();
    } else {
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void applyFixedFlags(QWidget* window, Qt::WindowFlags base)
{
    // CustomizeWindowHint with only WindowTitleHint asks for a title bar without the system
    // buttons.
    window->setWindowFlags(base | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

Entry* entryOf(const QString& variable)
{
    for (auto& e : registry())
        if (e.variable == variable)
            return &e;
    return nullptr;
}

}  // namespace

// Setting a window over an existing entry also drops its pending builder, so that builder never
// runs.
void registerWindow(const QString& variable, QWidget* window)
{
    if (Entry* e = entryOf(variable)) {
        e->window = window;
        e->build = {};
        return;
    }
    registry().push_back({variable, window, {}});
}

// The window is reset to null so that the next lookup runs the new builder.
void registerWindowBuilder(const QString& variable, std::function<QWidget*()> build)
{
    if (Entry* e = entryOf(variable)) {
        e->window = nullptr;
        e->build = std::move(build);
        return;
    }
    registry().push_back({variable, nullptr, std::move(build)});
}

void unregisterWindow(const QString& variable)
{
    auto& entries = registry();
    std::erase_if(entries, [&](const Entry& e) { return e.variable == variable; });
}

QWidget* window(const QString& variable)
{
    Entry* e = entryOf(variable);
    if (!e)
        return nullptr;
    if (!e->window && e->build) {
        // Taken out first: a lookup of the same window while it is being built
        // finds nothing instead of building it again.
        const std::function<QWidget*()> build = std::move(e->build);
        e->build = {};
        // The builder's result is not used; only what it registered counts, and it may register
        // nothing.
        build();
        // The build registers the window; entries may have moved meanwhile.
        e = entryOf(variable);
    }
    return e ? e->window.data() : nullptr;
}

QStringList registeredWindows()
{
    QStringList names;
    for (const auto& e : registry())
        if (e.window || e.build)
            names << e.variable;
    return names;
}

// The name is copied because window() may register entries and so reallocate the vector that e
// refers to. Only one window is built per call.
bool buildNextWindow()
{
    for (const auto& e : registry()) {
        if (!e.window && e.build) {
            window(QString(e.variable));
            return true;
        }
    }
    return false;
}

void setFrame(QWidget* window, Frame frame, QSize size)
{
    window->setProperty(kFrameProperty, static_cast<int>(frame));
    const Qt::WindowFlags base = qobject_cast<QDialog*>(window) ? Qt::Dialog : Qt::Window;
    // A maximised frame keeps the plain flags, with their system buttons, and no fixed size.
    if (frame == Frame::Maximised) {
        window->setWindowFlags(base);
        return;
    }
    applyFixedFlags(window, base);
    if (size.isValid())
        window->setFixedSize(size);
}

Frame frameOf(const QWidget* window)
{
    const QVariant v = window->property(kFrameProperty);
    // A window that never had setFrame counts as fixed and centred on the screen.
    return v.isValid() ? static_cast<Frame>(v.toInt()) : Frame::FixedCentredScreen;
}

void showWindow(QWidget* window)
{
    switch (frameOf(window)) {
    case Frame::Maximised:
        platform::maximiseOnScreen(window);
        window->show();
        break;
    case Frame::FixedCentredScreen:
        centre(window, nullptr);
        window->show();
        break;
    case Frame::FixedCentredOwner:
        centre(window, window->parentWidget());
        window->show();
        break;
    }
    window->raise();
    window->activateWindow();
}

// A null target shows nothing and hides nothing; the current window is hidden only when it is a
// different one.
bool NavigazioneFinestre(QWidget* current, QWidget* target)
{
    if (!target)
        return false;
    showWindow(target);
    if (current && current != target)
        current->hide();
    return true;
}

bool NavigazioneFinestre(QWidget* current, const QString& target)
{
    return NavigazioneFinestre(current, window(target));
}

// The menu's key is its trimmed lblMemory text. The first destination whose key matches is shown;
// with no match, nothing happens.
bool DestinazioneMenu(QWidget* menu, std::span<const MenuDestination> destinations)
{
    const QString key = ChiaveChiamante(menu);
    for (const MenuDestination& d : destinations)
        if (key == QLatin1String(d.key))
            return NavigazioneFinestre(menu, QLatin1String(d.window));
    return false;
}

LongLivedWindow::LongLivedWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

void LongLivedWindow::closeWindow()
{
    FormClose();
    hide();
}

// Only a maximised window lets the close go through, and it runs FormClose first.
void LongLivedWindow::closeEvent(QCloseEvent* event)
{
    if (frameOf(this) != Frame::Maximised) {
        // No title-bar buttons: only the window's own buttons close it.
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

FixedDialog::FixedDialog(QWidget* owner, Frame frame, QSize size) : QDialog(owner)
{
    setFrame(this, frame, size);
    setModal(true);
    // A long-list dialog runs maximised, however its host shows it.
    if (frame == Frame::Maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// While closing_ is set, a closeEvent that arrives during done() is passed on rather than ignored.
void FixedDialog::chiudi()
{
    closing_ = true;
    QDialog::done(QDialog::Rejected);
    closing_ = false;
}

// Only the change from hidden to shown maximises, so repeated setVisible(true) calls do not.
void FixedDialog::setVisible(bool visible)
{
    // A long-list dialog fills the screen however it is shown (the dialog
    // host runs it), also where no window manager maximises it.
    if (visible && !isVisible() && frameOf(this) == Frame::Maximised)
        platform::maximiseOnScreen(this);
    QDialog::setVisible(visible);
}

// QDialog routes Esc to reject(). A fixed dialog therefore ignores it, while a maximised one
// closes through chiudi().
void FixedDialog::reject()
{
    // Esc does nothing: the dialog closes only through its own buttons.
    if (frameOf(this) == Frame::Maximised)
        chiudi();
}

void FixedDialog::showEvent(QShowEvent* event)
{
    // Return follows each window's own rules, never a default button.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    switch (frameOf(this)) {
    case Frame::Maximised: break;
    case Frame::FixedCentredScreen: centre(this, nullptr); break;
    case Frame::FixedCentredOwner: centre(this, parentWidget()); break;
    }
    QDialog::showEvent(event);
}

// The close is taken only from chiudi() or for a maximised dialog; a fixed dialog ignores every
// other close request.
void FixedDialog::closeEvent(QCloseEvent* event)
{
    if (closing_ || frameOf(this) == Frame::Maximised) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
}

void runModal(QDialog& dialog) { platform::dialogHost().exec(dialog); }

QLabel* addHiddenLabel(QWidget* parent, const QString& name, const QString& designText)
{
    auto* label = new QLabel(designText, parent);
    label->setObjectName(name);
    label->setVisible(false);
    return label;
}

// The label's name and design text are both lblMemory; ChiaveChiamante and setChiaveChiamante read
// and write the caller key through it.
QLabel* addMemoryLabel(QWidget* parent)
{
    return addHiddenLabel(parent, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
}

// The first child with that name is taken, searching recursively. A missing child, or a type not
// listed here, gives an empty string.
QString controlText(const QWidget* window, const QString& name)
{
    if (!window)
        return {};
    QObject* child = window->findChild<QObject*>(name);
    if (auto* label = qobject_cast<QLabel*>(child))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(child))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(child))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(child))
        return memo->toPlainText();
    if (auto* text = qobject_cast<QTextEdit*>(child))
        return text->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(child))
        return button->text();
    return {};
}

bool setControlText(QWidget* window, const QString& name, const QString& text)
{
    if (!window)
        return false;
    QObject* child = window->findChild<QObject*>(name);
    if (auto* label = qobject_cast<QLabel*>(child)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
        // An editable combo takes the text as typed. A non-editable one can only select an item
        // with that text, which leaves it unchanged when no item matches.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(child)) {
        memo->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(child)) {
        rich->setPlainText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
        button->setText(text);
    } else {
        return false;
    }
    return true;
}

QString ChiaveChiamante(const QWidget* dialog)
{
    return core::platformTrim(controlText(dialog, QStringLiteral("lblMemory")));
}

void setChiaveChiamante(QWidget* dialog, const QString& key)
{
    setControlText(dialog, QStringLiteral("lblMemory"), key);
}

}  // namespace ui
