/*
 * Builds a fixed dialog from a ProductWindowLayout, which supplies the frame, size, name, title,
 * logo size, description, picture and link text. The dialog shows the product picture, a centred,
 * wrapped description, a row with a picture button and a link text, and a Chiudi button. Pressing
 * the picture or the text recolours the text, and clicking either one runs lnkWebClick.
 */
#include "app/ProductWindow.h"

#include "app/ShellWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

ProductWindow::ProductWindow(QWidget* owner, const ProductWindowLayout& design)
    : ui::FixedDialog(owner, design.frame, design.size)
{
    setObjectName(design.objectName);
    setWindowTitle(design.title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(14);
    // The logo is drawn at design.logoSize and centred horizontally.
    layout->addWidget(pictureLabel(this, QStringLiteral("imgLogo"), productPicture(design.logoSize)), 0,
                      Qt::AlignHCenter);

    auto* description =
        textLine(this, QStringLiteral("lblDescrizione"), design.description, {QStringLiteral("Verdana"), 10});
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    layout->addWidget(description);
    // The stretches above and below the link row keep it midway between the description and the
    // button.
    layout->addStretch(1);

    auto* linkRow = new QHBoxLayout;
    linkRow->addStretch(1);
    // The picture is drawn in the link colour at 34x34, so it matches the text at rest.
    auto* picture = new ui::PictureButton(this, design.pictureName, design.picture, kLinkColour, QSize(34, 34));
    auto* lnkWeb = new LinkLabel(this, QStringLiteral("lnkWeb"), design.linkText);
    linkRow->addWidget(picture);
    linkRow->addWidget(lnkWeb);
    linkRow->addStretch(1);
    layout->addLayout(linkRow);
    layout->addStretch(1);

    auto* btnChiudi = shellButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 120);
    layout->addWidget(btnChiudi, 0, Qt::AlignHCenter);

    // Both controls go through one binding, so they always react the same way.
    bindLink(lnkWeb, picture, [this] { lnkWebClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, &ProductWindow::btnChiudiClick);
}

void ProductWindow::btnChiudiClick() { chiudi(); }

}  // namespace app
