#include "ui/FieldConventions.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "ui/Builders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSet>

#include <limits>

namespace ui {

namespace {

constexpr const char* kCapacityProperty = "corvestaCapacity";
constexpr const char* kKeysProperty = "corvestaKeys";
constexpr const char* kCaptionProperty = "corvestaCaption";

// Set while the focus is put back into a field that refused its text: the
// field the focus was on its way to is left without its exit (it was never
// really entered), so two refusing fields cannot hand the focus to and fro.
bool refusing = false;
// The button whose press moved the focus out of a field that then refused its
// text: that press is not a click.
QPointer<QWidget> refusedPress;

QString notANumber(const QString& caption, const QString& text)
{
    return QStringLiteral(
               "Attenzione: il valore \"%2\" indicato nel campo \"%1\" non è un numero.\n\r\n\r"
               "Correggere il valore oppure cancellarlo.")
        .arg(caption, core::platformTrim(text));
}

// The command pressed that goes on past the field being typed in, from its
// press until its click has run (or until the next key or press, when the
// release missed it): a field the command moves the focus away from meanwhile
// is not held by its number rule.
QPointer<QAbstractButton> goingOn;
QMetaObject::Connection goingOnEnd;

void endGoingOn()
{
    QObject::disconnect(goingOnEnd);
    goingOn = nullptr;
}

void beginGoingOn(QAbstractButton* button)
{
    endGoingOn();
    goingOn = button;
    // Connected after the command's own handlers, so it runs once they are done.
    goingOnEnd = QObject::connect(
        button, &QAbstractButton::clicked, qApp, [] { endGoingOn(); }, Qt::SingleShotConnection);
}

// Set while a field's own rule rewrites the text in it.
bool rewriting = false;

// The commands that go on past the field being typed in (CommandUse::GoesOn):
// they leave or clear the screen, browse, or open another window.
bool goesOnByName(const QString& name)
{
    static const QSet<QString> names = {
        // new, the arrows, closing and cancelling, help
        QStringLiteral("cmdNuovo"), QStringLiteral("cmdPrimo"), QStringLiteral("cmdIndietro"),
        QStringLiteral("cmdAvanti"), QStringLiteral("cmdUltimo"), QStringLiteral("cmdEsci"), QStringLiteral("btnEsci"),
        QStringLiteral("imgEsci"), QStringLiteral("btnChiudi"), QStringLiteral("btnClose"),
        QStringLiteral("btnAnnulla"), QStringLiteral("cmdGuida"), QStringLiteral("imgGuida"),
        // searches, imports, lists, summaries and exports of the archive
        QStringLiteral("cmdTrova"), QStringLiteral("cmdImporta"), QStringLiteral("cmdSospese"),
        QStringLiteral("cmdSospeso"), QStringLiteral("cmdDaSaldare"), QStringLiteral("cmdDisponibili"),
        QStringLiteral("cmdRicontatta"), QStringLiteral("cmdListino"), QStringLiteral("cmdDaConfermare"),
        QStringLiteral("cmdDaEffettuare"), QStringLiteral("cmdEffettuate"), QStringLiteral("cmdRiepGiornaliero"),
        QStringLiteral("cmdRiepMensile"), QStringLiteral("cmdRiepTrimestrale"), QStringLiteral("cmdRiepAnnuale"),
        QStringLiteral("cmdEsporta"),
        // the windows of the settings, the logo and a document's vehicle or transport
        QStringLiteral("cmdNumerazione"), QStringLiteral("btnLogo"), QStringLiteral("cmdDatiComputer"),
        QStringLiteral("cmdAntVeicolo"), QStringLiteral("cmdDatiTrasporto"),
        // clearing the firm, the checkers
        QStringLiteral("btnCancDitta"), QStringLiteral("btnCodFisc"), QStringLiteral("btnCodFiscDitta"),
        QStringLiteral("btnCodFiscCliente"), QStringLiteral("btnIvaDitta"), QStringLiteral("btnIvaCliente"),
        QStringLiteral("btnPartitaIva"), QStringLiteral("btnCarta"), QStringLiteral("btnIban")};
    if (names.contains(name))
        return true;
    // The pickers and today's date or time beside a field ("imp" and a
    // capital), and the page arrows of the document rows.
    if (name.size() > 3 && name.startsWith(QLatin1String("imp")) && name[3].isUpper())
        return true;
    return name.startsWith(QLatin1String("imgAvanti_")) || name.startsWith(QLatin1String("imgIndietro_"));
}

// Consulted by every button before a mouse press can make it click: a command
// that uses the screen's values first leaves the field with the focus (see
// FieldConventions::leaveFocusedField); one that goes on does not.
class CommandGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress) {
            endGoingOn();
            return false;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        if (!watched->isWidgetType())
            return false;
        if (refusedPress == watched) {
            refusedPress = nullptr;
            return true;
        }
        refusedPress = nullptr;
        endGoingOn();
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (commandUse(button) == CommandUse::GoesOn) {
            beginGoingOn(button);
            return false;
        }
        return !FieldConventions::leaveFocusedField(button);
    }
};

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Whether a field with the given key rule takes the character.
bool takes(Keys keys, QChar c)
{
    switch (keys) {
    case Keys::All: return true;
    case Keys::Digits: return c >= u'0' && c <= u'9';
    case Keys::Amount: return (c >= u'0' && c <= u'9') || c == u',';
    case Keys::None: return false;
    }
    return false;
}

