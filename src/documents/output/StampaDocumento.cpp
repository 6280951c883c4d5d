/*
 * Fills a document's report template from the editor's controls and runs the dialog that prints,
 * previews or exports it. printedObjects lists, for the kind, each report text object with the
 * parts that make up its text: fixed strings, control values, and parts that vanish when their
 * control is empty. fillDocumentReport loads the kind's template, sets the logo and writes each
 * object's joined text. DocumentPrintWindow shows the explanation for its ending and loads the
 * firm logo on shows the program makes. Its button fills the report, then prints, previews or
 * exports it.
 */
#include "documents/output/StampaDocumento.h"

#include "app/Logo.h"
#include "app/ShellWidgets.h"
#include "core/Format.h"
#include "documents/editor/DocumentEditor.h"
#include "platform/Services.h"
#include "storage/layouts/DocumentLayout.h"
#include "ui/RecordSheet.h"
#include "ui/ReportOutput.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace documents {

namespace {

using ui::ctl;
using ui::SheetPart;

// A report object and the parts of its text, read from the editor.
struct Printed {
    QString object;
    std::vector<SheetPart> parts;
};

// `caption` followed by the control's trimmed text, or nothing when that is empty.
SheetPart ifFilled(const QString& caption, const QString& control)
{
    // The control part is built once and later read against whichever editor is passed. A blank
    // value drops the caption as well, so "C.F. " never prints on its own.
    return SheetPart([caption, part = ctl(control)](const QWidget* editor) {
        const QString value = part.read(editor);
        return value.isEmpty() ? QString() : caption + value;
    });
}

// Report text takes inline <b> markup, as the heading entries below also write it directly.
QString bold(const QString& text) { return QStringLiteral("<b>") + text + QStringLiteral("</b>"); }

// The lines of the vehicle or transport block: object, caption, editor label.
struct BlockLine {
    const char* object;
    const char* caption;
    const char* label;
};
constexpr BlockLine kVehicleLines[] = {
    {"txtVeicolo", "Tipo veicolo:  ", "memVeicolo"},
    {"txtMarca", "Marca e modello:  ", "memMarca"},
    {"txtColore", "Colore:  ", "memColore"},
    {"txtImmatricolazione", "Data immatricolazione:  ", "memImmatricolazione"},
    {"txtAlimentazione", "Alimentazione:  ", "memAlimentazione"},
    {"txtTarga", "Targa:  ", "memTarga"},
};
constexpr BlockLine kTransportLines[] = {
    {"txtVettore", "Vettore:  ", "memVettore"},
    {"txtDestinazione", "Destinazione merce:  ", "memDestinazione"},
    {"txtCausale", "Causale del trasporto:  ", "memCausale"},
    {"txtAspetto", "Aspetto esteriore dei beni:  ", "memAspetto"},
    {"txtOraPartenza", "Inizio trasporto:  ", "memOraPartenza"},
    {"txtOraConsegna", "Consegna:  ", "memOraConsegna"},
    {"txtPorto", "Porto:  ", "memPorto"},
};

// Every text object of the document and what it prints, in filling order.
std::vector<Printed> printedObjects(const DocumentKind& kind)
{
    auto c = [](const char* name) { return ctl(QLatin1String(name)); };
    // Each entry is a report object name and its parts. String literals and c(...) results share
    // one list, so each becomes a SheetPart.
    std::vector<Printed> printed = {
        // Heading.
        {"txtNumFatt", {"<b>" + kind.output.printedNumber, c("txtNumFatt"), "</b>"}},
        {"txtData", {"<b>Data emissione:  ", c("txtData"), "</b>"}},
        // The issuing firm, printed also when empty.
        {"txtDitta", {"<b>", c("txtDitta"), "</b>"}},
        {"txtViaDitta", {"<b>", c("txtViaDitta"), "</b>"}},
        {"txtCittaDitta", {"<b>", c("txtCapDitta"), " ", c("txtCittaDitta"), " ", c("txtProvDitta"), "</b>"}},
        {"txtIvaDitta", {"<b>P.IVA: ", c("txtIvaDitta"), "  C.F. ", c("txtCodFiscDitta"), "</b>"}},
        {"txtLibero01", {c("txtLibero01")}},
        {"txtLibero02", {c("txtLibero02")}},
        // The customer; the tax code and VAT number only when given.
        {"txtCliente", {"<b>", c("txtCliente"), "</b>"}},
        {"txtViaCliente", {"<b>", c("txtViaCliente"), "</b>"}},
        {"txtCittaCliente", {"<b>", c("txtCapCliente"), " ", c("txtCittaCliente"), " ", c("txtProvCliente"), "</b>"}},
        {"txtCodFiscCliente", {ifFilled(QStringLiteral("C.F. "), QStringLiteral("txtCodFiscCliente"))}},
        {"txtIvaCliente", {ifFilled(QStringLiteral("P.IVA: "), QStringLiteral("txtIvaCliente"))}},
        // Terms and notes, their captions printed also when empty.
        {"txtRiferimenti", {c("txtRiferimenti")}},
        {"txtPagamento", {"Pagamento: ", c("txtPagamento")}},
        {"txtBanca", {"Banca d'appoggio: ", c("txtBanca")}},
        {"txtIban", {"IBAN: ", c("txtIban")}},
        {"txtNote", {"Note: ", c("txtNote")}},
        // The item table.
        {"titQuant", {bold(QStringLiteral("Quant."))}},
        {"titCodice", {bold(QStringLiteral("Codice art."))}},
        {"titDesc", {bold(QStringLiteral("Descrizione"))}},
        {"titPrezzo", {bold(QStringLiteral("Prezzo"))}},
        {"titPercSconto", {bold(QStringLiteral("% Sc."))}},
        {"titImporto", {bold(QStringLiteral("Imp. tot."))}},
    };
    // The rows keep their places, column by column: every quantity, then every code...
    for (const char* column : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"}) {
        // Rows are numbered from 1 up to storage::kDocumentRows, matching the report objects'
        // names.
        for (int row = 1; row <= storage::kDocumentRows; ++row) {
            // %02d pads the row, so column "txtPrezzo" and row 3 give "txtPrezzo03", and row 12
            // gives "txtPrezzo12".
            const QString name = QString::asprintf("%s%02d", column, row);
            printed.push_back({name, {ctl(name)}});
        }
    }
    // Captions come first, then values. The last caption is the kind's own printed total. Of the
    // values, only the total is bold, with a space kept inside the tag.
    const std::vector<Printed> totals = {
        {"titTotImponibile", {bold(QStringLiteral("TOT. IMPONIBILE"))}},
        {"titPercIva", {bold(QStringLiteral("% IVA"))}},
        {"titTotImposta", {bold(QStringLiteral("TOT. IMPOSTA"))}},
        {"titTotIva", {bold(QStringLiteral("TOT. IVA INCLUSA"))}},
        {"titTotEsente", {bold(QStringLiteral("TOT. ESENTE"))}},
        {"titTotFattura", {bold(kind.output.printedTotal)}},
        {"txtTotImponibile", {c("txtTotImponibile")}},
        {"txtPercIva", {c("txtPercIva")}},
        {"txtTotImposta", {c("txtTotImposta")}},
        {"txtTotIva", {c("txtTotIva")}},
        {"txtTotEsente", {c("txtTotEsente")}},
        {"txtTotFattura", {"<b>", c("txtTotFattura"), " </b>"}},
    };
    // Appended after every item row, so the totals follow the table in filling order.
    printed.insert(printed.end(), totals.begin(), totals.end());
    // The vehicle or transport lines, their captions printed also when empty.
    const auto addBlock = [&printed, &c](const auto& lines) {
        for (const BlockLine& line : lines)
            printed.push_back({QLatin1String(line.object), {QString::fromUtf8(line.caption), c(line.label)}});
    };
    // Any kind whose block is not Vehicle gets the transport lines, so every kind prints exactly
    // one of the two blocks.
    if (kind.block == BlockKind::Vehicle)
        addBlock(kVehicleLines);
    else
        addBlock(kTransportLines);
    return printed;
}

// The explanation and button of the preview and PDF windows, the same for every kind.
struct WindowTexts {
    QString objectName;
    QString title;
    QString heading;
    QStringList lines;
    QString button;
};

WindowTexts windowTexts(const DocumentKind& kind, PrintEnding ending)
{
    const DocumentKind::Output& o = kind.output;
    // Print takes every text from the kind, with the title standing in when there is no heading.
    // Preview and PDF use fixed texts and take only their object name from the kind.
    switch (ending) {
    case PrintEnding::Print:
        return {o.printWindow, o.printTitle, o.printHeading.isEmpty() ? o.printTitle : o.printHeading,
                o.printExplanation, o.printButton};
    case PrintEnding::Preview:
        return {o.previewWindow,
                QStringLiteral("Anteprima di stampa"),
                QStringLiteral("Anteprima di stampa"),
                {QStringLiteral("Questa operazione consente di"),
                 QStringLiteral("visualizzare in anteprima i dati che"), QStringLiteral("appariranno in stampa."),
                 QString(), QStringLiteral("Fare clic su Mostra anteprima"),
                 QStringLiteral("per visualizzare il documento"), QStringLiteral("sullo schermo prima di eseguire"),
                 QStringLiteral("la stampa su carta.")},
                QStringLiteral("Mostra anteprima")};
    // Pdf leaves the switch so that its texts follow it, which also gives the function a return on
    // every path.
    case PrintEnding::Pdf: break;
    }
    return {o.pdfWindow,
            QStringLiteral("Esporta in PDF"),
            QStringLiteral("Esporta in PDF"),
            {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("esportare in formato PDF il documento"),
             QStringLiteral("con i dati immessi nei campi di testo."), QString(),
             QStringLiteral("Premere il pulsante Crea PDF"), QStringLiteral("per esportare il documento in"),
             QStringLiteral("un file PDF oppure fare clic su"), QStringLiteral("Annulla se si desidera annullare"),
             QStringLiteral("l'operazione.")},
            QStringLiteral("Crea PDF")};
}

ui::Picture pictureOf(PrintEnding ending)
{
    // The same layout as windowTexts: Pdf falls through to the final return.
    switch (ending) {
    case PrintEnding::Print: return ui::Picture::Print;
    case PrintEnding::Preview: return ui::Picture::Preview;
    case PrintEnding::Pdf: break;
    }
    return ui::Picture::Pdf;
}

QLabel* hiddenPicture(QWidget* parent, const QString& name, const QImage& picture)
{
    // The label stays hidden and is found again by its name; showEvent looks up imgLogo this way.
    QLabel* label = ui::addHiddenLabel(parent, name);
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

}  // namespace

platform::report::Report fillDocumentReport(const QWidget* editor, const DocumentKind& kind, const QImage& logo)
{
    // The template is loaded anew on each call, so nothing from an earlier filling carries over;
    // the page is always set to portrait.
    platform::report::Report report = platform::report::Report::load(kind.output.reportTemplate);
    report.setName(kind.output.reportName);
    report.setOrientation(QPageLayout::Portrait);
    report.setPicture(QStringLiteral("imgLogo"), logo);
    // Each object's parts are read from the editor and joined in order. An empty control adds
    // nothing, while the fixed captions around it still print.
    for (const Printed& p : printedObjects(kind)) {
        QString text;
        for (const SheetPart& part : p.parts)
            text += part.read(editor);
        report.setText(p.object, text);
    }
    return report;
}

DocumentPrintWindow::DocumentPrintWindow(DocumentEditor& editor, PrintEnding ending)
    : ui::FixedDialog(&editor, ui::Frame::FixedCentredOwner, QSize(470, 300)), editor_(editor), ending_(ending)
{
    // FormCreate: the program's number and date format.
    core::applyProgramFormat();
    // The texts are chosen once, here, from the editor's kind and the ending.
    const WindowTexts texts = windowTexts(editor.kind(), ending);
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);

