#pragma once
// File attachments (`ApplicaAllegati`): the dialog that edits the three attached
// files (path and description) of the record on screen in one of six editors, and
// opens them. The editor keeps them in its hidden labels lblFile01..03 and
// lblDesc01..03; the dialog writes them back there through the editor's variable.
#include "ui/Windows.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace app {

// The window variable a caller key writes into ("clienti" gives "frmClienti");
// empty for a key the dialog does not know.
QString attachmentTarget(const QString& key);

// `TfrmAllegaCartella`.
class TfrmAllegaCartella : public ui::FixedDialog {
    Q_OBJECT
public:
    static constexpr int kSlots = 3;

    explicit TfrmAllegaCartella(QWidget* owner);

    // Slot 0, 1 or 2 (controls ending in 01, 02, 03).
    // Browsing: a path that the record cannot hold (characters outside
    // Windows-1252) is refused with a warning and the slot keeps its file.
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void txtFileChange(int slot);
    // `ApplicaAllegati`: writes the six values into the window the caller key
    // names and closes; with a key it does not know it writes nothing and stays open.
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    struct Slot {
        QLineEdit* file;
        QLineEdit* description;
        QPushButton* open;
    };
    std::array<Slot, kSlots> slots_{};
};

// The attachment button of an editor: opens the dialog owned by `editor` with the
// caller key, pre-filled with the editor's six labels (trimmed).
void openAttachments(QWidget* editor, const QString& key);

}  // namespace app
