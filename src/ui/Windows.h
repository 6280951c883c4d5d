#pragma once
// The window model: the registry of long-lived windows, switching between them,
// their frames, modal dialogs, caller keys and the hidden state labels.
#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

class QLabel;

namespace ui {

// ---- Long-lived windows -------------------------------------------------

// Registers the only instance of a long-lived window under its variable name
// ("frmClienti"). The registry does not own it.
void registerWindow(const QString& variable, QWidget* window);
// Registers a long-lived window that is built when it is first looked up:
// `build` makes it and registers it under the same name (registerWindow).
// Until then the variable is registered, but no window exists.
void registerWindowBuilder(const QString& variable, std::function<QWidget*()> build);
void unregisterWindow(const QString& variable);
// The window registered under `variable`, built now when it was not yet; nullptr
// when none is registered (or its build is under way: a window's own
// construction never finds itself).
QWidget* window(const QString& variable);
template <class T>
T* windowAs(const QString& variable)
{
    return qobject_cast<T*>(window(variable));
}
// Every registered variable, in registration order, built or not.
QStringList registeredWindows();
// Builds the first registered window that is not built yet; false when every
// registered window is built.
bool buildNextWindow();

// ---- Frames --------------------------------------------------------------

enum class Frame {
    Maximised,           // normal resizable frame with title-bar buttons, opened maximised
    FixedCentredScreen,  // fixed frame, no title-bar buttons, centred on the screen
    FixedCentredOwner,   // fixed frame, no title-bar buttons, centred on the owner
};

// Gives a window its frame; fixed frames take the client area `size`.
void setFrame(QWidget* window, Frame frame, QSize size = {});
Frame frameOf(const QWidget* window);
// Shows a window as its frame says (maximised, or centred).
void showWindow(QWidget* window);

// `NavigazioneFinestre`: shows the target window, then hides `current`.
// A target that is not registered (not built yet) leaves everything as it is.
bool NavigazioneFinestre(QWidget* current, const QString& target);
bool NavigazioneFinestre(QWidget* current, QWidget* target);

// `DestinazioneMenu`: the closing step of the menus that remember where to go
// in their hidden label lblMemory. The first destination whose key equals the
// trimmed label (exactly, case-sensitive) is shown and the menu hidden; false,
// with nothing shown, when no key matches or its window is not registered.
struct MenuDestination {
    const char* key;
    const char* window;
};
bool DestinazioneMenu(QWidget* menu, std::span<const MenuDestination> destinations);
inline bool DestinazioneMenu(QWidget* menu, std::initializer_list<MenuDestination> destinations)
{
    return DestinazioneMenu(menu, std::span<const MenuDestination>(destinations.begin(), destinations.size()));
}

// A long-lived top-level window. Fixed-frame ones ignore the window manager's
// close; the others report closing through closed handlers of their own.
class LongLivedWindow : public QWidget {
    Q_OBJECT
public:
    explicit LongLivedWindow(QWidget* parent = nullptr);
    // Closes the window as its own close button or command does: runs
    // FormClose(), then hides the window.
    void closeWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window's closing step (switching back to the main menu, ending the
    // program, writing its settings...). Runs before the window hides.
    virtual void FormClose() {}
};

// A dialog with a fixed frame and no title-bar buttons: Esc and the window
// manager's close do nothing, buttons are never "default" (Return follows the
// window's own rules), and it closes only through `chiudi()`.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* owner, Frame frame = Frame::FixedCentredScreen, QSize size = {});
    // Closes the dialog (its own buttons call this).
    void chiudi();
    void reject() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool closing_ = false;
};

// ---- Dialogs ---------------------------------------------------------------

// `DialogoModale`: creates a fresh dialog owned by `owner`, lets `prepare` write
// its caller key and pre-fills, runs it modally and frees it. Nothing is read back.
template <class Dialog, class Prepare>
void DialogoModale(QWidget* owner, Prepare&& prepare);
template <class Dialog>
void DialogoModale(QWidget* owner)
{
    DialogoModale<Dialog>(owner, [](Dialog&) {});
}

void runModal(QDialog& dialog);

template <class Dialog, class Prepare>
void DialogoModale(QWidget* owner, Prepare&& prepare)
{
    std::unique_ptr<Dialog> dialog(new Dialog(owner));
    std::forward<Prepare>(prepare)(*dialog);
    runModal(*dialog);
}

// Connects each button of `window` named in `handlers` to its handler; a name
// with no button is a programming error.
template <class Window>
void connectButtons(Window* window, std::initializer_list<std::pair<const char*, void (Window::*)()>> handlers)
{
    for (const auto& [name, handler] : handlers) {
        auto* button = window->template findChild<QAbstractButton*>(QLatin1String(name));
        Q_ASSERT_X(button, "connectButtons", name);
        if (button)
            QObject::connect(button, &QAbstractButton::clicked, window, handler);
    }
}

// ---- Caller key and hidden labels -------------------------------------------

// Adds a hidden label `name` with its design text to `parent`.
QLabel* addHiddenLabel(QWidget* parent, const QString& name, const QString& designText = {});
// Adds the hidden label `lblMemory` (design text "lblMemory").
QLabel* addMemoryLabel(QWidget* parent);

// The text of a window's label or edit named `name` (empty when absent).
QString controlText(const QWidget* window, const QString& name);
// Sets the text of a window's label, edit or editable combo named `name`;
// false when there is no such control.
bool setControlText(QWidget* window, const QString& name, const QString& text);

// `ChiaveChiamante`: the dialog's caller key, its `lblMemory` text without
// leading and trailing blanks. Keys are compared exactly (case-sensitive).
QString ChiaveChiamante(const QWidget* dialog);
void setChiaveChiamante(QWidget* dialog, const QString& key);

}  // namespace ui
