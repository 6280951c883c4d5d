#pragma once
// A kind of commercial document (quote, invoice, delivery note, credit note):
// everything in which the one document editor differs from kind to kind. The
// editor (DocumentEditor) is built from a kind; a new kind is a row of values
// and the openers of its own windows.
#include "storage/RecordLayout.h"
#include "ui/Builders.h"
#include "ui/RegisterEditor.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

class QWidget;

namespace documents {

class DocumentEditor;

// What stands between the payment terms and the item rows.
enum class BlockKind {
    Vehicle,    // the rented vehicle: "Dati veicolo" (vehicle search) and the vehicle-data dialog
    Transport,  // the transport data: "Dati trasporto" (transport-data dialog)
};

// Opens one of the kind's own windows, owned by the editor.
using Opener = std::function<void(DocumentEditor& editor)>;

// A command of one kind only (the invoice's quote import and summaries).
struct KindCommand {
    QString name;
    QString label;
    ui::Picture picture = ui::Picture::None;
    QString hint;
    Opener action;
};

struct DocumentKind {
    // The editor's program-wide variable, as the pickers and the menus find it.
    QString variable;
    // TSchedaDocumento, or TSchedaDDT for the transport block.
    storage::Layout layout;
    BlockKind block = BlockKind::Vehicle;
    // The yearly archive: four-digit year followed by this extension.
    QStringView extension;
    // The key the editor gives its dialogs (customer and vehicle searches,
    // vehicle or transport data, numbering, its own search); it also names the
    // numbering section of the settings file (app::numberingSection).
    QString callerKey;
    // The rate search of row NN gets this prefix followed by NN ("pre_art_07").
    QString rateKeyPrefix;

    // Texts.
    QString title;           // as designed, before a year is opened
    QString yearTitle;       // followed by the year once the menu opens one
    QString numberCaption;   // titNumFatt
    QString totalCaption;    // titTotFattura
    QString flagCaption;     // chkSaldata
    QString pendingLabel;    // the label of cmdSospese
    QString numberMissing;   // Save: the number is empty
    QString dateMissing;     // Save: the date is empty
    QString numberingTitle;  // the numbering dialog's title
    // The picture of the number section (imgNumFattura), the kind's emblem.
    ui::Picture emblem = ui::Picture::Note;
    // Hints of the commands, of impCliente and of chkSaldata.
    std::vector<ui::CommandHint> hints;

    // The kind's own windows, each added as it is built: a command whose window
    // is not there yet does nothing.
    struct Windows {
        Opener search;     // cmdTrova
        Opener pending;    // cmdSospese
        Opener exporter;   // cmdEsporta
        Opener print;      // cmdStampa
        Opener preview;    // cmdAnteprima
        Opener pdf;        // cmdPDF
        Opener blockData;  // cmdAntVeicolo (vehicle) or cmdDatiTrasporto (transport)
    } windows;

    // Commands of this kind only, placed before Guida.
    std::vector<KindCommand> commands;

    // What the kind's output windows (documents/output) say and write: the
    // printout of the document on screen (print, preview, PDF), the search, the
    // pending list and the spreadsheet export. The windows are the same for
    // every kind; these are the values in which they differ.
    struct Output {
        // The windows' names (their objectNames).
        QString printWindow;    // "TfrmStampaPrev"
        QString previewWindow;  // "TfrmAnteprimaPrev"
        QString pdfWindow;      // "TfrmCrea_PDF_Prev"
        QString searchWindow;   // "TfrmTrovaPreventivi"
        QString pendingWindow;  // "TfrmSospesi"
        QString exportWindow;   // "TfrmExpPreventivi"

        // The printout: its template in the report resources, its name (the
        // print job's), the texts put before the number and over the total,
        // the PDF file written into the program folder.
        QString reportTemplate = QStringLiteral("documento");
        QString reportName;     // "Preventivo"
        QString printedNumber;  // "Preventivo n. "
        QString printedTotal;   // "TOT. PREVENTIVO"
        QString pdfFile;        // "Preventivo.pdf"
        // The fill of the number box (shpNumFatt) in the PDF; none when invalid.
        QColor pdfNumberFill;
        // The print window: its title, the heading inside it (empty: the
        // title), its button and its explanation (an empty line parts the two
        // paragraphs).
        QString printTitle;  // "Stampa preventivo"
        QString printHeading;
        QString printButton = QStringLiteral("Stampa");
        QStringList printExplanation = {
            QStringLiteral("Questa operazione provvederà a"),     QStringLiteral("stampare su carta il documento con"),
            QStringLiteral("i dati immessi nei campi di testo."), QString(),
            QStringLiteral("Premere il pulsante Stampa per"),     QStringLiteral("dare avvio alla stampa su carta"),
            QStringLiteral("oppure premere Annulla per"),         QStringLiteral("annullare l'operazione.")};

        // The search and the pending list: titles, printout titles, the
        // caption of the number criterion, the words before the number in
        // each line, and the flag value (Saldata, trimmed) the pending list
        // selects: "Sì" for pending quotes and credit notes, "No" for unpaid
        // invoices and undelivered goods.
        QString searchTitle;        // " Trova preventivi in archivio"
        QString searchPrintTitle;   // "Riepilogo preventivi emessi"
        QString numberCriterion;    // "PREVENTIVO N."
        QString linePrefix;         // "Prev. n. "
        QString pendingTitle;       // "Riepilogo preventivi in sospeso"
        QString pendingPrintTitle;  // empty: the title
        QString pendingValue = QStringLiteral("Sì");

        // The export: title, spreadsheet file and worksheet, help title and the
        // documents its help names. The headers of the number, total and flag
        // columns are the editor's captions (numberCaption, totalCaption
        // without its colon, flagCaption).
        QString exportTitle;      // " Esporta archivio preventivi in Microsoft Excel"
        QString spreadsheetFile;  // "Preventivi.xls"
        QString worksheet;        // "Riepilogo annuale preventivi"
        QString exportHelpTitle;  // "Esportazione archivio preventivi in Microsoft Excel."
        QString exportHelpWhat;   // "tutti i preventivi emessi"
    } output;
};

}  // namespace documents
