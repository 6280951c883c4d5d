#pragma once
// The field conventions of the editors, searches and dialogs: highlight of the
// focused field, the Return chain, key filters, case and blank folding on key
// release and on exit, exit handlers, and the hint line.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

// Keys a field lets through. Return, Backspace, Delete, Left and Right always
// pass (and Tab, which moves the focus); "Digits" adds "0" to "9", "Amount"
// adds the decimal comma too; "None" swallows every typed character.
enum class Keys { All, Digits, Amount, None };

// Text changes applied after a key release or on exit.
enum class Fold {
    None,
    Upper,         // letters a-z to capitals
    UpperTrimmed,  // capitals of the trimmed text
    Trimmed,       // the trimmed text
};

// Applies a fold to a text.
QString applyFold(Fold fold, const QString& text);

// The line edit that takes the keys of a control (the control itself, or the
// edit of an editable combo); nullptr for other controls.
QLineEdit* editOf(QWidget* control);

// Sets a field's capacity and character rule: typing and pasting can never make
// its text longer (a paste is cut to fit) nor bring in characters the rule
// refuses; text set by the program is left alone.
void setCapacity(QWidget* control, int capacity, Keys keys = Keys::All);
int capacityOf(const QWidget* control);

// The name a message gives a field: the caption set with setCaption, else the
// text of its caption label ("tit" + the name without its prefix) without the
// closing colon, else the name without its prefix.
void setCaption(QWidget* control, const QString& caption);
QString fieldCaption(const QWidget* window, const QString& control);

// The rule of a number field's exit: the text the field shows once it is left,
// or nothing when its text is not a number (the core field exits).
using NumberRule = std::function<std::optional<QString>(const QString& text)>;
// The amount exit, an empty text giving `emptyResult` ("0,00" or "").
NumberRule amountRule(const QString& emptyResult);
// The exit of quantities, discounts and percentages.
NumberRule quantityRule();
// The exit of a field of whole numbers.
NumberRule wholeNumberRule();

// What a command does with the field being typed in when it is pressed.
enum class CommandUse {
    // It uses what the screen shows (save, duplicate, compute, print, preview,
    // PDF, e-mail, attachments, and the buttons of dialogs): the field's exit
    // runs first, as leaving it would, and a refused text stops the command.
    ScreenValues,
    // It leaves or clears the screen, browses, or opens another window (new,
    // the arrows, find, lists, exports, menus, help, exit, pickers, checkers):
    // it goes on, and the field keeps its text as typed. A field that the
    // command itself moves the focus away from is not held by its number rule.
    GoesOn,
};
// A command's use, by its name: the commands that go on are one table
// (FieldConventions.cpp); every other button uses the screen's values, so a
// new command is safe until it is listed there.
CommandUse commandUse(const QAbstractButton* button);

// True while a field's own rule rewrites the text the user put in it (the fold
// on key release or on exit, the number rule): the text stays the user's.
bool rewritingTypedText();

class FieldConventions : public QObject {
    Q_OBJECT
public:
    explicit FieldConventions(QWidget* window);

    // `EvidenziaCampo`: a hidden rectangle "eff" + the field's name without its
    // prefix (effCliente for txtCliente), shown while the field has the focus.
    void highlight(const QStringList& controls);
    // A highlight rectangle of another name (effCampo01 for a criterion).
    void highlight(const QString& control, const QString& frameName);
    // `CatenaInvio`: Return moves the focus to the next field of the chain; the
    // last field leads back to the first when `ring` is set.
    void returnChain(const QStringList& chain, bool ring = true);
    void keys(const QString& control, Keys keys);
    void foldOnRelease(const QString& control, Fold fold);
    void foldOnExit(const QString& control, Fold fold);
    // Runs after the field is left (after the highlight is hidden, the exit fold
    // and the number rule).
    void onExit(const QString& control, std::function<void()> handler);
    // A number field: leaving it puts in place the text `rule` gives. A text
    // that is not a number is refused: the field keeps it and the focus, a
    // warning names the field (fieldCaption) and the exit handlers do not run.
    void numberExit(const QString& control, NumberRule rule);

    // Runs the exit of the field that has the focus in `by`'s window as leaving
    // it would (exit fold, number rule, exit handlers), the focus staying where
    // it is; false when the field refused its text. Every button that uses the
    // screen's values (CommandUse) runs it before its command (one that takes no
    // focus would otherwise act on a field whose exit never ran); a refused
    // field stops the command.
    static bool leaveFocusedField(QWidget* by);
    // Whether `control` is a number field whose text its rule refuses.
    static bool refuses(QWidget* control);
    // Runs after every key release in the field.
    void onKeyRelease(const QString& control, std::function<void()> handler);
    // Runs when Return is pressed in the field, in place of the chain.
    void onReturn(const QString& control, std::function<void()> handler);
    // Runs for every key the field lets through (after the key filter).
    void onKeyPress(const QString& control, std::function<void(int key)> handler);
    // Runs first for every key pressed in the field, before the Return chain and
    // the key filter: also for Return and for keys the filter then swallows.
    void onAnyKey(const QString& control, std::function<void(int key)> handler);

    // `SuggerimentoStato`: hovering a control writes its hint into `panInfo`;
    // hovering a background widget empties it; other controls leave it alone.
    void hintLine(QLabel* panInfo);
    void hint(const QString& control, const QString& text);
    void hintBackground(QWidget* background);

    QWidget* control(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QPointer<QWidget> control;
        QPointer<QFrame> highlight;
        Keys keys = Keys::All;
        Fold foldRelease = Fold::None;
        Fold foldExit = Fold::None;
        NumberRule numberRule;
        QPointer<QWidget> next;
        std::vector<std::function<void()>> exitHandlers;
        std::vector<std::function<void()>> releaseHandlers;
        std::function<void()> returnHandler;
        std::vector<std::function<void(int)>> pressHandlers;
        std::vector<std::function<void(int)>> anyKeyHandlers;
    };
    Field& field(const QString& name);
    Field* fieldFor(QObject* watched);
    void watch(QWidget* control);
    void placeHighlight(Field& f);
    bool keyPress(Field& f, QKeyEvent* event);
    // The exit of a field without the highlight; false when it refused its text.
    // A field that is not `held` keeps a refused text without a word and lets
    // the focus go.
    bool runExit(Field& f, bool held = true);
    void refuse(Field& f, const QString& text);

    QWidget* window_;
    QHash<QString, Field> fields_;
    QHash<QObject*, QString> watched_;
    QPointer<QLabel> panInfo_;
    QHash<QObject*, QString> hints_;
};

}  // namespace ui
