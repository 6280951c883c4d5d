/*
 * Builds and runs an archive menu from its design. The menu shows a picture and an info line, one
 * framed group per archive with a year field and an Apri button, one group per year-less choice,
 * and the Guida and Esci buttons. Every way out goes through the memory label: a button leaves a
 * destination key there and closes, and FormClose passes the design's destinations to
 * DestinazioneMenu. Each show the program itself triggers puts the current year back in every year
 * field and the key back to "avvio". A close by Esci or by the frame therefore returns to the main
 * menu.
 */
#include "documents/editor/ArchiveMenu.h"

#include "core/Format.h"
#include "documents/editor/DocumentEditor.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"
#include "ui/Help.h"
#include "ui/ListWindow.h"
#include "ui/YearChooser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace documents {

namespace {

// The main menu's key. It is both the memory label's first text and the key FormShow restores on
// every show.
const QString kMainMenu = QStringLiteral("avvio");

// A framed group headed `heading` whose row the caller fills.
QHBoxLayout* addGroup(QWidget* card, QVBoxLayout* column, const char* heading, const QString& name)
{
    // Headings are narrow C strings, decoded as UTF-8 so that accented letters survive.
    auto* group = new QGroupBox(QString::fromUtf8(heading), card);
    group->setObjectName(name);
    QFont headingFont(QStringLiteral("Verdana"), 10);
    headingFont.setBold(true);
    group->setFont(headingFont);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(14, 8, 14, 10);
    column->addWidget(group);
    return row;
}

// The Apri button of a row, sitting on the row's bottom edge beside the year box.
QPushButton* addApri(QHBoxLayout* row, const char* name)
{
    auto* button = new QPushButton(QStringLiteral("Apri"), row->parentWidget());
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(110, 30);
    button->setAutoDefault(false);
    row->addWidget(button, 0, Qt::AlignBottom);
    return button;
}

}  // namespace

ArchiveMenu::ArchiveMenu(const ArchiveMenuDesign& design, QWidget* parent)
    : ui::LongLivedWindow(parent), design_(design), fields_(new ui::FieldConventions(this))
{
    // FormCreate: the program's number and date format.
    core::applyProgramFormat();
    // The style sheet below selects the window by this objectName, so it must be set before
    // build().
    setObjectName(design_.variable);
    setWindowTitle(design_.title);
    ui::setFrame(this, ui::Frame::Maximised);
    resize(1016, 713);
    build();
}

