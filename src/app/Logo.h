#pragma once
// The firm's logo (`LogoDitta`): the picture "Logo.bmp" in the program folder,
// printed on quotes, invoices, delivery notes, credit notes and short contracts,
// and the dialog `TfrmLogo` that chooses, removes or restores it.
#include "storage/WholeFile.h"
#include "ui/Windows.h"

#include <QImage>

class QLabel;

namespace app {

inline const QString kLogoFileName = QStringLiteral("Logo.bmp");

// The default picture (297 x 184), part of the program.
QImage defaultLogo();
// The blank picture (2 x 2, white) that stands for an empty logo.
QImage blankLogo();
// The picture in a file, whatever its format; a null image when it cannot be read
// (also when the path names no regular file, or a file far too large for a picture,
// or a symbolic link where `links` refuses one).
QImage loadPicture(const QString& path, storage::Links links);
// The logo as the print windows take it: "Logo.bmp" from the program folder, or
// the default picture when that cannot be loaded or is a symbolic link (which
// anyone who can write the shared folder could aim at a private picture).
QImage LogoDitta();
// Writes the picture as a bitmap to "Logo.bmp" (storage::saveWholeFile): the file
// is replaced only when the whole picture reached the disk; false when it could
// not be written, and the previous file is then kept whole.
bool saveLogo(const QImage& picture);

// `TfrmLogo`: shows the logo, lets the user browse a JPEG or bitmap file, remove
// the logo or restore the default picture, and applies the picture shown.
class TfrmLogo : public ui::FixedDialog {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* owner);

    // The picture `imgLogo` shows.
    const QImage& logo() const { return logo_; }

    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void display(const QImage& picture);

    QLabel* imgLogo_;
    QImage logo_;
};

}  // namespace app
