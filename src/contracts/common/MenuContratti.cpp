/*
 * Builds the contract menu window and routes the operator's choice. The two contract buttons go
 * through choose, which first checks that the chosen editor window exists, then stores the
 * destination word as the menu's caller key and closes through DestinazioneMenu with
 * kDestinations. Esci and the window's own close use the same closeMenu call. closeEvent accepts
 * the close only when closeMenu reports true, so the menu stays up when the stored destination
 * names no window. The help title and text are free functions, so other code can use them.
 */
#include "contracts/common/MenuContratti.h"

#include "core/Format.h"
#include "ui/Builders.h"
#include "ui/Help.h"
#include "ui/ListWindow.h"
#include "ui/Pictures.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace contracts {

namespace {

// Maps each destination word to the window variable that DestinazioneMenu shows when the menu
// closes. The three words are the only ones choose and lblMemory's default use.
constexpr ui::MenuDestination kDestinations[] = {
    {"avvio", "frmAvvio"},
    {"ncc", "frmContrattiNCC"},
    {"nsc", "frmContrattiNSC"},
};

// The tint of the contract picture in the heading.
const QColor kColour(0x1F, 0x4E, 0x79);

}  // namespace

TfrmMenuContratti::TfrmMenuContratti(QWidget* parent) : ui::LongLivedWindow(parent)
{
    core::applyProgramFormat();
    // The stylesheet in build selects by this object name; without it the gradient background
    // would not apply.
    setObjectName(QStringLiteral("frmMenuContratti"));
    setWindowTitle(QStringLiteral(" Corvesta - Stesura Contratti di Corvesta con o senza conducente"));
    ui::setFrame(this, ui::Frame::Maximised);
    resize(1016, 713);
    build();
}

void TfrmMenuContratti::build()
{
    // The two selectors depend on the object names frmMenuContratti (set in the constructor) and
    // shpSfondo (given to centredCard below).
    setStyleSheet(QStringLiteral(
        "#frmMenuContratti { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EAF1F8, stop:1 #C9D9EA); }"
        "#shpSfondo { background: white; border-radius: 10px; }"));
    QVBoxLayout* column = ui::centredCard(this, QStringLiteral("shpSfondo"), 560);
    // The card is the column's parent widget. Every control below is parented to it so that it
    // sits on the white rounded card.
    QWidget* card = column->parentWidget();

    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("imgContratti"));
    picture->setPixmap(ui::picturePixmap(ui::Picture::Contract, QSize(64, 64), kColour));
    head->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    QLabel* instructions =
        ui::addListText(card, texts, "lblIstruzioni",
                        QStringLiteral("Premere il pulsante relativo al tipo di contratto da compilare e stampare."));
    instructions->setFont(QFont(QStringLiteral("Verdana"), 10));
    head->addLayout(texts, 1);
    column->addLayout(head);

    auto* choices = new QHBoxLayout;
    QFont font(QStringLiteral("Verdana"), 11);
    font.setBold(true);
    // Each tuple gives an object name, a caption and a picture. The names must match the
    // connectButtons entries at the end, which bind by object name.
    for (const auto& [name, caption, picture] :
         {std::tuple{"btnContrattoNSC", "Contratto N.S.C.", ui::Picture::Car},
          std::tuple{"btnContrattoNCC", "Contratto N.C.C.", ui::Picture::Person}}) {
        auto* button = new QPushButton(ui::pictureIcon(picture), QString::fromLatin1(caption), card);
        button->setObjectName(QLatin1String(name));
        button->setIconSize(QSize(28, 28));
        button->setMinimumHeight(56);
        button->setFont(font);
        button->setCursor(Qt::PointingHandCursor);
        // Keeps either button from turning into the default button, so Return does not pick a
        // contract.
        button->setAutoDefault(false);
        choices->addWidget(button);
    }
    column->addLayout(choices);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(new ui::PictureButton(card, QStringLiteral("imgGuida"), ui::Picture::Help,
                                              QColor(0x2E, 0x75, 0xB6), QSize(86, 70),
                                              ui::PictureButton::Shape::Captioned, QStringLiteral("Guida")));
    commands->addWidget(new ui::PictureButton(card, QStringLiteral("imgEsci"), ui::Picture::Power,
                                              QColor(0xC6, 0x28, 0x28), QSize(86, 70),
                                              ui::PictureButton::Shape::Captioned, QStringLiteral("Esci")));
    column->addLayout(commands);

    // Starts as "avvio", so Esci or closing the window without a choice shows frmAvvio through
    // kDestinations.
    ui::addHiddenLabel(this, QStringLiteral("lblMemory"), QStringLiteral("avvio"));

    // Binds each click by object name, so a renamed control would lose its handler.
    ui::connectButtons(this, {
                                 {"btnContrattoNSC", &TfrmMenuContratti::btnContrattoNSCClick},
                                 {"btnContrattoNCC", &TfrmMenuContratti::btnContrattoNCCClick},
                                 {"imgGuida", &TfrmMenuContratti::imgGuidaClick},
                                 {"imgEsci", &TfrmMenuContratti::imgEsciClick},
                             });
}

