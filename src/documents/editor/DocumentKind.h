#pragma once
// A kind of commercial document (quote, invoice, delivery note, credit note):
// everything in which the one document editor differs from kind to kind. The
// editor (DocumentEditor) is built from a kind; a new kind is a row of values
// and the openers of its own windows.
#include "storage/RecordLayout.h"
#include "ui/Builders.h"
#include "ui/RegisterEditor.h"

#include <QString>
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
    // Hints of the commands, of impCliente and of chkSaldata.
    std::vector<ui::CommandHint> hints;

    // Print computes the totals before its window opens (invoices).
    bool calculateBeforePrint = false;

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
};

}  // namespace documents
