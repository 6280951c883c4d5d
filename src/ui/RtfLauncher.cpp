/*
 * Builds a fixed dialog centred on its owner: a document picture beside six fixed lines of
 * explanation, with an export-and-print button and a cancel button centred below. The export
 * button reads the caller key with ChiaveChiamante and compares it with the design's key. Only on
 * a match does it run the writer, over this dialog, and close. Any other key leaves the dialog
 * open as it was. Cancel just closes.
 */
#include "ui/RtfLauncher.h"

#include "ui/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// The six lines of explanation, top to bottom, with their label names.
constexpr std::pair<const char*, const char*> kLines[] = {
    {"lblInfo02", "Fare clic sul pulsante in calce"},
    {"lblInfo01", "per esportare il documento"},
    {"lblInfo03", "in formato RTF."},
    {"lblInfo04", "Il testo del documento potrà quindi"},
    {"lblInfo05", "essere personalizzato prima di"},
    {"lblInfo06", "procedere alla stampa su carta."},
};

// Each launcher button gets its object name, a 130-pixel minimum width and a pointing-hand cursor.
QPushButton* launcherButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(130);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

RtfLauncher::RtfLauncher(QWidget* owner, RtfLauncherDesign design)
    : FixedDialog(owner, Frame::FixedCentredOwner, design.size), design_(std::move(design))
{
    setWindowTitle(design_.title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(2);

    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgDocumento"));
    picture->setPixmap(picturePixmap(Picture::Documents, QSize(56, 56)));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);
    top->addSpacing(12);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(9);
    // Labels are added in kLines order, so lblInfo02 sits above lblInfo01 on screen.
    for (const auto& [name, text] : kLines) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(QLatin1String(name));
        label->setFont(font);
        lines->addWidget(label);
    }
    top->addLayout(lines, 1);
    layout->addLayout(top);
    // The stretch keeps the explanation at the top and pushes the button row to the bottom of the
    // fixed-size dialog.
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    // Stretches on both sides of the two buttons centre them in the row.
    buttons->addStretch(1);
    QPushButton* btnStampa = launcherButton(this, "btnStampa", QStringLiteral("Esporta e stampa"));
    btnStampa->setIcon(pictureIcon(Picture::Print));
    QPushButton* btnAnnulla = launcherButton(this, "btnAnnulla", QStringLiteral("Annulla"));
    btnAnnulla->setIcon(pictureIcon(Picture::Exit));
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    addMemoryLabel(this);

    connect(btnStampa, &QPushButton::clicked, this, &RtfLauncher::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &RtfLauncher::btnAnnullaClick);
}

void RtfLauncher::btnStampaClick()
{
    // With a mismatched key nothing runs and the dialog stays open.
    if (ChiaveChiamante(this) != design_.key)
        return;
    // An empty writer is skipped, and the dialog still closes.
    if (design_.writer)
        design_.writer(this);
    chiudi();
}

}  // namespace ui
