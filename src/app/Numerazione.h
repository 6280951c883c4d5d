#pragma once
// Document numbering (`ImpostaNumerazione`): the dialog that sets where the
// automatic numbering of one of the six numbered document kinds starts and
// whether the calendar year follows the number. Each kind has its own section of
// the settings file, named by the caller key.
#include "ui/Windows.h"

class QCheckBox;
class QLineEdit;

namespace app {

inline const QString kNumberingStartKey = QStringLiteral("Inizio");
inline const QString kNumberingYearKey = QStringLiteral("Indicazione Anno Solare");

// The settings section of a caller key ("fatture" gives "Numerazione Fatture");
// empty for a key that is none of the six. Keys compare exactly.
QString numberingSection(const QString& key);

// What leaving the start field makes of its text: blank gives "1"; otherwise the
// number rounded to a whole number in the general numeric form (00250 gives 250,
// 0 stays 0); a text that is not a number gives "1".
QString normalisedStart(const QString& text);

// `TfrmNumerazione`: the start number `txtInizio` (five digits at most) and the
// box `chkTipo` (calendar year after the number), read from and written to the
// section that the caller key in lblMemory names.
class TfrmNumerazione : public ui::FixedDialog {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* owner);

    void txtInizioExit();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtInizio_;
    QCheckBox* chkTipo_;
};

// The numbering button of an editor: opens the dialog owned by `owner` with the
// caller key and the title.
void ImpostaNumerazione(QWidget* owner, const QString& key, const QString& title);

}  // namespace app
