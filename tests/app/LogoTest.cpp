/*
 * Tests the logo dialog TfrmLogo and the functions that load and store the picture in
 * kLogoFileName. Pictures are chosen through h.files, a queue of answers for the file dialog that
 * also records its titles. Applica stores the picture as a bitmap, Annulla leaves the file alone,
 * and a failed load or save gives a warning while keeping the picture shown. LogoDitta, used for
 * printouts, falls back to defaultLogo whenever the stored file cannot be loaded, is not a regular
 * file, or is a symbolic link. Comparisons convert images to RGB32 first, so differences in pixel
 * format don't count.
 */
#include "AppTesting.h"
#include "app/Logo.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

using namespace testing_support;
using namespace app_testing;

namespace {

// SetUp opens the dialog before each test writes any files. Tests that need the dialog to read a
// file prepared later create a new one.
class LogoDialog : public HarnessTest {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<app::TfrmLogo>(&owner);
        dialog->show();
    }

    // The picture saved as "Logo.bmp", and the format it is stored in.
    std::pair<QImage, QByteArray> stored() const
    {
        // The format is read from the content, not the name, so "bmp" proves the bytes are really
        // a bitmap and not just named like one.
        QImageReader reader(h.file(app::kLogoFileName));
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        return {reader.read().convertToFormat(QImage::Format_RGB32), format};
    }

    static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

    // A picture of the test's own in `name`, in the format the name's extension gives.
    QString picture(const QString& name, QColor colour) const
    {
        // QImage::save picks the format from the file suffix, so "marchio.jpg" is written as JPEG
        // and "marchio.bmp" as a bitmap.
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(h.file(name)));
        return h.file(name);
    }

    void press(const char* name) { click(find(dialog.get(), QLatin1String(name))); }

    QWidget owner;
    std::unique_ptr<app::TfrmLogo> dialog;
};

TEST_F(LogoDialog, FirstUseShowsTheDefaultPictureAndApplyingWritesIt)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Impostazione logo Ditta"));
    EXPECT_EQ(dialog->size(), QSize(362, 371));
    EXPECT_EQ(ui::frameOf(dialog.get()), ui::Frame::FixedCentredOwner);
    EXPECT_EQ(rgb(dialog->logo()), rgb(app::defaultLogo()));
    // The default picture is 297×184, the size the print fallback below relies on.
    EXPECT_EQ(app::defaultLogo().size(), QSize(297, 184));
    press("btnApplica");
    EXPECT_FALSE(dialog->isVisible());
    const auto [image, format] = stored();
    EXPECT_EQ(format, QByteArray("bmp"));
    EXPECT_EQ(image, rgb(app::defaultLogo()));
}

