/*
 * Builds the product information window on ProductWindow: name, title, size, centred frame,
 * picture size, an HTML text with the product name in bold, the support address and a mail
 * picture, which the link turns into a message to support.
 */
#include "app/Info.h"

#include "app/Product.h"

namespace app {

TfrmInfo::TfrmInfo(QWidget* owner)
    : ProductWindow(owner, {QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su ") + kProductName,
                            QSize(473, 579), ui::Frame::FixedCentredScreen, QSize(320, 200),
                            QStringLiteral("<b>") + kProductName +
                                QStringLiteral("</b><br>Gestione dell'autonoleggio con e senza conducente"
                                               "<br><br>Per informazioni, suggerimenti e assistenza<br>"
                                               "scrivere all'indirizzo di posta elettronica:"),
                            kSupportAddress, QStringLiteral("imgEmail"), ui::Picture::Mail})
{}

// The message target comes from supportMailLink.
void TfrmInfo::lnkWebClick() { openMail(supportMailLink(), this); }

}  // namespace app
