/*
 * Builds the vehicle-data dialog out of one shared block-dialog design. A target table names the
 * editor window each caller key writes into. A one-time design holds the window's name, title,
 * picture, size, document layout and six fields, each tying an edit box to one of the editor's
 * hidden labels. The constructor hands that design to BlockDialog, and the editor's command opens
 * the dialog through openBlockDialog.
 */
#include "documents/output/DatiVeicolo.h"

#include "storage/layouts/DocumentLayout.h"

namespace documents {

const std::vector<BlockTarget>& ApplicaDatiVeicolo()
{
    // A function-local static built on the first call, so the pointer that the design stores below
    // keeps pointing at the same table for the rest of the program.
    static const std::vector<BlockTarget> targets = {
        {QStringLiteral("preventivi"), QStringLiteral("frmPreventivi")},
        {QStringLiteral("ndc"), QStringLiteral("frmNDC")},
        {QStringLiteral("fatture"), QStringLiteral("frmFatture")},
    };
    return targets;
}

namespace {

const BlockDialogDesign& vehicleDesign()
{
    // Built once, by a lambda that runs immediately; every later call returns this same object.
    static const BlockDialogDesign design = [] {
        BlockDialogDesign d;
        d.name = QStringLiteral("frmDatiVeicolo");
        d.title = QStringLiteral(" Dati veicolo");
        d.heading = QStringLiteral("Dati veicolo");
        d.picture = ui::Picture::Car;
        d.size = QSize(640, 330);
        d.layout = storage::TSchedaDocumento;
        // Each field pairs a control and its caption with the editor label it reads and writes;
        // only the plate carries a fold, ui::Fold::Upper.
        d.fields = {
            {.control = QStringLiteral("txtVeicolo"),
             .caption = QStringLiteral("Tipo veicolo:"),
             .label = QStringLiteral("memVeicolo")},
            {.control = QStringLiteral("txtMarca"),
             .caption = QStringLiteral("Marca e modello:"),
             .label = QStringLiteral("memMarca")},
            {.control = QStringLiteral("txtColore"),
             .caption = QStringLiteral("Colore:"),
             .label = QStringLiteral("memColore")},
            {.control = QStringLiteral("txtImmatricolazione"),
             .caption = QStringLiteral("Data immatricolazione:"),
             .label = QStringLiteral("memImmatricolazione")},
            {.control = QStringLiteral("txtAlimentazione"),
             .caption = QStringLiteral("Alimentazione:"),
             .label = QStringLiteral("memAlimentazione")},
            {.control = QStringLiteral("txtTarga"),
             .caption = QStringLiteral("Targa:"),
             .label = QStringLiteral("memTarga"),
             .foldOnRelease = ui::Fold::Upper},
        };
        // Stores the address of the static table, not a copy. That table finishes construction
        // before this design does, so it is destroyed after it.
        d.targets = &ApplicaDatiVeicolo();
        return d;
    }();
    return design;
}

}  // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner) : BlockDialog(owner, vehicleDesign()) {}

void openVehicleData(DocumentEditor& editor) { openBlockDialog<TfrmDatiVeicolo>(editor); }

}  // namespace documents
