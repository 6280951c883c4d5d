/*
 * Reads help topics from resources and shows them in a modal window. helpTopic turns
 * ":/help/<name>.txt" into a title and paragraphs joined by CR LF CR LF, and helpParagraphs splits
 * such a text back into paragraphs. TfrmGuida shows the title and the read-only text, and its PDF
 * link writes the manual to the program folder when needed before opening it. GuidaContestuale
 * creates a TfrmGuida, fills it through setTopic and runs it modally.
 */
#include "app/Guida.h"

#include "app/Manual.h"
#include "app/Pictures.h"
#include "app/ShellWidgets.h"
#include "platform/OpenTarget.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// Paragraphs are separated by an empty line written as CR LF twice; helpParagraphs accepts this
// and bare "\n\n" alike.
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

}  // namespace

HelpTopic helpTopic(const QString& name)
{
    QFile file(QStringLiteral(":/help/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The text is split on LF only; trimmed then drops the CR that CR LF files leave at each
    // line's end.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    HelpTopic topic;
    QStringList paragraphs;
    QString paragraph;
    bool titleRead = false;
    // The first line is always the title, even when it is empty. For example, the lines "Titolo",
    // "a", "b", "", "", "c" give the title "Titolo" and the paragraphs "a b" and "c"; a run of
    // empty lines never adds an empty paragraph.
    for (QString line : lines) {
        line = line.trimmed();
        if (!titleRead) {
            topic.title = line;
            titleRead = true;
        } else if (line.isEmpty()) {
            if (!paragraph.isEmpty())
                paragraphs << paragraph;
            paragraph.clear();
        } else {
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    // The last paragraph has no empty line after it, so it is added here.
    if (!paragraph.isEmpty())
        paragraphs << paragraph;
    topic.text = paragraphs.join(kParagraphBreak);
    return topic;
}

QStringList helpParagraphs(const QString& text)
{
    QString plain = text;
    // Normalising CR LF first lets one "\n\n" split serve both forms: "a\r\n\r\nb" becomes
    // "a\n\nb", giving "a" and "b". An empty text gives a list holding one empty string.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return plain.split(QStringLiteral("\n\n"));
}

TfrmGuida::TfrmGuida(QWidget* owner) : ui::FixedDialog(owner, ui::Frame::FixedCentredScreen, QSize(670, 572))
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* shpSfondo = new QFrame(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setStyleSheet(QStringLiteral("#shpSfondo { background-color: #F4F7FB; }"));
    outer->addWidget(shpSfondo);

    auto* layout = new QVBoxLayout(shpSfondo);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(pictureLabel(shpSfondo, QStringLiteral("imgLogo"), productPicture(QSize(96, 60))));
    // The title label uses 14-point bold Arial in crimson.
    lblTitolo_ = textLine(shpSfondo, QStringLiteral("lblTitolo"), QStringLiteral("Argomento della guida."),
                          {QStringLiteral("Arial"), 14, true, kCrimson});
    // The longest topic titles go on two lines rather than past the frame.
    lblTitolo_->setWordWrap(true);
    header->addSpacing(8);
    header->addWidget(lblTitolo_, 1);
    layout->addLayout(header);

    txtGuida_ = new QPlainTextEdit(shpSfondo);
    txtGuida_->setObjectName(QStringLiteral("txtGuida"));
    txtGuida_->setReadOnly(true);
    txtGuida_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont textFont(QStringLiteral("Verdana"));
    textFont.setPointSize(9);
    textFont.setBold(true);
    txtGuida_->setFont(textFont);
    layout->addWidget(txtGuida_, 1);

    auto* footer = new QHBoxLayout;
    auto* imgPDF = new ui::PictureButton(shpSfondo, QStringLiteral("imgPDF"), ui::Picture::Pdf,
                                         QColor(0xC6, 0x28, 0x28), QSize(30, 30));
    auto* lnkWeb =
        new LinkLabel(shpSfondo, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"));
    footer->addWidget(imgPDF);
    footer->addWidget(lnkWeb);
    footer->addStretch(1);
    auto* btnChiudi = shellButton(shpSfondo, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    footer->addWidget(btnChiudi);
    layout->addLayout(footer);

    // bindLink is given both the link label and the PDF picture, with lnkWebClick as their action.
    bindLink(lnkWeb, imgPDF, [this] { lnkWebClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

void TfrmGuida::setTopic(const QString& title, const QString& text)
{
    lblTitolo_->setText(title);
    txtGuida_->setPlainText(text);
}

void TfrmGuida::btnChiudiClick() { chiudi(); }

void TfrmGuida::lnkWebClick()
{
    // ensureManual writes the manual when it is missing; if that fails, a warning is shown and
    // nothing is opened.
    if (!ensureManual()) {
        platform::warning(this, kManualUnwritable);
        return;
    }
    // The manual's path in the program folder is passed wrapped in double quotes.
    platform::TMisc::Open(u'"' + storage::programFile(kManualFile) + u'"', this);
}

void GuidaContestuale(QWidget* owner, const QString& title, const QString& text)
{
    // The callback receives the new window, so the title and text are set through setTopic.
    ui::DialogoModale<TfrmGuida>(owner, [&](TfrmGuida& guida) { guida.setTopic(title, text); });
}

// Forwards a parsed topic's title and text to the overload above.
void GuidaContestuale(QWidget* owner, const HelpTopic& topic) { GuidaContestuale(owner, topic.title, topic.text); }

}  // namespace app
