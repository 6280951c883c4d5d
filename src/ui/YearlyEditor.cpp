/*
 * Builds and drives the two-panel yearly editor. buildYearlyFrame lays out the start panel
 * (picture, start lines, year row, help and exit images) and the hidden work panel that
 * RegisterEditor::buildFrame fills; FormShow returns to the start panel with the current year on
 * every showing; btnApriClick checks the year, records it and swaps to the work panel. The hidden
 * label lblFile carries the accepted year's path to the rest of the editor. A subclass must call
 * buildYearlyFrame before the window is shown, since FormShow and btnApriClick use the panels and
 * the year field it creates.
 */
#include "ui/YearlyEditor.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

YearlyRegisterEditor::YearlyRegisterEditor(RegisterEditorDesign design, YearlyEditorDesign yearly, QWidget* parent)
    : RegisterEditor(std::move(design), parent), yearly_(std::move(yearly))
{
    // Added at construction, so the setControlText in btnApriClick always finds lblFile.
    addHiddenLabel(this, QStringLiteral("lblFile"));
}

QVBoxLayout* YearlyRegisterEditor::buildYearlyFrame(const std::vector<Command>& commands, const QString& initialHint,
                                                    bool commandsOnTop)
{
    // The layout is installed on the editor itself, with no margins, so whichever panel is visible
    // fills the window.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // The start panel: a card in the middle of the window.
    panAvvio_ = new QWidget(this);
    panAvvio_->setObjectName(QStringLiteral("panAvvio"));
    QVBoxLayout* column = centredCard(panAvvio_, QStringLiteral("shpAvvio"), yearly_.cardWidth);
    QWidget* card = column->parentWidget();
    // The card stands in a row that may take further areas beside it.
    auto* around = static_cast<QGridLayout*>(panAvvio_->layout());
    around->removeWidget(card);
    startRow_ = new QHBoxLayout;
    startRow_->setSpacing(18);
    startRow_->addWidget(card);
    around->addLayout(startRow_, 1, 1);
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("imgAvvio"));
    picture->setPixmap(pictureIcon(yearly_.picture).pixmap(72, 72));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    for (const StartLine& line : yearly_.startLines) {
        auto* text = new QLabel(line.text, card);
        text->setObjectName(line.name);
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        column->addWidget(text);
    }

    auto* yearRow = new QHBoxLayout;
    yearRow->addStretch(1);
    auto* caption = new QLabel(QStringLiteral("Anno:"), card);
    caption->setObjectName(QStringLiteral("titAnno"));
    yearRow->addWidget(caption);
    txtAnno_ = new QLineEdit(card);
    txtAnno_->setObjectName(QStringLiteral("txtAnno"));
    txtAnno_->setAlignment(Qt::AlignCenter);
    // Room for five zeros plus 24 pixels, measured with the font as it is before the enlargement
    // below.
    txtAnno_->setFixedWidth(txtAnno_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 24);
    QFont big = txtAnno_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    txtAnno_->setFont(big);
    yearRow->addWidget(txtAnno_);
    auto* btnApri = new QPushButton(QStringLiteral("Apri"), card);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    yearRow->addWidget(btnApri);
    yearRow->addStretch(1);
    column->addLayout(yearRow);

    auto* images = new QHBoxLayout;
    images->addStretch(1);
    QPushButton* imgGuida = commandButton(card, QStringLiteral("imgGuida"), QString(), Picture::Help, QSize(36, 36));
    QPushButton* imgEsci = commandButton(card, QStringLiteral("imgEsci"), QString(), Picture::Exit, QSize(36, 36));
    imgGuida->setToolTip(QStringLiteral("Guida"));
    imgEsci->setToolTip(QStringLiteral("Esci"));
    images->addWidget(imgGuida);
    images->addWidget(imgEsci);
    column->addLayout(images);
    outer->addWidget(panAvvio_, 1);

    panContainer_ = new QWidget(this);
    panContainer_->setObjectName(QStringLiteral("panContainer"));
    outer->addWidget(panContainer_, 1);
    // The editor's frame is built inside panContainer_; the returned layout is where the caller
    // adds its sections.
    QVBoxLayout* content = buildFrame(commands, initialHint, commandsOnTop, panContainer_);
    // The work panel stays hidden until a year is accepted.
    panContainer_->setVisible(false);

    // With btnApri as `next`, Return in txtAnno moves the focus to the button, and Return on the
    // focused button clicks it.
    setupYearField(fields(), txtAnno_, btnApri);
    fields().highlight({QStringLiteral("txtAnno")});
    connect(btnApri, &QPushButton::clicked, this, &YearlyRegisterEditor::btnApriClick);
    // The help and exit images reuse RegisterEditor's own command handlers.
    connect(imgGuida, &QPushButton::clicked, this, &RegisterEditor::cmdGuidaClick);
    connect(imgEsci, &QPushButton::clicked, this, &RegisterEditor::cmdEsciClick);
    return content;
}

void YearlyRegisterEditor::FormShow()
{
    // Resetting to the base title drops any " anno " suffix left over from an earlier opening.
    setWindowTitle(design().title);
    panContainer_->setVisible(false);
    panAvvio_->setVisible(true);
    // Every showing overwrites whatever year was typed before.
    txtAnno_->setText(currentYearText());
    txtAnno_->setFocus();
}

void YearlyRegisterEditor::btnApriClick()
{
    const std::optional<ArchivioAnnuale> archive = SceltaAnnoArchivio(this, txtAnno_, yearly_.extension);
    if (!archive)
        return;
    // lblFile and the title are set before yearOpened, so an override can already read both.
    setControlText(this, QStringLiteral("lblFile"), archive->path);
    setWindowTitle(design().title + QStringLiteral(" anno ") + archive->year);
    yearOpened(*archive);
    panAvvio_->setVisible(false);
    panContainer_->setVisible(true);
    // The form is cleared only after the panels have switched, ready for a new record.
    clearForm();
}

}  // namespace ui
