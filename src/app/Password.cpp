/*
 * Builds the access window and keeps OK enabled only while the password field holds non-blank
 * text. OK checks the typed text against the password store. When it is accepted, the field is
 * cleared and navigation goes to frmAvvio. When it is refused, a warning is shown and the field is
 * cleared. When the store is unreadable, a plain message is shown and the text is left in place.
 * Cambia Password navigates to frmCambiaPassword and Esci hides the window and quits the
 * application. reset returns the window to its empty state when it comes back.
 */
#include "app/Password.h"

#include "app/Product.h"
#include "app/ShellWidgets.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "storage/PasswordStore.h"
#include "ui/FieldConventions.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

TfrmPassword::TfrmPassword(QWidget* parent) : ui::LongLivedWindow(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    // The title is the product name between a leading blank and " - Accesso".
    setWindowTitle(QStringLiteral(" ") + kProductName + QStringLiteral(" - Accesso"));
    ui::setFrame(this, ui::Frame::FixedCentredScreen, QSize(434, 419));

    QVBoxLayout* layout =
        bandedBody(this, kProductName, QStringLiteral("imgPadlock"), ui::Picture::Lock, QMargins(26, 18, 26, 18));
    QWidget* body = layout->parentWidget();

    const TextStyle crimson{QStringLiteral("Verdana"), 9, false, kCrimson};
    layout->addWidget(
        textLine(body, QStringLiteral("lblRigo01"), QStringLiteral("E' possibile proteggere l'accesso al programma")));
    layout->addWidget(
        textLine(body, QStringLiteral("lblRigo02"), QStringLiteral("con una password di propria scelta.")));
    layout->addSpacing(10);
    layout->addWidget(textLine(body, QStringLiteral("lblRigo03"),
                               QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), crimson));
    // The initial password is spelt out in the window text for the first access.
    layout->addWidget(textLine(body, QStringLiteral("lblRigo04"),
                               QStringLiteral("digitare la password \"") + kInitialPassword +
                                   QStringLiteral("\" senza le virgolette."),
                               crimson));
    layout->addStretch(1);
    layout->addWidget(
        textLine(body, QStringLiteral("lblRigo05"), QStringLiteral("Immettere la password e premere OK.")));
    layout->addSpacing(6);

    auto* frame = new QFrame(body);
    frame->setObjectName(QStringLiteral("shpPassword"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(14, 12, 14, 12);
    txtPassword_ = shellEdit(frame, QStringLiteral("txtPassword"), QStringLiteral("Verdana"), true);
    frameLayout->addWidget(txtPassword_);
    layout->addWidget(frame);
    layout->addStretch(2);

    auto* buttons = new QHBoxLayout;
    cmdOK_ = shellButton(body, QStringLiteral("cmdOK"), QStringLiteral("OK"), 90);
    // The field starts empty, so OK starts disabled; txtPasswordChange keeps the two in step from
    // then on.
    cmdOK_->setEnabled(false);
    auto* btnCambiaPassword =
        shellButton(body, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"), 140);
    auto* cmdEsci = shellButton(body, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), 90);
    buttons->addWidget(cmdOK_);
    buttons->addStretch(1);
    buttons->addWidget(btnCambiaPassword);
    buttons->addStretch(1);
    buttons->addWidget(cmdEsci);
    layout->addLayout(buttons);
    ui::addMemoryLabel(body);

    auto* conventions = new ui::FieldConventions(this);
    conventions->highlight({QStringLiteral("txtPassword")});
    // Key release and textChanged both call txtPasswordChange. Running it twice changes nothing,
    // since it recomputes the state from the current text.
    conventions->onKeyRelease(QStringLiteral("txtPassword"), [this] { txtPasswordChange(); });
    conventions->onReturn(QStringLiteral("txtPassword"), [this] {
        // Return acts as OK only while OK is enabled, so a blank field does nothing.
        if (cmdOK_->isEnabled())
            cmdOKClick();
    });
    connect(txtPassword_, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    ui::LongLivedWindow::showEvent(event);
    // The field takes the focus every time the window is shown.
    txtPassword_->setFocus();
}

void TfrmPassword::txtPasswordChange() { cmdOK_->setEnabled(!core::isBlank(txtPassword_->text())); }

void TfrmPassword::cmdOKClick()
{
    // This repeats the button's rule for callers that reach this method directly with a blank
    // field.
    if (core::isBlank(txtPassword_->text()))
        return;
    switch (storage::checkPassword(txtPassword_->text())) {
    case storage::PasswordCheck::Accepted:
        // The field is cleared before navigating, so the accepted password is not left in it when
        // the window returns.
        txtPassword_->clear();
        ui::NavigazioneFinestre(this, QStringLiteral("frmAvvio"));
        break;
    case storage::PasswordCheck::Refused:
        platform::warning(this, QStringLiteral("Attenzione: password errata."));
        txtPassword_->clear();
        txtPassword_->setFocus();
        break;
    // For an unreadable store the text is not cleared and the focus is not moved.
    case storage::PasswordCheck::StoreUnreadable:
        platform::plain(this, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                             "lettura della password. Si consiglia di reinstallare il software."));
        break;
    }
}

void TfrmPassword::btnCambiaPasswordClick() { ui::NavigazioneFinestre(this, QStringLiteral("frmCambiaPassword")); }

void TfrmPassword::cmdEsciClick()
{
    // The window is hidden first so it disappears at once, before the event loop ends.
    hide();
    QApplication::quit();
}

void TfrmPassword::reset()
{
    txtPassword_->clear();
    // lblMemory is the scratch label added by addMemoryLabel; it is emptied so no earlier value
    // stays in it.
    ui::setControlText(this, QStringLiteral("lblMemory"), QString());
    txtPassword_->setFocus();
}

}  // namespace app
