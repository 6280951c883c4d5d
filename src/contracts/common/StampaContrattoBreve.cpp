/*
 * Print dialog for the short contract. Its title, size, report buttons, editor variable and
 * conditions file all come from a ShortContractDesign. Each report button fills its report
 * template from the contract editor's controls, the firm's logo and a printed-at footer, prints
 * it, and closes the dialog if printing succeeds. The conditions button opens a file from the
 * program folder. The logo is read each time the dialog is opened and reused by every print while
 * it stays open.
 */
#include "contracts/common/StampaContrattoBreve.h"

#include "app/Logo.h"
#include "core/Format.h"
#include "core/Text.h"
#include "platform/OpenTarget.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "ui/Pictures.h"
#include "ui/RecordSheet.h"
#include "ui/ReportOutput.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace contracts {

namespace {

// Seven instruction lines, one label each, named lblRigo01 to lblRigo07 in the constructor.
const char* const kLines[] = {
    "Questa operazione provvederà a", "stampare su carta il documento con", "i dati immessi nei campi di testo.",
    "Premere il pulsante Stampa per", "dare avvio alla stampa su carta",    "oppure premere Annulla per",
    "annullare l'operazione.",
};

// The look all the dialog's buttons share. Auto-default is off, so Return presses none of them.
QPushButton* dialogButton(QWidget* parent, const char* name, const QString& text, ui::Picture picture)
{
    auto* button = new QPushButton(ui::pictureIcon(picture), text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(30);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

StampaContrattoBreve::StampaContrattoBreve(QWidget* owner, ShortContractDesign design)
    : ui::FixedDialog(owner, ui::Frame::FixedCentredOwner, design.size), design_(std::move(design))
{
    core::applyProgramFormat();
    setWindowTitle(design_.title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 14);
    layout->setSpacing(2);

    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgStampa"));
    picture->setPixmap(ui::picturePixmap(ui::Picture::Print, QSize(48, 48)));
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* heading = new QLabel(design_.title, this);
    heading->setObjectName(QStringLiteral("lblTitolo"));
    QFont big(QStringLiteral("Verdana"));
    big.setPointSize(12);
    big.setBold(true);
    heading->setFont(big);
    top->addWidget(heading, 1);
    layout->addLayout(top);
    layout->addSpacing(6);

    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(9);
    for (int i = 0; i < int(std::size(kLines)); ++i) {
        auto* line = new QLabel(QString::fromUtf8(kLines[i]), this);
        // The fixed "0" gives two-digit names only up to nine lines; a tenth would be named
        // lblRigo010.
        line->setObjectName(QStringLiteral("lblRigo0%1").arg(i + 1));
        line->setFont(font);
        layout->addWidget(line);
    }
    layout->addStretch(1);

    // i is captured by value, so each button prints its own report. print looks it up again with
    // at().
    for (std::size_t i = 0; i < design_.reports.size(); ++i) {
        const ShortReport& r = design_.reports[i];
        QPushButton* button = dialogButton(this, r.button, QString::fromUtf8(r.caption), ui::Picture::Print);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { print(i); });
    }
    QPushButton* btnCondizioni =
        dialogButton(this, "btnCondizioni", QStringLiteral("Stampa Condizioni contrattuali (retro)"), ui::Picture::Pdf);
    QPushButton* btnAnnulla = dialogButton(this, "btnAnnulla", QStringLiteral("Annulla"), ui::Picture::Exit);
    layout->addWidget(btnCondizioni);
    layout->addWidget(btnAnnulla);
    connect(btnCondizioni, &QPushButton::clicked, this, &StampaContrattoBreve::btnCondizioniClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &StampaContrattoBreve::btnAnnullaClick);
}

void StampaContrattoBreve::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    // Spontaneous show events come from the window system; the logo is read again only when the
    // program shows the dialog, that is, on each opening.
    if (!event->spontaneous())
        logo_ = app::LogoDitta();
}

platform::report::Report StampaContrattoBreve::filledReport(std::size_t index) const
{
    // at() throws std::out_of_range for an index outside the design's reports.
    const ShortReport& r = design_.reports.at(index);
    const QWidget* editor = ui::window(design_.editorVariable);
    platform::report::Report report = platform::report::Report::load(r.templateName);
    report.setOrientation(QPageLayout::Portrait);
    // Falls back to reading the logo now when none was cached at show time, for example if
    // printing comes before any programmatic show.
    report.setPicture(QStringLiteral("imgLogo"), logo_.isNull() ? app::LogoDitta() : logo_);
    for (const ReportMemo& memo : r.memos) {
        const QString object = QLatin1String(memo.object);
        // Each memo prints its fixed label, then the editor control of the same object name after
        // core::platformTrim.
        report.setText(object, QString::fromUtf8(memo.label) + core::platformTrim(ui::controlText(editor, object)));
    }
    report.setText(QStringLiteral("txtCalce"), ui::printedAtText());
    return report;
}

void StampaContrattoBreve::print(std::size_t index)
{
    // The dialog closes only after a successful print; a cancelled or failed print leaves it open
    // for another try.
    if (ui::printReport(this, filledReport(index)))
        chiudi();
}

QString missingConditionsText(const QString& fileName)
{
    return QStringLiteral("Attenzione: il file \"") + fileName +
           QStringLiteral("\" delle condizioni contrattuali non è presente nella cartella del programma.");
}

void StampaContrattoBreve::btnCondizioniClick()
{
    // The file is looked up in the program folder. isFile also rejects a directory of that name,
    // which then gets the same warning.
    const QString path = storage::programFile(design_.conditionsFile);
    if (!QFileInfo(path).isFile()) {
        platform::warning(this, missingConditionsText(design_.conditionsFile));
        return;
    }
    // The path is quoted so that a folder path with spaces stays a single target.
    platform::TMisc::Open(u'"' + path + u'"', this);
}

}  // namespace contracts