// Keeps typed and pasted text within the field's capacity and character rule;
// text set by the program is left alone.
class CapacityGuard : public QObject {
public:
    static constexpr const char* kName = "corvestaCapacityGuard";
    explicit CapacityGuard(QLineEdit* edit) : QObject(edit), edit_(edit)
    {
        setObjectName(QLatin1String(kName));
        edit->installEventFilter(this);
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
        const QString text = key->text();
        if (text.isEmpty() || !text[0].isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false;
        return room() < text.size();
    }

private:
    int capacity() const { return edit_->property(kCapacityProperty).toInt(); }
    Keys keys() const { return static_cast<Keys>(edit_->property(kKeysProperty).toInt()); }
    qsizetype room() const
    {
        if (capacity() <= 0)
            return std::numeric_limits<qsizetype>::max();
        return capacity() - (edit_->text().size() - edit_->selectedText().size());
    }
    void paste()
    {
        QString text;
        for (QChar c : QGuiApplication::clipboard()->text())
            if (c.isPrint() && takes(keys(), c))
                text += c;
        const qsizetype room = std::max<qsizetype>(0, this->room());
        if (text.size() > room)
            text.truncate(room);
        if (!text.isEmpty())
            edit_->insert(text);
    }
    QLineEdit* edit_;
};

QString withoutPrefix(const QString& name)
{
    qsizetype i = 0;
    while (i < name.size() && name[i].isLower())
        ++i;
    return name.mid(i);
}

bool alwaysPasses(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
    }
}

// Replaces an edit's text keeping the cursor and the selection where they were
// (an inline completion stays selected, so the next key replaces it).
void replaceText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectedText().size();
    edit->setText(text);
    if (selectionStart >= 0 && selectionStart + selectionLength <= text.size())
        edit->setSelection(selectionStart, selectionLength);
    else
        edit->setCursorPosition(std::min<int>(cursor, text.size()));
}

// Rewrites a field's text by the field's own rule (the text stays the user's).
void rewrite(QLineEdit* edit, const QString& text)
{
    const QScopedValueRollback<bool> guard(rewriting, true);
    replaceText(edit, text);
}

}  // namespace

CommandUse commandUse(const QAbstractButton* button)
{
    return goesOnByName(button->objectName()) ? CommandUse::GoesOn : CommandUse::ScreenValues;
}

bool rewritingTypedText() { return rewriting; }

QString applyFold(Fold fold, const QString& text)
{
    switch (fold) {
    case Fold::None: return text;
    case Fold::Upper: return core::upperAZ(text);
    case Fold::UpperTrimmed: return core::upperAZ(core::platformTrim(text));
    case Fold::Trimmed: return core::platformTrim(text);
    }
    return text;
}

QLineEdit* editOf(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return nullptr;
}

void setCapacity(QWidget* control, int capacity, Keys keys)
{
    QLineEdit* edit = editOf(control);
    for (QObject* o : {static_cast<QObject*>(control), static_cast<QObject*>(edit)}) {
        if (!o)
            continue;
        o->setProperty(kCapacityProperty, capacity);
        o->setProperty(kKeysProperty, static_cast<int>(keys));
    }
    if (edit && !edit->findChild<QObject*>(QLatin1String(CapacityGuard::kName), Qt::FindDirectChildrenOnly)) {
        auto* guard = new CapacityGuard(edit);
        // A combo keeps the focus and hands the keys straight to its edit,
        // past the edit's filters: the guard watches the combo too.
        if (control != edit)
            control->installEventFilter(guard);
    }
}

int capacityOf(const QWidget* control)
{
    const QVariant v = control->property(kCapacityProperty);
    return v.isValid() ? v.toInt() : 0;
}

NumberRule amountRule(const QString& emptyResult)
{
    return [emptyResult](const QString& text) { return core::amountExit(text, emptyResult); };
}

NumberRule quantityRule() { return core::quantityExit; }

NumberRule wholeNumberRule() { return core::wholeNumberExit; }

