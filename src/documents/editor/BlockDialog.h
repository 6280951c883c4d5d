#pragma once
// The dialogs of a document's block (the rented vehicle, or the transport of a
// delivery note): the editor keeps the block's values in hidden labels, and the
// dialog shows them in edit boxes for the operator to view and change. "Applica
// e chiudi" writes the trimmed texts back into the labels of the editor that the
// caller key names, then closes; "Annulla" closes and writes nothing. The values
// reach the archive only with the editor's next Save. A dialog is its design: the
// fields (caption, edit box, the editor's label), the keys it knows, its frame.
#include "documents/editor/DocumentEditor.h"
#include "storage/RecordLayout.h"
#include "ui/FieldConventions.h"
#include "ui/Pictures.h"
#include "ui/Windows.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace documents {

struct BlockField {
    QString control;  // the dialog's edit box (a combo edit when `items` are given)
    QString caption;
    QString label;  // the editor's hidden label that it shows and writes back
    // The drop-down items of a combo edit, which still takes any text.
    QStringList items = {};
    // A button beside the field that writes the time and date of now into it.
    QString clockButton = {};
    // Applied after every key release in the field.
    ui::Fold foldOnRelease = ui::Fold::None;
};

// A caller key and the editor it writes into.
struct BlockTarget {
    QString key;
    QString window;
};

struct BlockDialogDesign {
    QString name;  // the dialog's objectName
    QString title;
    QString heading;  // the band over the fields
    ui::Picture picture = ui::Picture::None;
    QSize size;
    // The record of the block: its fields give the boxes their capacities.
    storage::Layout layout;
    std::vector<BlockField> fields;
    // The keys known, tried in order and compared exactly; any other writes nothing.
    const std::vector<BlockTarget>* targets = nullptr;
};

// What a clock button writes: "Ore 09:05 del 03/04/2014".
QString clockText(const QDateTime& now);

class BlockDialog : public ui::FixedDialog {
    Q_OBJECT
public:
    BlockDialog(QWidget* owner, const BlockDialogDesign& design);

    // Each field gets the trimmed text of its label of `editor`.
    void preFill(const QWidget* editor);
    // "Applica e chiudi": writes the fields into the target's labels, then closes
    // whatever the key.
    void btnApplicaClick();
    void btnAnnullaClick();
    // Writes the time and date of now into the field.
    void clockClick(const QString& field);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const BlockDialogDesign& design_;
};

// Opens the block dialog owned by the editor, with the editor's caller key and
// its fields pre-filled from the editor's labels.
template <class Dialog>
void openBlockDialog(DocumentEditor& editor)
{
    ui::DialogoModale<Dialog>(&editor, [&editor](Dialog& dialog) {
        ui::setChiaveChiamante(&dialog, editor.kind().callerKey);
        dialog.preFill(&editor);
    });
}

}  // namespace documents
