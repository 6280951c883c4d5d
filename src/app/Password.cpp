#include "app/Password.h"

#include "core/Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

TfrmPassword::TfrmPassword(QWidget* parent) : ui::LongLivedWindow(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Corvesta 2.0 - Accesso"));
    ui::setFrame(this, ui::Frame::FixedCentredScreen, QSize(434, 419));

    auto* layout = new QVBoxLayout(this);
    txtPassword_ = new QLineEdit(this);
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setEnabled(false);
    auto* cambia = new QPushButton(QStringLiteral("Cambia Password"), this);
    cambia->setObjectName(QStringLiteral("btnCambiaPassword"));
    auto* esci = new QPushButton(QStringLiteral("Esci"), this);
    esci->setObjectName(QStringLiteral("cmdEsci"));
    layout->addWidget(txtPassword_);
    layout->addWidget(cmdOK_);
    layout->addWidget(cambia);
    layout->addWidget(esci);
    ui::addMemoryLabel(this);

    connect(txtPassword_, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdOK_->setEnabled(!core::platformTrim(text).isEmpty()); });
    connect(cmdOK_, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cambia, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    connect(esci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    ui::LongLivedWindow::showEvent(event);
    txtPassword_->setFocus();
}

void TfrmPassword::cmdOKClick()
{
    ui::NavigazioneFinestre(this, QStringLiteral("frmAvvio"));
}

void TfrmPassword::btnCambiaPasswordClick()
{
    ui::NavigazioneFinestre(this, QStringLiteral("frmCambiaPassword"));
}

void TfrmPassword::cmdEsciClick()
{
    hide();
    QApplication::quit();
}

}  // namespace app
