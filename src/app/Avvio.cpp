/*
 * Builds the program's main menu: a gradient background that centres a fixed 1000 x 690 panel
 * holding a heading, a five-column grid of the ten areas in kAreas and a footer of five captioned
 * pictures. Each area gets an icon and a button picture, and both are connected to one shared
 * action. Contratti goes through imgContrattiClick, which records the caller key first; every
 * other area hands its target name to apri. The footer pictures are connected straight to member
 * handlers. Both the Esci picture and closing the window end the application.
 */
#include "app/Avvio.h"

#include "app/Guida.h"
#include "app/Info.h"
#include "app/Pictures.h"
#include "app/Product.h"
#include "app/Splash.h"
#include "core/Format.h"
#include "platform/OpenTarget.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>

namespace app {

namespace {

// The ten areas of the menu: picture names ("img" and "btn" + name), the window
// each opens, the caption of its button picture, its picture and colour.
struct Area {
    // Forms the object names "img" + name and "btn" + name, and is compared with "Contratti" to
    // choose the special handler; it is read as Latin-1.
    const char* name;
    // The registered window name passed to apri; the Contratti entry's target is not read, because
    // imgContrattiClick looks up "frmMenuContratti" itself.
    const char* target;
    // Read with fromUtf8 because a caption may hold accented letters, as "Disponibilità" does.
    const char* caption;
    ui::Picture picture;
    QRgb colour;
};

// The position in this array decides the place in the grid: row i / kColumns, column i % kColumns,
// so ten entries fill two rows of five. For example, "Fatture" at index 7 lands on row 1, column
// 2.
constexpr Area kAreas[] = {
    {"Clienti", "frmClienti", "Clienti", ui::Picture::Person, 0x1A8C8C},
    {"Automezzi", "frmFlotta", "Parco automezzi", ui::Picture::Car, 0x2E75B6},
    {"Tariffario", "frmTariffario", "Tariffario", ui::Picture::PriceTag, 0xC77C0E},
    {"Prenotazioni", "frmPrenotazioni", "Prenotazioni", ui::Picture::Calendar, 0x6A4C9C},
    {"Disponibilita", "frmMenuRiepilogo", "Disponibilità", ui::Picture::Availability, 0x2F8F4E},
    {"Contratti", "frmMenuContratti", "Contratti", ui::Picture::Contract, 0x1F4E79},
    {"Preventivi", "frmMenuPreventivi", "Preventivi, DDT, NDC", ui::Picture::Documents, 0x4F6D8A},
    {"Fatture", "frmMenuFatture", "Fatture", ui::Picture::Invoice, 0xB5472F},
    {"Multe", "frmMulte", "Ricorsi multe", ui::Picture::RoadSign, 0xC62828},
    {"Scadenzario", "frmScadenzario", "Scadenzario", ui::Picture::Clock, 0x00796B},
};

// Divisor and modulus for the grid position of each area in the loop below.
constexpr int kColumns = 5;

}  // namespace

TfrmAvvio::TfrmAvvio(QWidget* parent) : ui::LongLivedWindow(parent)
{
    // FormCreate: the process-wide number and date format.
    core::applyProgramFormat();

    setObjectName(QStringLiteral("frmAvvio"));
    // The title starts with a blank, like the other window titles (" Modifica Password").
    setWindowTitle(QStringLiteral(" ") + kProductName);
    ui::setFrame(this, ui::Frame::Maximised);
    resize(1016, 713);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Fills the whole window (the outer margins are zero) and paints the gradient; the style sheet
    // is scoped by "#shpSfondo", so child widgets do not take the background.
    auto* shpSfondo = new QFrame(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setStyleSheet(QStringLiteral(
        "#shpSfondo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EAF1F8, stop:1 #C9D9EA); }"));
    outer->addWidget(shpSfondo);
    // A one-cell grid whose only widget is aligned AlignCenter keeps the fixed-size panel centred
    // however large the maximised window gets.
    auto* centring = new QGridLayout(shpSfondo);
    centring->setContentsMargins(0, 0, 0, 0);

    auto* panContainer = new QWidget(shpSfondo);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // A fixed size, so the menu keeps its layout and only the gradient around it grows with the
    // window.
    panContainer->setFixedSize(1000, 690);
    centring->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    auto* layout = new QVBoxLayout(panContainer);
    layout->setContentsMargins(16, 10, 16, 10);

    // Heading.
    auto* heading = new QHBoxLayout;
    heading->addWidget(pictureLabel(panContainer, QStringLiteral("icoChiavi"),
                                    ui::picturePixmap(ui::Picture::Key, QSize(64, 64), QColor(0xE0, 0x7B, 0x1F))));
    heading->addSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(pictureLabel(panContainer, QStringLiteral("imgTitolo"),
                                   titlePicture(kProductName, QSize(420, 62), 44, QColor(0x1F, 0x4E, 0x79))));
    titles->addWidget(pictureLabel(panContainer, QStringLiteral("imgSottotitolo"),
                                   titlePicture(QStringLiteral("Gestione dell'autonoleggio con e senza conducente"),
                                                QSize(600, 28), 17, QColor(0x4A, 0x5D, 0x70))));
    heading->addLayout(titles);
    heading->addStretch(1);
    heading->addWidget(pictureLabel(panContainer, QStringLiteral("Image1"), productPicture(QSize(170, 106))));
    layout->addLayout(heading);
    layout->addSpacing(18);

    // The ten areas.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(22);
    for (int i = 0; i < int(std::size(kAreas)); ++i) {
        const Area& area = kAreas[i];
        const QString name = QString::fromLatin1(area.name);
        const QColor colour = QColor::fromRgb(area.colour);
        auto* cell = new QVBoxLayout;
        cell->setSpacing(8);
        // The tile and the button share the picture and colour but differ in shape and size: a 124
        // x 124 tile with no caption, and a 176 x 40 button with the area's caption.
        auto* icon = new ui::PictureButton(panContainer, QStringLiteral("img") + name, area.picture, colour,
                                           QSize(124, 124), ui::PictureButton::Shape::Tile);
        auto* button =
            new ui::PictureButton(panContainer, QStringLiteral("btn") + name, area.picture, colour, QSize(176, 40),
                                  ui::PictureButton::Shape::Button, QString::fromUtf8(area.caption));
        cell->addWidget(icon, 0, Qt::AlignHCenter);
        cell->addWidget(button, 0, Qt::AlignHCenter);
        // Each cell stacks the tile above the button, both horizontally centred.
        grid->addLayout(cell, i / kColumns, i % kColumns);

        // Built once per area and connected to both pictures, so the icon and the button always do
        // the same thing.
        std::function<void()> action;
        // The contract menu must learn its caller before it is shown, so it does not go through
        // plain apri.
        if (name == QLatin1String("Contratti"))
            action = [this] { imgContrattiClick(); };
        else
            action = [this, target = QString::fromLatin1(area.target)] { apri(target); };
        // With this as the context object, the connection ends when the menu is destroyed.
        connect(icon, &QAbstractButton::clicked, this, action);
        connect(button, &QAbstractButton::clicked, this, action);
    }
    layout->addLayout(grid);
    layout->addStretch(1);

    // The five small pictures along the bottom.
    auto* footerFrame = new QFrame(panContainer);
    footerFrame->setObjectName(QStringLiteral("shpComandi"));
    footerFrame->setStyleSheet(
        QStringLiteral("#shpComandi { background-color: rgba(255, 255, 255, 150); border-radius: 14px; }"));
    auto* footer = new QHBoxLayout(footerFrame);
    footer->setContentsMargins(24, 6, 24, 6);
    // A local table of the footer commands; each handler is a pointer to member, connected
    // directly below.
    const struct {
        const char* name;
        const char* caption;
        ui::Picture picture;
        QRgb colour;
        void (TfrmAvvio::*handler)();
    } commands[] = {
        {"imgGuida", "Guida", ui::Picture::Help, 0x2E75B6, &TfrmAvvio::imgGuidaClick},
        {"imgInfo", "Informazioni", ui::Picture::Info, 0x1A8C8C, &TfrmAvvio::imgInfoClick},
        {"imgCopyright", "Copyright", ui::Picture::Copyright, 0x6A4C9C, &TfrmAvvio::imgCopyrightClick},
        {"imgSito", "Sito web", ui::Picture::Web, 0x2F8F4E, &TfrmAvvio::imgSitoClick},
        {"imgEsci", "Esci", ui::Picture::Power, 0xC62828, &TfrmAvvio::imgEsciClick},
    };
    // A stretch before each picture plus one after the loop gives six equal stretches around the
    // five pictures, spreading them evenly.
    for (const auto& c : commands) {
        footer->addStretch(1);
        auto* picture =
            new ui::PictureButton(footerFrame, QLatin1String(c.name), c.picture, QColor::fromRgb(c.colour),
                                  QSize(96, 78), ui::PictureButton::Shape::Captioned, QString::fromUtf8(c.caption));
        footer->addWidget(picture);
        connect(picture, &QAbstractButton::clicked, this, c.handler);
    }
    footer->addStretch(1);
    layout->addWidget(footerFrame);
}

void TfrmAvvio::apri(const QString& variable) { ui::NavigazioneFinestre(this, variable); }

void TfrmAvvio::imgContrattiClick()
{
    // If the contract menu is not registered, the click does nothing.
    QWidget* menu = ui::window(QStringLiteral("frmMenuContratti"));
    if (!menu)
        return;
    // Sets the caller key to "avvio" before navigating, so the contract menu can route back to
    // this window.
    ui::setChiaveChiamante(menu, QStringLiteral("avvio"));
    ui::NavigazioneFinestre(this, menu);
}

// Loads the topic from ":/help/avvio.txt"; a missing resource still opens the help window, with an
// empty title and text.
void TfrmAvvio::imgGuidaClick() { GuidaContestuale(this, helpTopic(QStringLiteral("avvio"))); }

void TfrmAvvio::imgInfoClick() { ui::DialogoModale<TfrmInfo>(this); }

void TfrmAvvio::imgCopyrightClick() { ui::DialogoModale<TfrmSplash>(this); }

void TfrmAvvio::imgSitoClick() { platform::openLink(QUrl(kWebAddress), this); }

void TfrmAvvio::imgEsciClick()
{
    // Hides the menu at once; QApplication::quit only ends the event loop once control returns to
    // it.
    hide();
    QApplication::quit();
}

// Closing the main menu by any means ends the program, as Esci does.
void TfrmAvvio::FormClose() { QApplication::quit(); }

}  // namespace app
