#pragma once
// Document numbering (`ImpostaNumerazione`): the dialog that sets where the
// automatic numbering of one of the six numbered document kinds starts and
// whether the calendar year follows the number. Each kind has its own section of
// the settings file, named by the caller key.
#include "ui/Windows.h"

#include <QDate>

#include <optional>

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

// What New of a numbered editor reads from the key's section: the start
// ("Inizio", "1" when blank) and the year indication ("Indicazione Anno Solare"),
// each as read. Nothing when the settings file cannot be read (reported to
// `window`): New then stops rather than propose a number from a start it never saw.
struct Numbering {
    QString start;
    QString year;
};
std::optional<Numbering> readNumbering(QWidget* window, const QString& key);

// The number New proposes: the whole number of the start plus `count`, followed
// by "/" and the four-digit year of `today` when the year indication, trimmed, is
// exactly "Sì" (start 1, 12 records, "Sì" in 2024: "13/2024"). Nothing when the
// start is not a whole number.
std::optional<QString> proposedNumber(const Numbering& numbering, qint64 count, const QDate& today);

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
