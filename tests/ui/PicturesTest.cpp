#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QMap>

namespace {

std::vector<ui::Picture> everyPicture()
{
    std::vector<ui::Picture> pictures;
    for (int i = int(ui::Picture::None) + 1; i <= int(ui::kLastPicture); ++i)
        pictures.push_back(ui::Picture(i));
    return pictures;
}

// Share of the image's pixels at least `alpha` opaque.
double coverage(const QImage& image, int alpha = 128)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) >= alpha;
    return double(covered) / (image.width() * image.height());
}

QImage iconImage(ui::Picture picture, int side, QIcon::Mode mode = QIcon::Normal)
{
    return ui::pictureIcon(picture).pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// A command or field button must never come out blank, down to the smallest
// size a field button uses.
TEST(Pictures, EveryPictureDrawsVisibleShapesAtButtonSizes)
{
    for (ui::Picture picture : everyPicture()) {
        for (int side : {16, 20, 32}) {
            const QImage image = iconImage(picture, side);
            ASSERT_EQ(image.size(), QSize(side, side));
            EXPECT_GT(coverage(image), 0.08) << "picture " << int(picture) << " at " << side << " px";
        }
    }
    EXPECT_TRUE(ui::pictureIcon(ui::Picture::None).isNull());
    EXPECT_EQ(coverage(ui::picturePixmap(ui::Picture::None, QSize(24, 24)).toImage()), 0.0);
}

// Each picture has a look of its own: no two commands or sections share one.
TEST(Pictures, NoTwoPicturesLookAlike)
{
    QMap<QByteArray, int> seen;
    for (ui::Picture picture : everyPicture()) {
        const QImage image = iconImage(picture, 24);
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << "pictures " << seen.value(bytes) << " and " << int(picture);
        seen.insert(bytes, int(picture));
    }
}

// A disabled button shows its picture in grey; at a pixel ratio of 2 it is drawn
// at twice the pixels, not blown up.
TEST(Pictures, IconsGreyOutWhenDisabledAndStaySharpOnDenseScreens)
{
    for (ui::Picture picture : everyPicture()) {
        const QImage greyed = iconImage(picture, 20, QIcon::Disabled);
        EXPECT_GT(coverage(greyed, 64), 0.08) << "picture " << int(picture);
        for (int y = 0; y < greyed.height(); ++y)
            for (int x = 0; x < greyed.width(); ++x) {
                const QColor c = QColor::fromRgba(greyed.pixel(x, y));
                ASSERT_LE(c.hsvSaturation(), 8) << "picture " << int(picture) << " at " << x << "," << y;
            }
    }
    const QPixmap dense = ui::pictureIcon(ui::Picture::Print).pixmap(QSize(20, 20), 2.0);
    EXPECT_EQ(dense.size(), QSize(40, 40));
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(20, 20));
}

// The main menu paints each area in its own colour: the ink given replaces the
// picture's own.
TEST(Pictures, AGivenInkReplacesThePicturesOwn)
{
    const QImage own = ui::picturePixmap(ui::Picture::Person, QSize(32, 32)).toImage();
    const QImage red = ui::picturePixmap(ui::Picture::Person, QSize(32, 32), QColor(0xC6, 0x28, 0x28)).toImage();
    const QPoint head(16, 9);
    EXPECT_EQ(QColor(own.pixel(head)).rgb(), ui::picturePalette(ui::Picture::Person).ink.rgb());
    EXPECT_EQ(QColor(red.pixel(head)).rgb(), QColor(0xC6, 0x28, 0x28).rgb());
}
