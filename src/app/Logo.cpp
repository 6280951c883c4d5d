/*
 * Provides the firm's logo and the dialog that edits it. defaultLogo draws a built-in 297 x 184
 * picture, and blankLogo is a tiny white picture that stands for "no logo". loadPicture reads a
 * whole file up to a size cap and decodes it by content. LogoDitta refuses links and falls back to
 * the default, and saveLogo writes a bitmap through storage::saveWholeFile. TfrmLogo keeps a
 * pending picture in logo_ that only display changes: each program-initiated showing reloads it
 * from the file, the side buttons and Sfoglia replace it, Applica saves it and Annulla drops it.
 */
#include "app/Logo.h"

#include "app/Pictures.h"
#include "app/ShellWidgets.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "storage/WholeFile.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace app {

namespace {

// The size defaultLogo draws at and the bound for scaling in display; the imgLogo label is 2 px
// larger for its box frame.
constexpr QSize kLogoSize(297, 184);

// No picture a firm would take for its logo comes near this size; anything
// larger (or a FIFO, a device) is not read at all.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

const QString kPictureUnreadable = QStringLiteral(
    "Attenzione: non è stato possibile caricare l'immagine selezionata. "
    "Il logo resta quello mostrato in precedenza.");

const QString kLogoUnwritable = QStringLiteral(
    "Attenzione: non è stato possibile salvare il logo nel file Logo.bmp.\r\n\r\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace

QImage defaultLogo()
{
    // RGB32 has no alpha channel; the white fill is the background that everything is drawn on.
    QImage image(kLogoSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor blue(0x1F, 0x4E, 0x79);
    p.setPen(QPen(blue, 3));
    // A 3 px pen on a rectangle inset 6 px on each side (285 x 172) keeps the rounded border
    // inside the picture.
    p.drawRoundedRect(QRectF(6, 6, kLogoSize.width() - 12, kLogoSize.height() - 12), 14, 14);
    // The car is drawn in a band from y 14 to 118, above the two text lines at y 112 and 144.
    ui::drawPicture(p, QRectF(0, 14, kLogoSize.width(), 104), ui::Picture::Car, blue);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(blue);
    p.drawText(QRectF(0, 112, kLogoSize.width(), 34), Qt::AlignCenter, QStringLiteral("AUTONOLEGGIO"));
    font.setBold(false);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(QColor(0xE0, 0x7B, 0x1F));
    p.drawText(QRectF(0, 144, kLogoSize.width(), 22), Qt::AlignCenter, QStringLiteral("con e senza conducente"));
    return image;
}

QImage blankLogo()
{
    // 2 x 2 rather than a null image, because QImage::save fails on a null image; this way "no
    // logo" is saved as a small white bitmap.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage loadPicture(const QString& path, storage::Links links)
{
    // An unreadable, oversized or non-regular file, or a link where links are refused, gives a
    // null image here.
    storage::FileResult<QByteArray> bytes = storage::readWholeFile(path, kMaxPictureBytes, links);
    if (!bytes)
        return {};
    QBuffer buffer(&bytes.value());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is taken from the bytes and not the file name, so a JPEG named .bmp still loads;
    // a failed decode returns a null image.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage LogoDitta()
{
    const QImage logo = loadPicture(storage::programFile(kLogoFileName), storage::Links::Refused);
    // A missing, undecodable or linked Logo.bmp yields the drawn default, so callers always get a
    // picture.
    return logo.isNull() ? defaultLogo() : logo;
}

bool saveLogo(const QImage& picture)
{
    // The lambda's result from QImage::save decides whether the write succeeds; .ok() turns the
    // storage result into a bool.
    return storage::saveWholeFile(storage::programFile(kLogoFileName),
                                  [&](QIODevice& device) { return picture.save(&device, "BMP"); })
        .ok();
}

TfrmLogo::TfrmLogo(QWidget* owner) : ui::FixedDialog(owner, ui::Frame::FixedCentredOwner, QSize(362, 371))
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(5);
    layout->addWidget(
        pictureLabel(this, QStringLiteral("imgTitolo"),
                     titlePicture(QStringLiteral("Logo della Ditta"), QSize(300, 32), 20, QColor(0x1F, 0x4E, 0x79))));
    TextStyle small;
    small.pointSize = 8;
    layout->addWidget(textLine(this, QStringLiteral("lblIstruzioni01"),
                               QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), small));
    layout->addWidget(textLine(this, QStringLiteral("lblIstruzioni02"),
                               QStringLiteral("con dimensioni uguali a 297x184 pixel."), small));

    auto* pictureRow = new QHBoxLayout;
    imgLogo_ = new QLabel(this);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setFixedSize(kLogoSize + QSize(2, 2));
    imgLogo_->setFrameShape(QFrame::Box);
    imgLogo_->setAlignment(Qt::AlignCenter);
    imgLogo_->setStyleSheet(QStringLiteral("#imgLogo { background-color: white; color: #B0B8C0; }"));
    pictureRow->addWidget(imgLogo_);
    auto* side = new QVBoxLayout;
    auto* btnCancLogo = new ui::PictureButton(this, QStringLiteral("btnCancLogo"), ui::Picture::Clear,
                                              QColor(0xC6, 0x28, 0x28), QSize(28, 28));
    btnCancLogo->setToolTip(QStringLiteral("Elimina il logo"));
    auto* imgEuro = new ui::PictureButton(this, QStringLiteral("imgEuro"), ui::Picture::Euro, QColor(0xC7, 0x9A, 0x1E),
                                          QSize(28, 28));
    imgEuro->setToolTip(QStringLiteral("Ripristina il logo predefinito"));
    side->addWidget(btnCancLogo);
    side->addWidget(imgEuro);
    side->addStretch(1);
    pictureRow->addLayout(side);
    pictureRow->addStretch(1);
    layout->addLayout(pictureRow);

    auto* btnSfoglia = shellButton(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), 110);
    layout->addWidget(btnSfoglia, 0, Qt::AlignLeft);
    layout->addStretch(1);

    auto* btnApplica = shellButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), 140);
    auto* btnAnnulla = shellButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 110);
    layout->addLayout(buttonRow({btnApplica, btnAnnulla}));

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnCancLogo, &QAbstractButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(imgEuro, &QAbstractButton::clicked, this, &TfrmLogo::imgEuroClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::display(const QImage& picture)
{
    // logo_ keeps the full picture and only the shown pixmap is scaled, so Applica saves the
    // original size; for example, a 594 x 368 file is shown at 297 x 184 but saved at 594 x 368.
    logo_ = picture;
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (pixmap.width() > kLogoSize.width() || pixmap.height() > kLogoSize.height())
        pixmap = pixmap.scaled(kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgLogo_->setPixmap(pixmap);
}

void TfrmLogo::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    // FormShow: every opening starts from the file.
    if (!event->spontaneous())
        display(LogoDitta());
}

void TfrmLogo::btnSfogliaClick()
{
    const QString path = platform::fileDialogs().openFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."), QString(),
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // A cancelled file dialog returns an empty path, and the picture shown stays as it is.
    if (path.isEmpty())
        return;
    // The user's own choice, which may be a link.
    const QImage picture = loadPicture(path, storage::Links::Followed);
    // A file that cannot be loaded leaves logo_ and the shown picture unchanged.
    if (picture.isNull()) {
        platform::warning(this, kPictureUnreadable);
        return;
    }
    display(picture);
}

void TfrmLogo::btnCancLogoClick() { display(blankLogo()); }

void TfrmLogo::imgEuroClick() { display(defaultLogo()); }

void TfrmLogo::btnApplicaClick()
{
    // On failure the dialog stays open with its picture, so the user can retry or cancel.
    if (!saveLogo(logo_)) {
        platform::warning(this, kLogoUnwritable);
        return;
    }
    chiudi();
}

// Discards the pending picture; the next showing reloads it from the file anyway.
void TfrmLogo::btnAnnullaClick() { chiudi(); }

}  // namespace app
