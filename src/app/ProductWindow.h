#pragma once
// The layout the two product-information windows share: the product picture, a
// few lines about the product, a link (text and picture bound to the same
// handlers) and "Chiudi".
#include "app/Pictures.h"
#include "ui/Windows.h"

namespace app {

struct ProductWindowLayout {
    QString objectName;
    QString title;
    QSize size;
    ui::Frame frame;
    QSize logoSize;
    QString description;  // the lines under the picture
    QString linkText;     // lnkWeb
    QString pictureName;  // the link's picture
    ui::Picture picture;
};

class ProductWindow : public ui::FixedDialog {
    Q_OBJECT
public:
    void btnChiudiClick();
    // Opens the link (the text and the picture run it).
    virtual void lnkWebClick() = 0;

protected:
    ProductWindow(QWidget* owner, const ProductWindowLayout& layout);
};

}  // namespace app
