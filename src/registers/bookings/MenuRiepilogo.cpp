/*
 * Builds and runs the form that asks for a year, a plate and a day-and-month interval before
 * opening the availability summary. build lays out the card and wires the field conventions, and
 * FormShow resets everything on each show the program requests. Visualizza runs showSummary, which
 * checks the yearly archive, the four lists, both dates and their order. It then writes the
 * archive path into the hidden lblFile and opens TfrmRiepilogo modally. The composed dates stay in
 * the hidden lblDataInizio and lblDataFine.
 */
#include "registers/bookings/MenuRiepilogo.h"

#include "core/Dates.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "registers/bookings/Riepilogo.h"
#include "storage/YearlyArchive.h"
#include "ui/Builders.h"
#include "ui/DateLists.h"
#include "ui/FieldConventions.h"
#include "ui/YearChooser.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace registers {

namespace {

// Shown whenever showSummary throws a std::exception.
const QString kInaccessibile = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

// The four day and month lists; build walks them to set their typing rule and FormShow walks them
// to blank them.
const char* const kLists[] = {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"};

// Adds a word-wrapped label to into, named so that findChild can find it.
QLabel* addText(QWidget* parent, QBoxLayout* into, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    into->addWidget(label);
    return label;
}

}  // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* parent)
    : ui::LongLivedWindow(parent), fields_(new ui::FieldConventions(this))
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    setWindowTitle(QStringLiteral(" Corvesta 2.0 - Riepilogo disponibilità veicoli"));
    ui::setFrame(this, ui::Frame::Maximised);
    build();
}

