/*
 * Builds the window that changes the store's password: three edits (old, new, confirmation) in a
 * grid, OK and Chiudi, and field conventions that highlight the fields and chain them on Return.
 * Each key release or text change reruns txtPasswordChange, which recomputes whether OK is
 * enabled. cmdOKClick checks that state again, then hands the three texts to
 * storage::changePassword and turns each result into a message and a choice of fields to clear.
 * Every showing starts from empty fields, and FormClose resets the access window frmPassword and
 * navigates back to it.
 */
#include "app/CambiaPassword.h"

#include "app/Password.h"
#include "app/ShellWidgets.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "storage/PasswordStore.h"
#include "ui/FieldConventions.h"
#include "ui/Messages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// One message for every store failure; the in-use case adds the cause and the store's path through
// ui::withCause.
const QString kChangeFailed = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : ui::LongLivedWindow(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    ui::setFrame(this, ui::Frame::FixedCentredScreen, QSize(434, 371));

    // bandedBody returns the body's layout, and its parent widget is the body that owns all the
    // controls below.
    QVBoxLayout* layout = bandedBody(this, QStringLiteral("Modifica Password"), QStringLiteral("imgChiavi"),
                                     ui::Picture::Key, QMargins(26, 18, 26, 18));
    QWidget* body = layout->parentWidget();
    layout->addWidget(
        textLine(body, QStringLiteral("lblRigo01"), QStringLiteral("Per cambiare la password, compilare i campi")));
    layout->addWidget(
        textLine(body, QStringLiteral("lblRigo02"), QStringLiteral("sottostanti e premere il pulsante OK.")));
    layout->addSpacing(14);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(12);
    const struct {
        const char* caption;
        const char* label;
        const char* edit;
    } rows[] = {
        {"Vecchia PW:", "lblRigo05", "txtPasswordOld"},
        {"Nuova PW:", "lblRigo06", "txtPasswordNew"},
        {"Conferma nuova PW:", "lblRigo07", "txtConferma"},
    };
    // Filled in the order of rows, so index 0 to 2 matches both the member assignments and the
    // names list used for the conventions.
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        fields->addWidget(textLine(body, QLatin1String(rows[i].label), QString::fromUtf8(rows[i].caption)), i, 0);
        edits[i] = shellEdit(body, QLatin1String(rows[i].edit), QStringLiteral("Verdana"), true);
        fields->addWidget(edits[i], i, 1);
    }
    txtPasswordOld_ = edits[0];
    txtPasswordNew_ = edits[1];
    txtConferma_ = edits[2];
    layout->addLayout(fields);
    layout->addStretch(1);

    cmdOK_ = shellButton(body, QStringLiteral("cmdOK"), QStringLiteral("OK"), 110);
    // Disabled at start, because all three fields begin empty.
    cmdOK_->setEnabled(false);
    auto* cmdEsci = shellButton(body, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), 110);
    layout->addLayout(buttonRow({cmdOK_, cmdEsci}, true));
    ui::addMemoryLabel(body);

    const QStringList names{QStringLiteral("txtPasswordOld"), QStringLiteral("txtPasswordNew"),
                            QStringLiteral("txtConferma")};
    auto* conventions = new ui::FieldConventions(this);
    conventions->highlight(names);
    conventions->returnChain(names, true);
    // Key release and textChanged both trigger the check; it recomputes the state from the three
    // texts each time, so running it twice gives the same result.
    for (int i = 0; i < 3; ++i) {
        conventions->onKeyRelease(names[i], [this] { txtPasswordChange(); });
        connect(edits[i], &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordChange);
    }
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

// The window is long-lived and reused, so each showing clears what was typed before; clearing
// emits textChanged, which disables OK again.
void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    ui::LongLivedWindow::showEvent(event);
    txtPasswordOld_->clear();
    txtPasswordNew_->clear();
    txtConferma_->clear();
    ui::setControlText(this, QStringLiteral("lblMemory"), QString());
    txtPasswordOld_->setFocus();
}

void TfrmCambiaPassword::txtPasswordChange()
{
    // OK needs all three fields non-blank, as judged by core::isBlank; for example, old and new
    // filled but the confirmation empty keeps OK disabled.
    cmdOK_->setEnabled(!core::isBlank(txtPasswordOld_->text()) && !core::isBlank(txtPasswordNew_->text()) &&
                       !core::isBlank(txtConferma_->text()));
}

void TfrmCambiaPassword::cmdOKClick()
{
    // Recomputes the state rather than trusting the button as it stands, then returns if any field
    // is blank.
    txtPasswordChange();
    if (!cmdOK_->isEnabled())
        return;
    switch (storage::changePassword(txtPasswordOld_->text(), txtPasswordNew_->text(), txtConferma_->text())) {
    case storage::PasswordChange::Changed:
        platform::plain(this, QStringLiteral("Modifica della password completata con successo."));
        closeWindow();
        break;
    case storage::PasswordChange::OldPasswordWrong:
        platform::plain(this, QStringLiteral("Attenzione: vecchia password errata."));
        // Only the old password is cleared and focused; the new password and its confirmation stay
        // typed.
        txtPasswordOld_->clear();
        txtPasswordOld_->setFocus();
        break;
    case storage::PasswordChange::NotConfirmed:
    // An empty new password gets the same message as a mismatched confirmation; both new fields
    // are cleared and focus returns to the first of them.
    case storage::PasswordChange::NewPasswordEmpty:
        platform::plain(this, QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                             "E' necessario reinserire entrambi i valori."));
        txtPasswordNew_->clear();
        txtConferma_->clear();
        txtPasswordNew_->setFocus();
        break;
    case storage::PasswordChange::StoreUnreadable:
    // No field is cleared, and the window stays open.
    case storage::PasswordChange::StoreUnwritable: platform::plain(this, kChangeFailed); break;
    case storage::PasswordChange::StoreInUse:
        platform::plain(this, ui::withCause(kChangeFailed, storage::FileStatus(storage::FileError::InUse),
                                            storage::passwordStorePath()));
        break;
    }
}

void TfrmCambiaPassword::cmdEsciClick() { closeWindow(); }

void TfrmCambiaPassword::FormClose()
{
    // If frmPassword is not registered, closing simply returns; otherwise the access window is
    // reset before it is shown.
    auto* access = ui::windowAs<TfrmPassword>(QStringLiteral("frmPassword"));
    if (!access)
        return;
    access->reset();
    ui::NavigazioneFinestre(this, access);
}

}  // namespace app
