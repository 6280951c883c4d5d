/*
 * Fills the shared ProductWindow layout with the presentation window's title, size, description
 * and link. It opens the product's web address when the link's text or picture is clicked.
 */
#include "app/Splash.h"

#include "app/Product.h"
#include "platform/OpenTarget.h"

namespace app {

TfrmSplash::TfrmSplash(QWidget* owner)
    : ProductWindow(owner, {QStringLiteral("frmSplash"), QStringLiteral(" Presentazione di ") + kProductName,
                            QSize(661, 467), ui::Frame::FixedCentredOwner, QSize(360, 224),
                            QStringLiteral("Il software completo per la gestione dell'autonoleggio<br>"
                                           "con e senza conducente.<br><br>"
                                           "Novità, aggiornamenti e guide sul sito del prodotto:"),
                            kWebAddress, QStringLiteral("imgWeb"), ui::Picture::Web})
{}

// kWebAddress is also the link's visible text, so the page opened is the one shown.
void TfrmSplash::lnkWebClick() { platform::openLink(QUrl(kWebAddress), this); }

}  // namespace app