void TfrmMenuRiepilogo::build()
{
    // The card is the parent of every visible control built below, and column belongs to it.
    QVBoxLayout* column = ui::centredCard(this, QStringLiteral("shpSfondo"), 640);
    column->setContentsMargins(28, 20, 28, 20);
    column->setSpacing(10);
    QWidget* card = column->parentWidget();
    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(ui::pictureIcon(ui::Picture::Calendar).pixmap(56, 56));
    head->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    addText(card, texts, "lblRigo01",
            QStringLiteral("E' possibile visualizzare il riepilogo per intervallo di tempo delle prenotazioni "
                           "registrate per ogni veicolo del parco auto."));
    addText(card, texts, "lblRigo02",
            QStringLiteral("Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo."));
    head->addLayout(texts, 1);
    column->addLayout(head);

    addText(card, column, "lblRigo03",
            QStringLiteral("Indicare l'anno solare di interesse e la targa dell'automezzo."));
    addText(card, column, "lblRigo04",
            QStringLiteral("Per ottenere il riepilogo di tutti i veicoli del parco auto, lasciare in bianco il campo "
                           "Targa."));
    auto* row = new QHBoxLayout;
    // Four characters, digits only. copyYear mirrors its text into lblAnnoInizio and lblAnnoFine.
    txtAnno_ = ui::addEdit(row, QStringLiteral("txtAnno"), QStringLiteral("Anno:"), 4, 4, ui::Keys::Digits);
    ui::addEdit(row, QStringLiteral("txtTipologia"), QStringLiteral("Targa:"), 30, 20);
    row->addStretch(1);
    column->addLayout(row);

    addText(card, column, "lblRigo05",
            QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare."));
    // The suffix is the one that copyYear, FormShow and buildBound append to reach the day, month
    // and year controls by name.
    ui::addDateGroup(card, column, QStringLiteral("Inizio"), QStringLiteral(" Data inizio intervallo: "), 9);
    ui::addDateGroup(card, column, QStringLiteral("Fine"), QStringLiteral(" Data fine intervallo: "), 9);

    lblAttendere_ = new QLabel(QStringLiteral("Caricamento riepilogo in corso. Attendere..."), card);
    lblAttendere_->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere_->setStyleSheet(QStringLiteral("color: darkcyan; font-weight: bold;"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblAttendere_, 1);
    auto* btnEsci = new QPushButton(QStringLiteral("Esci"), card);
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    auto* btnVisualizza = new QPushButton(QStringLiteral("Visualizza riepilogo"), card);
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    buttons->addWidget(btnEsci);
    buttons->addWidget(btnVisualizza);
    column->addLayout(buttons);

    // Never shown: buildBound and showSummary use them to hold the interval dates and the archive
    // path as text.
    for (const char* name : {"lblDataInizio", "lblDataFine", "lblFile"})
        ui::addHiddenLabel(this, QString::fromLatin1(name));

    // The highlight and Return order: year, plate, start day and month, end day and month. Return
    // from the last field goes on to btnVisualizza.
    const QStringList chain = {QStringLiteral("txtAnno"),         QStringLiteral("txtTipologia"),
                               QStringLiteral("txtGiornoInizio"), QStringLiteral("txtMeseInizio"),
                               QStringLiteral("txtGiornoFine"),   QStringLiteral("txtMeseFine")};
    fields_->highlight(chain);
    fields_->returnChain(chain + QStringList{QStringLiteral("btnVisualizza")}, false);
    ui::setupYearField(*fields_, txtAnno_, findChild<QWidget*>(QStringLiteral("txtTipologia")));
    // Runs both on key release and on leaving the field, so the two year labels never lag behind
    // the typed year.
    fields_->onKeyRelease(QStringLiteral("txtAnno"), [this] { copyYear(); });
    fields_->onExit(QStringLiteral("txtAnno"), [this] { copyYear(); });
    fields_->foldOnRelease(QStringLiteral("txtTipologia"), ui::Fold::UpperTrimmed);
    for (const char* name : kLists) {
        // Month lists accept typing; day lists swallow it, so a day can come only from its list.
        const bool month = QLatin1String(name).startsWith(QLatin1String("txtMese"));
        ui::dateTimeList(*fields_, findChild<QComboBox*>(QLatin1String(name)),
                         month ? ui::ListTyping::Allowed : ui::ListTyping::Swallowed);
    }

    ui::waitingNotice(lblAttendere_, btnVisualizza);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &ui::LongLivedWindow::closeWindow);
}

void TfrmMenuRiepilogo::copyYear()
{
    // Trimmed, so blanks typed around the year do not reach the labels.
    const QString year = core::platformTrim(txtAnno_->text());
    ui::setControlText(this, QStringLiteral("lblAnnoInizio"), year);
    ui::setControlText(this, QStringLiteral("lblAnnoFine"), year);
}

void TfrmMenuRiepilogo::showEvent(QShowEvent* event)
{
    ui::LongLivedWindow::showEvent(event);
    // Events from the window system, such as restoring a minimised window, leave the fields as
    // they are. Only a show requested by the program resets them.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMenuRiepilogo::FormShow()
{
    for (const char* name : kLists) {
        auto* list = findChild<QComboBox*>(QLatin1String(name));
        // Index -1 and an empty edit text leave each list blank, and showSummary then refuses it
        // until a choice is made.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
    ui::setControlText(this, QStringLiteral("txtTipologia"), QString());
    // Puts the current year in the year field and copies it to both year labels. Focus then goes
    // to the plate.
    txtAnno_->setText(ui::currentYearText());
    copyYear();
    findChild<QWidget*>(QStringLiteral("txtTipologia"))->setFocus();
}

// On close, navigation goes to the window named frmAvvio.
void TfrmMenuRiepilogo::FormClose() { ui::NavigazioneFinestre(this, QStringLiteral("frmAvvio")); }

bool TfrmMenuRiepilogo::buildBound(const QString& which, const QString& what)
{
    const QString label = QStringLiteral("lblData") + which;
    // The composed date is stored in lblData plus which before it is checked, so an invalid date
    // stays in that label.
    const QString date = ui::listDate(ui::controlText(this, QStringLiteral("txtGiorno") + which),
                                      ui::controlText(this, QStringLiteral("txtMese") + which),
                                      ui::controlText(this, QStringLiteral("lblAnno") + which));
    ui::setControlText(this, label, date);
    // IsDate also gets the current year. On failure the message names the bad date and which bound
    // it is, and focus returns to that bound's day list.
    if (core::IsDate(date, platform::clock().today().year()))
        return true;
    platform::plain(this, QStringLiteral("Attenzione: la data ") + core::platformTrim(date) + QStringLiteral(" di ") +
                              what + QStringLiteral(" intervallo non esiste.") + QStringLiteral("\n\r\n\r") +
                              QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data "
                                             "valida."));
    findChild<QWidget*>(QStringLiteral("txtGiorno") + which)->setFocus();
    return false;
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // Any std::exception from choosing the archive or showing the summary ends here as the
    // inaccessible-archive message. The waiting notice is hidden afterwards, whether or not
    // something was thrown.
    try {
        showSummary();
    } catch (const std::exception&) {
        platform::plain(this, kInaccessibile);
    }
    lblAttendere_->setVisible(false);
}

void TfrmMenuRiepilogo::showSummary()
{
    // Cleared first, so a bound left by an earlier failed attempt never survives an early return.
    ui::setControlText(this, QStringLiteral("lblDataInizio"), QString());
    ui::setControlText(this, QStringLiteral("lblDataFine"), QString());
    const std::optional<ui::ArchivioAnnuale> archive =
        ui::SceltaAnnoArchivio(this, txtAnno_, storage::kBookingsExtension);
    // No archive chosen: the click ends with no further message from here.
    if (!archive)
        return;
    const struct {
        const char* control;
        const char* message;
    } required[] = {
        {"txtGiornoInizio",
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
        {"txtMeseInizio", "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {"txtGiornoFine", "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {"txtMeseFine", "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
    };
    // The first blank list wins: one warning, focus on that list, and nothing after it is checked.
    for (const auto& r : required) {
        const QString control = QLatin1String(r.control);
        if (core::isBlank(ui::controlText(this, control))) {
            platform::warning(this, QString::fromUtf8(r.message));
            findChild<QWidget*>(control)->setFocus();
            return;
        }
    }
    // Short-circuit: the end date is built and checked only when the start date is valid.
    if (!buildBound(QStringLiteral("Inizio"), QStringLiteral("inizio")) ||
        !buildBound(QStringLiteral("Fine"), QStringLiteral("fine")))
        return;
    const int currentYear = platform::clock().today().year();
    const QString from = core::platformTrim(ui::controlText(this, QStringLiteral("lblDataInizio")));
    const QString to = core::platformTrim(ui::controlText(this, QStringLiteral("lblDataFine")));
    // Both dates are read back trimmed from the labels that buildBound filled. Equal dates pass;
    // only an end strictly before the start is refused.
    if (core::parseDate(from, currentYear) > core::parseDate(to, currentYear)) {
        platform::plain(this, QStringLiteral("Attenzione: la data di fine intervallo (") + to +
                                  QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + from +
                                  QStringLiteral(").") + QStringLiteral("\n\r\n\r") +
                                  QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un "
                                                 "intervallo di tempo valido."));
        return;
    }
    // Set only after every check has passed, just before the modal summary opens over this form.
    ui::setControlText(this, QStringLiteral("lblFile"), archive->path);
    ui::DialogoModale<TfrmRiepilogo>(this);
}

}  // namespace registers
