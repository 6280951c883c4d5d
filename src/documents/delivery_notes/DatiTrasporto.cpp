/*
 * Defines the transport-data dialog as a BlockDialog design. It has seven fields, and each pairs
 * an edit box with one of the delivery-note editor's hidden mem labels. Each box's capacity comes
 * from the TSchedaDDT record. The design also names the one caller key that Apply writes back
 * through. Both the design and the target list are function-local statics built on first use. That
 * matters because BlockDialog keeps only a reference to its design, so the design must outlive
 * every dialog built from it.
 */
#include "documents/delivery_notes/DatiTrasporto.h"

#include "storage/layouts/DocumentLayout.h"

namespace documents {

const std::vector<BlockTarget>& ApplicaDatiTrasporto()
{
    // A dialog opened with any caller key other than "ddt" closes on Apply without writing into
    // any editor.
    static const std::vector<BlockTarget> targets = {{QStringLiteral("ddt"), QStringLiteral("frmDDT")}};
    return targets;
}

namespace {

const BlockDialogDesign& transportDesign()
{
    static const BlockDialogDesign design = [] {
        BlockDialogDesign d;
        d.name = QStringLiteral("frmDatiTrasporto");
        d.title = QStringLiteral(" Dati trasporto");
        d.heading = QStringLiteral("Dati trasporto");
        d.picture = ui::Picture::Road;
        d.size = QSize(766, 363);
        // BlockDialog looks up every label below in this layout and asserts that it is found, so
        // each memXxx name must be a control of TSchedaDDT.
        d.layout = storage::TSchedaDDT;
        d.fields = {
            {.control = QStringLiteral("txtVettore"),
             .caption = QStringLiteral("Vettore:"),
             .label = QStringLiteral("memVettore")},
            {.control = QStringLiteral("txtDestinazione"),
             .caption = QStringLiteral("Destinazione merce:"),
             .label = QStringLiteral("memDestinazione")},
            {.control = QStringLiteral("txtCausale"),
             .caption = QStringLiteral("Causale del trasporto:"),
             .label = QStringLiteral("memCausale")},
            {.control = QStringLiteral("txtAspetto"),
             .caption = QStringLiteral("Aspetto esteriore dei beni:"),
             .label = QStringLiteral("memAspetto")},
            {.control = QStringLiteral("txtOraPartenza"),
             .caption = QStringLiteral("Ora e data inizio trasporto:"),
             .label = QStringLiteral("memOraPartenza"),
             .clockButton = QStringLiteral("impOraPartenza")},
            {.control = QStringLiteral("txtOraConsegna"),
             .caption = QStringLiteral("Ora e data consegna:"),
             .label = QStringLiteral("memOraConsegna"),
             .clockButton = QStringLiteral("impOraConsegna")},
            {.control = QStringLiteral("txtPorto"),
             .caption = QStringLiteral("Porto:"),
             .label = QStringLiteral("memPorto"),
             .items = {QStringLiteral("Franco"), QStringLiteral("Assegnato")}},
        };
        // Points at the static list of ApplicaDatiTrasporto, which lives as long as the program,
        // so the pointer held by the design stays valid.
        d.targets = &ApplicaDatiTrasporto();
        return d;
    }();
    return design;
}

}  // namespace

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget* owner) : BlockDialog(owner, transportDesign()) {}

}  // namespace documents