void setCaption(QWidget* control, const QString& caption) { control->setProperty(kCaptionProperty, caption); }

QString fieldCaption(const QWidget* window, const QString& control)
{
    if (const auto* c = window->findChild<QWidget*>(control)) {
        const QVariant caption = c->property(kCaptionProperty);
        if (caption.isValid())
            return caption.toString();
    }
    if (const auto* label = window->findChild<QLabel*>(captionName(control))) {
        QString text = core::platformTrim(label->text());
        while (text.endsWith(u':'))
            text = core::platformTrim(text.chopped(1));
        if (!text.isEmpty())
            return text;
    }
    return withoutPrefix(control);
}

FieldConventions::FieldConventions(QWidget* window) : QObject(window), window_(window)
{
    static const bool guarded = [] {
        qApp->installEventFilter(new CommandGuard(qApp));
        return true;
    }();
    Q_UNUSED(guarded);
}

bool FieldConventions::leaveFocusedField(QWidget* by)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == by || !by || focused->window() != by->window() || refusing)
        return true;
    for (FieldConventions* conventions : focused->window()->findChildren<FieldConventions*>()) {
        if (Field* f = conventions->fieldFor(focused))
            return conventions->runExit(*f);
    }
    return true;
}

bool FieldConventions::refuses(QWidget* control)
{
    if (!control)
        return false;
    for (FieldConventions* conventions : control->window()->findChildren<FieldConventions*>()) {
        Field* f = conventions->fieldFor(control);
        QLineEdit* edit = f ? editOf(f->control) : nullptr;
        if (edit && f->numberRule)
            return !f->numberRule(edit->text());
    }
    return false;
}

bool FieldConventions::runExit(Field& f, bool held)
{
    QLineEdit* edit = editOf(f.control);
    if (edit && f.foldExit != Fold::None)
        rewrite(edit, applyFold(f.foldExit, edit->text()));
    if (edit && f.numberRule) {
        const std::optional<QString> shown = f.numberRule(edit->text());
        if (shown && edit->text() != *shown) {
            const QScopedValueRollback<bool> guard(rewriting, true);
            edit->setText(*shown);
        }
        // A field that is going out of sight, or that a command which goes on
        // takes the focus from, is not held: its text stays as it is.
        if (!shown && held && f.control->isVisible()) {
            refuse(f, edit->text());
            return false;
        }
    }
    const auto handlers = f.exitHandlers;
    for (const auto& handler : handlers)
        handler();
    return true;
}

void FieldConventions::refuse(Field& f, const QString& text)
{
    const QScopedValueRollback<bool> guard(refusing, true);
    QWidget* taker = QApplication::focusWidget();
    if (taker && taker != f.control && qobject_cast<QAbstractButton*>(taker))
        refusedPress = taker;
    if (!f.control->hasFocus())
        f.control->setFocus(Qt::OtherFocusReason);
    platform::warning(window_, notANumber(fieldCaption(window_, f.control->objectName()), text));
}

QWidget* FieldConventions::control(const QString& name) const { return window_->findChild<QWidget*>(name); }

FieldConventions::Field& FieldConventions::field(const QString& name)
{
    auto it = fields_.find(name);
    if (it != fields_.end())
        return *it;
    Field& f = fields_[name];
    f.control = control(name);
    Q_ASSERT_X(f.control, "FieldConventions", qPrintable(QStringLiteral("no control ") + name));
    if (f.control)
        watch(f.control);
    return f;
}

void FieldConventions::watch(QWidget* control)
{
    const QString name = control->objectName();
    control->installEventFilter(this);
    watched_.insert(control, name);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = combo->lineEdit()) {
            edit->installEventFilter(this);
            watched_.insert(edit, name);
        }
    }
}

FieldConventions::Field* FieldConventions::fieldFor(QObject* watched)
{
    auto it = watched_.find(watched);
    if (it == watched_.end())
        return nullptr;
    auto f = fields_.find(*it);
    return f == fields_.end() ? nullptr : &*f;
}

void FieldConventions::placeHighlight(Field& f)
{
    if (!f.highlight || !f.control)
        return;
    f.highlight->setGeometry(f.control->geometry().adjusted(-2, -2, 2, 2));
    f.highlight->lower();
}

void FieldConventions::highlight(const QStringList& controls)
{
    for (const QString& name : controls)
        highlight(name, QStringLiteral("eff") + withoutPrefix(name));
}

void FieldConventions::highlight(const QString& name, const QString& frameName)
{
    Field& f = field(name);
    if (!f.control || f.highlight)
        return;
    auto* frame = new QFrame(f.control->parentWidget());
    frame->setObjectName(frameName);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QStringLiteral("background-color: #f0a030; border-radius: 3px;"));
    frame->setVisible(false);
    f.highlight = frame;
    placeHighlight(f);
}