void TfrmMenuContratti::btnContrattoNSCClick() { choose(QStringLiteral("nsc"), QStringLiteral("frmContrattiNSC")); }

void TfrmMenuContratti::btnContrattoNCCClick() { choose(QStringLiteral("ncc"), QStringLiteral("frmContrattiNCC")); }

// The caller key is written only after the editor is found, so a missing editor leaves the earlier
// destination and the menu open.
void TfrmMenuContratti::choose(const QString& destination, const QString& editor)
{
    if (!ui::window(editor))
        return;
    ui::setChiaveChiamante(this, destination);
    closeMenu();
}

bool TfrmMenuContratti::closeMenu() { return ui::DestinazioneMenu(this, kDestinations); }

// The result is ignored: if the close fails, the menu simply stays.
void TfrmMenuContratti::imgEsciClick() { closeMenu(); }

// Ignoring the event keeps the window open when the stored destination has no window to show.
void TfrmMenuContratti::closeEvent(QCloseEvent* event)
{
    if (closeMenu())
        event->accept();
    else
        event->ignore();
}

void TfrmMenuContratti::imgGuidaClick() { ui::GuidaContestuale(this, contractMenuHelpTitle(), contractMenuHelpText()); }

QString contractMenuHelpTitle() { return QStringLiteral("Stesura dei contratti di Corvesta."); }

QString contractMenuHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral("Da questo menu di Corvesta 2.0 si accede alla stesura dei contratti di noleggio: il pulsante "
                       "Contratto N.S.C. apre i contratti di noleggio senza conducente, il pulsante Contratto N.C.C. "
                       "quelli di noleggio con conducente. Ogni contratto si può compilare digitando i dati oppure "
                       "importandoli da una prenotazione dell'archivio annuale delle prenotazioni."),
        QStringLiteral("Un contratto raccoglie i dati del Cliente, del conducente e dell'eventuale conducente "
                       "supplementare, il veicolo locato con il livello del carburante e i chilometri alla consegna, "
                       "la tariffa con i criteri di conteggio e di calcolo dell'eccedenza, le polizze assicurative, "
                       "il foro competente e il titolare del trattamento dei dati personali."),
        QStringLiteral("La casella Da saldare segnala i contratti non ancora pagati, che si possono elencare in un "
                       "riepilogo. I dati dei contratti senza conducente e delle patenti dei Clienti servono anche a "
                       "compilare i ricorsi contro le multe."),
        QStringLiteral("In ciascun archivio si possono cercare i contratti con più criteri contemporaneamente, "
                       "allegare file esterni a ogni contratto, stampare sul contratto breve il logo della propria "
                       "Ditta ed esportare tutti i contratti dell'anno in un file di Microsoft Excel."),
    };
    // CR LF twice, so a blank line separates each pair of paragraphs in the help.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace contracts