    QVBoxLayout* layout =
        app::bandedBody(this, texts.heading, QStringLiteral("imgStampa"), pictureOf(ending), QMargins(24, 12, 24, 14));
    QWidget* body = layout->parentWidget();
    layout->setSpacing(1);
    // n counts only the lines that have text, so the labels run lblRigo01, lblRigo02 and on
    // without gaps. A blank line becomes a 10-pixel space instead of a label, so the seven text
    // lines of the preview give lblRigo01 to lblRigo07.
    int n = 0;
    for (const QString& line : texts.lines) {
        if (line.isEmpty()) {
            layout->addSpacing(10);
            continue;
        }
        layout->addWidget(app::textLine(body, QStringLiteral("lblRigo%1").arg(++n, 2, 10, QLatin1Char('0')), line));
    }
    layout->addStretch(1);
    auto* btnAnnulla = app::shellButton(body, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 110);
    auto* btnStampa = app::shellButton(body, QStringLiteral("btnStampa"), texts.button, 140);
    layout->addLayout(app::buttonRow({btnAnnulla, btnStampa}, true));

    // imgLogo starts empty and is filled in showEvent; imgTemp holds the default logo.
    hiddenPicture(this, QStringLiteral("imgLogo"), QImage());
    hiddenPicture(this, QStringLiteral("imgTemp"), app::defaultLogo());