void FieldConventions::returnChain(const QStringList& chain, bool ring)
{
    for (qsizetype i = 0; i < chain.size(); ++i) {
        Field& f = field(chain[i]);
        if (i + 1 < chain.size())
            f.next = control(chain[i + 1]);
        else if (ring && !chain.isEmpty())
            f.next = control(chain.first());
    }
}

void FieldConventions::keys(const QString& name, Keys keys)
{
    Field& f = field(name);
    f.keys = keys;
    if (f.control)
        setCapacity(f.control, capacityOf(f.control), keys);
}

void FieldConventions::foldOnRelease(const QString& name, Fold fold) { field(name).foldRelease = fold; }
void FieldConventions::foldOnExit(const QString& name, Fold fold) { field(name).foldExit = fold; }

void FieldConventions::onExit(const QString& name, std::function<void()> handler)
{
    field(name).exitHandlers.push_back(std::move(handler));
}

void FieldConventions::numberExit(const QString& name, NumberRule rule) { field(name).numberRule = std::move(rule); }

void FieldConventions::onKeyRelease(const QString& name, std::function<void()> handler)
{
    field(name).releaseHandlers.push_back(std::move(handler));
}

void FieldConventions::onReturn(const QString& name, std::function<void()> handler)
{
    field(name).returnHandler = std::move(handler);
}

void FieldConventions::onKeyPress(const QString& name, std::function<void(int)> handler)
{
    field(name).pressHandlers.push_back(std::move(handler));
}

void FieldConventions::onAnyKey(const QString& name, std::function<void(int)> handler)
{
    field(name).anyKeyHandlers.push_back(std::move(handler));
}

void FieldConventions::hintLine(QLabel* panInfo) { panInfo_ = panInfo; }

void FieldConventions::hint(const QString& name, const QString& text)
{
    QWidget* c = control(name);
    Q_ASSERT_X(c, "FieldConventions::hint", qPrintable(name));
    if (!c)
        return;
    c->installEventFilter(this);
    c->setAttribute(Qt::WA_Hover);
    hints_.insert(c, text);
}

void FieldConventions::hintBackground(QWidget* background)
{
    background->installEventFilter(this);
    background->setMouseTracking(true);
    hints_.insert(background, QString());
}

bool FieldConventions::keyPress(Field& f, QKeyEvent* event)
{
    const int key = event->key();
    for (auto& handler : f.anyKeyHandlers)
        handler(key);
    if (isReturn(key)) {
        if (f.returnHandler) {
            f.returnHandler();
            return true;
        }
        if (f.next)
            f.next->setFocus(Qt::TabFocusReason);
        return false;
    }
    if (f.keys != Keys::All && !alwaysPasses(key)) {
        const QString text = event->text();
        const bool allowed = text.size() == 1 && !(event->modifiers() & Qt::ControlModifier) && takes(f.keys, text[0]);
        if (!allowed)
            return true;  // swallowed: nothing is typed
    }
    for (auto& handler : f.pressHandlers)
        handler(key);
    return false;
}

bool FieldConventions::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Enter || type == QEvent::HoverEnter || type == QEvent::MouseMove) && panInfo_) {
        auto hint = hints_.find(watched);
        if (hint != hints_.end()) {
            if (type != QEvent::MouseMove || hint->isEmpty())
                panInfo_->setText(*hint);
        }
    }

    Field* f = fieldFor(watched);
    if (!f || !f->control)
        return QObject::eventFilter(watched, event);

    switch (type) {
    case QEvent::KeyPress: return keyPress(*f, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        if (QLineEdit* edit = editOf(f->control); edit && f->foldRelease != Fold::None)
            rewrite(edit, applyFold(f->foldRelease, edit->text()));
        const auto handlers = f->releaseHandlers;
        for (const auto& handler : handlers)
            handler();
        break;
    }
    case QEvent::FocusIn:
        if (f->highlight) {
            placeHighlight(*f);
            f->highlight->setVisible(true);
        }
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A drop-down opening or another window taking the focus is no exit.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        // The edit of a combo hands the focus to its combo: not an exit either.
        if (watched != f->control && f->control->hasFocus())
            break;
        if (f->highlight)
            f->highlight->setVisible(false);
        if (refusing)
            break;
        // A refused text keeps the field: the field is not told it was left.
        if (!runExit(*f, /*held=*/!goingOn))
            return true;
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == f->control)
            placeHighlight(*f);
        break;
    case QEvent::Hide:
        // A window closed (or a panel hidden) while the field has the focus
        // gets no focus-out; its highlight must not come back with it.
        if (watched == f->control && f->highlight)
            f->highlight->setVisible(false);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
