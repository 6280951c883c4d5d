#include "app/Avvio.h"

#include "core/Format.h"

#include <QApplication>

namespace app {

TfrmAvvio::TfrmAvvio(QWidget* parent) : ui::LongLivedWindow(parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Corvesta 2.0"));
    ui::setFrame(this, ui::Frame::Maximised);
    core::applyProgramFormat();
}

void TfrmAvvio::apri(const QString& variable) { ui::NavigazioneFinestre(this, variable); }

void TfrmAvvio::imgEsciClick()
{
    hide();
    QApplication::quit();
}

void TfrmAvvio::FormClose() { QApplication::quit(); }

}  // namespace app