void ArchiveMenu::build()
{
    setStyleSheet(
        QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EAF1F8, stop:1 #C9D9EA); }"
                       "#shpSfondo { background: white; border-radius: 10px; }")
            .arg(design_.variable));
    // The returned column belongs to the white card; every control below is created on that card,
    // its parent widget.
    QVBoxLayout* column = ui::centredCard(this, QStringLiteral("shpSfondo"), 620);
    QWidget* card = column->parentWidget();

    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("imgDocumenti"));
    picture->setPixmap(ui::picturePixmap(design_.picture, QSize(64, 64), design_.colour));
    head->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    QLabel* info = ui::addListText(card, texts, "lblInfo", design_.info);
    info->setFont(QFont(QStringLiteral("Verdana"), 10));
    head->addLayout(texts, 1);
    column->addLayout(head);

    QFont yearFont(QStringLiteral("Verdana"), 11);
    yearFont.setBold(true);
    for (const ArchiveBlock& block : design_.blocks) {
        QHBoxLayout* row =
            addGroup(card, column, block.heading, QStringLiteral("grp") + QLatin1String(block.yearField).mid(3));
        QLineEdit* year = ui::addEdit(row, QLatin1String(block.yearField), QStringLiteral("Anno:"), block.capacity, 6,
                                      ui::Keys::Digits);
        year->setFont(yearFont);
        year->setAlignment(Qt::AlignCenter);
        year->setFixedWidth(90);
        QPushButton* button = addApri(row, block.button);
        row->addStretch(1);

        // Only digits; Return moves to Apri, without pressing it.
        ui::setupYearField(*fields_, year, button);
        // A capacity of 0 or less is set explicitly to 0 after setupYearField has run, so any
        // limit that call imposed is replaced.
        if (block.capacity <= 0)
            ui::setCapacity(year, 0, ui::Keys::Digits);
        fields_->highlight({year->objectName()});
        // The lambda holds a reference into design_.blocks. The span only views storage outside
        // the menu, so that storage must outlive the menu.
        connect(button, &QPushButton::clicked, this, [this, &block] { openArchive(block); });
    }
    for (const MenuChoice& choice : design_.choices) {
        QHBoxLayout* row =
            addGroup(card, column, choice.heading, QStringLiteral("grp") + QLatin1String(choice.button).mid(3));
        QPushButton* button = addApri(row, choice.button);
        row->addStretch(1);
        // The same holds here: the choice is referenced in the storage that design_.choices views.
        connect(button, &QPushButton::clicked, this, [this, &choice] { this->choose(choice); });
    }

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    auto* imgGuida =
        new ui::PictureButton(card, QStringLiteral("imgGuida"), ui::Picture::Help, QColor(0x2E, 0x75, 0xB6),
                              QSize(86, 70), ui::PictureButton::Shape::Captioned, QStringLiteral("Guida"));
    auto* imgEsci = new ui::PictureButton(card, QStringLiteral("imgEsci"), ui::Picture::Power, QColor(0xC6, 0x28, 0x28),
                                          QSize(86, 70), ui::PictureButton::Shape::Captioned, QStringLiteral("Esci"));
    commands->addWidget(imgGuida);
    commands->addWidget(imgEsci);
    column->addLayout(commands);

    // Starts at the main menu's key until a button replaces it.
    ui::addMemoryLabel(this)->setText(kMainMenu);

    ui::connectButtons(this, {
                                 {"imgGuida", &ArchiveMenu::imgGuidaClick},
                                 {"imgEsci", &ArchiveMenu::imgEsciClick},
                             });
}

void ArchiveMenu::showEvent(QShowEvent* event)
{
    ui::LongLivedWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window.
    // Skipping them keeps the years the operator typed and the key already left.
    if (!event->spontaneous())
        FormShow();
}

void ArchiveMenu::FormShow()
{
    // Every archive proposes the current year, whatever was typed before.
    for (const ArchiveBlock& block : design_.blocks)
        ui::setControlText(this, QLatin1String(block.yearField), ui::currentYearText());
    ui::setChiaveChiamante(this, kMainMenu);
    if (!design_.blocks.empty())
        findChild<QWidget*>(QLatin1String(design_.blocks.front().yearField))->setFocus();
}

void ArchiveMenu::openArchive(const ArchiveBlock& block)
{
    // windowAs returns null when no DocumentEditor carries that variable name. The menu then stays
    // open, with no key written.
    auto* editor = ui::windowAs<DocumentEditor>(QLatin1String(block.editor));
    if (!editor)
        return;
    auto* yearField = findChild<QLineEdit*>(QLatin1String(block.yearField));
    // The year is checked against the editor's archive extension; an empty result means it was
    // refused.
    const std::optional<ui::ArchivioAnnuale> archive =
        ui::SceltaAnnoArchivio(this, yearField, editor->kind().extension);
    // openArchiveYear fails when no path can be formed for the year. Either failure leaves the key
    // and the menu as they are.
    if (!archive || !openArchiveYear(*editor, archive->year))
        return;
    // The key is written only after the editor holds the year's file, so the window shown on
    // closing is already pointed at it.
    ui::setChiaveChiamante(this, QLatin1String(block.destination));
    closeWindow();
}

void ArchiveMenu::choose(const MenuChoice& choice)
{
    ui::setChiaveChiamante(this, QLatin1String(choice.destination));
    closeWindow();
}

// Runs on every close, so Esci and the frame's close button also go to whatever key the memory
// label holds.
void ArchiveMenu::FormClose() { ui::DestinazioneMenu(this, design_.destinations); }

void ArchiveMenu::imgGuidaClick() { ui::GuidaContestuale(this, documentsHelpTitle(), documentsHelpText()); }

}  // namespace documents