TEST_F(LogoDialog, AChosenJpegIsStoredAsABitmap)
{
    const QString jpeg = picture(QStringLiteral("marchio.jpg"), QColor(200, 30, 30));
    // Browsing takes the next queued answer as the chosen file. The title of the file dialog is
    // recorded in h.files.titles.
    h.files.answers.push_back(jpeg);
    press("btnSfoglia");
    EXPECT_EQ(h.files.titles, QStringList{QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.")});
    EXPECT_EQ(rgb(dialog->logo()), rgb(app::loadPicture(jpeg, storage::Links::Followed)));
    press("btnApplica");
    const auto [image, format] = stored();
    EXPECT_EQ(format, QByteArray("bmp"));
    EXPECT_EQ(image, rgb(app::loadPicture(jpeg, storage::Links::Followed)));
    // After applying, the printout loader reads back the same picture.
    EXPECT_EQ(rgb(app::LogoDitta()), rgb(app::loadPicture(jpeg, storage::Links::Followed)));
}

TEST_F(LogoDialog, RemovingTheLogoStoresTheBlankPicture)
{
    press("btnCancLogo");
    press("btnApplica");
    EXPECT_EQ(stored().first, rgb(app::blankLogo()));
    // The blank picture is a 2×2 image, not an empty file.
    EXPECT_EQ(stored().first.size(), QSize(2, 2));
}

TEST_F(LogoDialog, TheEuroPictureRestoresTheDefault)
{
    h.files.answers.push_back(picture(QStringLiteral("marchio.bmp"), Qt::green));
    press("btnSfoglia");
    // Clicking the euro picture after browsing to a green bitmap brings back the default.
    press("imgEuro");
    EXPECT_EQ(rgb(dialog->logo()), rgb(app::defaultLogo()));
}

TEST_F(LogoDialog, CancellingAfterBrowsingLeavesTheFileAsItWas)
{
    picture(app::kLogoFileName, Qt::blue);
    const QByteArray before = h.readFile(app::kLogoFileName);
    // A new dialog is created so it loads the blue file written just above; the one from SetUp saw
    // no file.
    dialog = std::make_unique<app::TfrmLogo>(&owner);
    dialog->show();
    EXPECT_EQ(dialog->logo().pixelColor(5, 5), QColor(Qt::blue));
    h.files.answers.push_back(picture(QStringLiteral("nuovo.bmp"), Qt::green));
    press("btnSfoglia");
    press("btnAnnulla");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(h.readFile(app::kLogoFileName), before);
}

TEST_F(LogoDialog, APictureThatCannotBeLoadedKeepsThePictureShownAndWarns)
{
    h.files.answers.push_back(picture(QStringLiteral("marchio.bmp"), Qt::green));
    press("btnSfoglia");
    h.writeFile(QStringLiteral("rotto.jpg"), "non un'immagine");
    h.files.answers.push_back(h.file(QStringLiteral("rotto.jpg")));
    press("btnSfoglia");
    EXPECT_EQ(dialog->logo().pixelColor(5, 5), QColor(Qt::green));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione: ")));
    // Cancelling the file dialog changes nothing at all.
    press("btnSfoglia");
    EXPECT_EQ(dialog->logo().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(h.messages.shown.size(), 1u);
}

TEST_F(LogoDialog, ALogoThatCannotBeSavedIsReportedAndNotTakenForApplied)
{
    // A folder takes the logo's name, so saving must fail.
    ASSERT_TRUE(QDir(h.folder()).mkdir(app::kLogoFileName));
    press("btnCancLogo");
    press("btnApplica");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(dialog->isVisible());
    // The dialog keeps the blank picture so it can be applied again.
    EXPECT_EQ(rgb(dialog->logo()), rgb(app::blankLogo()));
    EXPECT_TRUE(QFileInfo(h.file(app::kLogoFileName)).isDir());
}

TEST_F(LogoDialog, RemovingTheLogoOnAFullDiskIsReportedAndKeepsThePreviousFile)
{
    FullDisk disk;
    QImage previous(120, 80, QImage::Format_RGB32);
    previous.fill(Qt::blue);
    ASSERT_TRUE(previous.save(disk.file(app::kLogoFileName), "BMP"));
    const QByteArray before = disk.readFile(app::kLogoFileName);
    dialog = std::make_unique<app::TfrmLogo>(&owner);
    dialog->show();
    // Skipped where the disk cannot be made to fail writes.
    if (!disk.fill())
        GTEST_SKIP() << "no write fault can be produced here";
    press("btnCancLogo");
    press("btnApplica");
    // Space is freed before the checks, so a failing expectation does not leave the disk full.
    disk.free();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(h.messages.shown[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(disk.readFile(app::kLogoFileName), before);
    // The previous file is still intact and readable, so printouts keep the blue logo.
    EXPECT_EQ(app::LogoDitta().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(HarnessTest, ALogoThatIsNoRegularFileGivesTheDefaultPictureAtOnce)
{
    int n = 0;
    // Each odd file is tried both as the stored logo and as a browsed picture. n gives each
    // browsed name a new number.
    for (const auto& odd : oddFiles()) {
        SCOPED_TRACE(odd.what);
        ASSERT_TRUE(odd.make(h.file(app::kLogoFileName)));
        EXPECT_EQ(app::LogoDitta().convertToFormat(QImage::Format_RGB32),
                  app::defaultLogo().convertToFormat(QImage::Format_RGB32));
        // Nor is such a thing taken when browsing for a picture.
        const QString chosen = h.file(QStringLiteral("scelto%1.bmp").arg(++n));
        ASSERT_TRUE(odd.make(chosen));
        EXPECT_TRUE(app::loadPicture(chosen, storage::Links::Followed).isNull());
    }
}

// "Logo.bmp" as a symbolic link to a picture outside the folder (a private
// one of the operator's), or to nothing: the printouts and the dialog take the
// default picture; a picture the user browses to may still be a link.
TEST_F(LogoDialog, ALogoThatIsASymbolicLinkIsNeverRead)
{
    const OutsideFolder outside;
    QImage theirs(120, 80, QImage::Format_RGB32);
    theirs.fill(Qt::red);
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling" : "existing target");
        // Both paths are removed first because QFile::link does not overwrite an existing entry.
        QFile::remove(outside.file(QStringLiteral("privata.bmp")));
        if (!dangling) {
            ASSERT_TRUE(theirs.save(outside.file(QStringLiteral("privata.bmp")), "BMP"));
        }
        QFile::remove(h.file(app::kLogoFileName));
        ASSERT_TRUE(QFile::link(outside.file(QStringLiteral("privata.bmp")), h.file(app::kLogoFileName)));
        // Whether the link points to a picture or dangles, the printout loader and a new dialog
        // show the default, with no warning.
        EXPECT_EQ(rgb(app::LogoDitta()), rgb(app::defaultLogo()));
        dialog = std::make_unique<app::TfrmLogo>(&owner);
        dialog->show();
        EXPECT_EQ(rgb(dialog->logo()), rgb(app::defaultLogo()));
        EXPECT_TRUE(h.messages.shown.empty());
    }
    // Chosen by the user, a link to a picture is taken.
    ASSERT_TRUE(theirs.save(outside.file(QStringLiteral("privata.bmp")), "BMP"));
    const QString chosen = h.file(QStringLiteral("scelta.bmp"));
    ASSERT_TRUE(QFile::link(outside.file(QStringLiteral("privata.bmp")), chosen));
    h.files.answers.push_back(chosen);
    press("btnSfoglia");
    // A link chosen in the file dialog is still followed and loaded.
    EXPECT_EQ(rgb(dialog->logo()), rgb(theirs));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(HarnessTest, PrintWindowsTakeTheDefaultPictureWhenTheLogoCannotBeLoaded)
{
    EXPECT_EQ(app::LogoDitta().convertToFormat(QImage::Format_RGB32),
              app::defaultLogo().convertToFormat(QImage::Format_RGB32));
    // Content that is not a picture falls back to the default, recognised by its 297×184 size.
    h.writeFile(app::kLogoFileName, "guasto");
    EXPECT_EQ(app::LogoDitta().size(), QSize(297, 184));
    ASSERT_TRUE(app::saveLogo(app::blankLogo()));
    // Once a blank logo is saved, the loader returns the 2×2 blank picture.
    EXPECT_EQ(app::LogoDitta().size(), QSize(2, 2));
}

}  // namespace