    connect(btnAnnulla, &QPushButton::clicked, this, &DocumentPrintWindow::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &DocumentPrintWindow::btnStampaClick);
}

void DocumentPrintWindow::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    // Shows that come from the window system return here, so the logo is read again only on shows
    // the program makes.
    if (event->spontaneous())
        return;
    // `LogoDitta`: "Logo.bmp", or the default picture when it cannot be read or
    // is a symbolic link.
    logo_ = app::LogoDitta();
    // logo_ is the image btnStampaClick hands to the report, and this label shows the same
    // picture.
    findChild<QLabel*>(QStringLiteral("imgLogo"))->setPixmap(QPixmap::fromImage(logo_));
}

void DocumentPrintWindow::btnStampaClick()
{
    // The report is filled anew on each click, from the editor's controls as they are at that
    // moment.
    platform::report::Report report = fillDocumentReport(&editor_, editor_.kind(), logo_);
    switch (ending_) {
    case PrintEnding::Print: print(report); break;
    case PrintEnding::Preview:
        report.preview(this);
        // Preview closes the dialog as soon as preview returns. Print and PDF close it only on
        // their own success.
        chiudi();
        break;
    case PrintEnding::Pdf:
        // The number box of the PDF has the kind's own fill (none, or white).
        report.setFill(QStringLiteral("shpNumFatt"), editor_.kind().output.pdfNumberFill);
        // Any result other than Opened leaves the dialog open, so the user can try again or
        // cancel.
        if (ui::EsportazionePDF(this, report, editor_.kind().output.pdfFile) == ui::PdfExportResult::Opened)
            chiudi();
        break;
    }
}

// The dialog stays open when printReport returns false.
void DocumentPrintWindow::print(const platform::report::Report& report)
{
    // The print dialog chooses the printer, the copies and the pages.
    if (ui::printReport(this, report))
        chiudi();
}

namespace {

void openPrintWindow(DocumentEditor& editor, PrintEnding ending)
{
    // A local owned by the editor; it is destroyed when runModal returns.
    DocumentPrintWindow window(editor, ending);
    ui::runModal(window);
}

}  // namespace

// The three commands differ only in the ending, which picks the texts, the picture and the action.
void openPrint(DocumentEditor& editor) { openPrintWindow(editor, PrintEnding::Print); }
void openPreview(DocumentEditor& editor) { openPrintWindow(editor, PrintEnding::Preview); }
void openPdf(DocumentEditor& editor) { openPrintWindow(editor, PrintEnding::Pdf); }

}  // namespace documents
