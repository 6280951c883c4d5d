#include "documents/quotes/MenuPreventivi.h"

#include "core/Format.h"
#include "documents/editor/DocumentEditor.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"
#include "ui/Help.h"
#include "ui/ListWindow.h"
#include "ui/Pictures.h"
#include "ui/YearChooser.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace documents {

namespace {

const QString kVariable = QStringLiteral("frmMenuPreventivi");
const QString kMainMenu = QStringLiteral("avvio");

}  // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget* parent)
    : ui::LongLivedWindow(parent), fields_(new ui::FieldConventions(this))
{
    // FormCreate: the program's number and date format.
    core::applyProgramFormat();
    setObjectName(kVariable);
    setWindowTitle(QStringLiteral(" Corvesta 2.0 - Emissione Preventivi, Note di Credito e Documenti di Trasporto"));
    ui::setFrame(this, ui::Frame::Maximised);
    resize(1016, 713);
    build();
}

void TfrmMenuPreventivi::build()
{
    setStyleSheet(QStringLiteral(
        "#frmMenuPreventivi { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EAF1F8, stop:1 #C9D9EA); }"
        "#shpSfondo { background: white; border-radius: 10px; }"));
    QVBoxLayout* column = ui::centredCard(this, QStringLiteral("shpSfondo"), 620);
    QWidget* card = column->parentWidget();

    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("imgDocumenti"));
    picture->setPixmap(ui::picturePixmap(ui::Picture::Documents, QSize(64, 64), QColor(0x4F, 0x6D, 0x8A)));
    head->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    QLabel* info = ui::addListText(card, texts, "lblInfo",
                           QStringLiteral("In questo ambiente è possibile emettere preventivi, note di credito e "
                                          "documenti di trasporto per i propri Clienti."));
    QFont infoFont(QStringLiteral("Verdana"), 10);
    info->setFont(infoFont);
    head->addLayout(texts, 1);
    column->addLayout(head);

    QFont yearFont(QStringLiteral("Verdana"), 11);
    yearFont.setBold(true);
    for (const ArchiveBlock& block : kArchiveBlocks) {
        auto* group = new QGroupBox(QString::fromUtf8(block.heading), card);
        group->setObjectName(QStringLiteral("grp") + QLatin1String(block.yearField).mid(3));
        QFont headingFont(QStringLiteral("Verdana"), 10);
        headingFont.setBold(true);
        group->setFont(headingFont);
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(14, 8, 14, 10);
        QLineEdit* year =
            ui::addEdit(row, QLatin1String(block.yearField), QStringLiteral("Anno:"), block.capacity, 6, ui::Keys::Digits);
        year->setFont(yearFont);
        year->setAlignment(Qt::AlignCenter);
    year->setFixedWidth(90);
        auto* button = new QPushButton(QStringLiteral("Apri"), group);
        button->setObjectName(QLatin1String(block.button));
        button->setMinimumSize(110, 30);
        button->setAutoDefault(false);
        row->addWidget(button, 0, Qt::AlignBottom);
        row->addStretch(1);
        column->addWidget(group);

        // Only digits; Return moves to Apri, without pressing it.
        ui::setupYearField(*fields_, year, button);
        if (block.capacity <= 0)
            ui::setCapacity(year, 0, ui::Keys::Digits);
        fields_->highlight({year->objectName()});
    }

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    auto* imgGuida = new ui::PictureButton(card, QStringLiteral("imgGuida"), ui::Picture::Help, QColor(0x2E, 0x75, 0xB6),
                                           QSize(86, 70), ui::PictureButton::Shape::Captioned, QStringLiteral("Guida"));
    auto* imgEsci = new ui::PictureButton(card, QStringLiteral("imgEsci"), ui::Picture::Power, QColor(0xC6, 0x28, 0x28),
                                          QSize(86, 70), ui::PictureButton::Shape::Captioned, QStringLiteral("Esci"));
    commands->addWidget(imgGuida);
    commands->addWidget(imgEsci);
    column->addLayout(commands);

    ui::addMemoryLabel(this)->setText(kMainMenu);

    ui::connectButtons(this, {
        {"btnApriPreventivi", &TfrmMenuPreventivi::btnApriPreventiviClick},
        {"btnApriNDC", &TfrmMenuPreventivi::btnApriNDCClick},
        {"btnApriDDT", &TfrmMenuPreventivi::btnApriDDTClick},
        {"imgGuida", &TfrmMenuPreventivi::imgGuidaClick},
        {"imgEsci", &TfrmMenuPreventivi::imgEsciClick},
    });
}

void TfrmMenuPreventivi::showEvent(QShowEvent* event)
{
    ui::LongLivedWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMenuPreventivi::FormShow()
{
    for (const ArchiveBlock& block : kArchiveBlocks)
        ui::setControlText(this, QLatin1String(block.yearField), ui::currentYearText());
    ui::setChiaveChiamante(this, kMainMenu);
    findChild<QWidget*>(QLatin1String(kArchiveBlocks[0].yearField))->setFocus();
}

void TfrmMenuPreventivi::openArchive(const ArchiveBlock& block)
{
    // An editor the program does not have opens nothing: the menu stays.
    auto* editor = ui::windowAs<DocumentEditor>(QLatin1String(block.editor));
    if (!editor)
        return;
    auto* yearField = findChild<QLineEdit*>(QLatin1String(block.yearField));
    const std::optional<ui::ArchivioAnnuale> archive =
        ui::SceltaAnnoArchivio(this, yearField, editor->kind().extension);
    if (!archive || !openArchiveYear(*editor, archive->year))
        return;
    ui::setChiaveChiamante(this, QLatin1String(block.destination));
    closeWindow();
}

void TfrmMenuPreventivi::FormClose()
{
    ui::DestinazioneMenu(this, {
        {"avvio", "frmAvvio"},
        {"preventivi", "frmPreventivi"},
        {"ndc", "frmNDC"},
        {"ddt", "frmDDT"},
    });
}

void TfrmMenuPreventivi::imgGuidaClick() { ui::GuidaContestuale(this, documentsHelpTitle(), documentsHelpText()); }

}  // namespace documents
