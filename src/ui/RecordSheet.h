#pragma once
// `StampaScheda`: the record sheet of a register editor, one page of caption
// and value pairs read from the controls on screen (saved or not), printed,
// previewed or written as PDF.
//
// An editor gives only its title and a table of pairs:
//
//   const ui::RecordSheet sheet{
//       QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"),
//       {{"Cognome e nome:", {ui::ctl("txtCliente")}},
//        {"Comune di nascita:", {ui::ctl("txtComuneNasc"), " ", ui::ctl("txtProvNasc")}},
//        {"Carta di credito:", {"N. ", ui::ctl("txtCarta"), "  -  Scadenza: ", ui::ctl("txtScadeCarta")}}},
//       QStringLiteral("Cliente.pdf")};
//   ui::StampaScheda(this, sheet, ui::SheetEnding::Pdf);
#include "platform/report/Report.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

class QWidget;

namespace ui {

// One piece of a pair's value: a fixed text, the trimmed text of the window's
// control with that objectName, or a value computed from the window.
class SheetPart {
public:
    using Compute = std::function<QString(const QWidget*)>;
    SheetPart(const char* fixed) : fixed_(QString::fromUtf8(fixed)) {}
    SheetPart(QString fixed) : fixed_(std::move(fixed)) {}
    template <class F>
    requires std::is_invocable_r_v<QString, F, const QWidget*> SheetPart(F compute) : compute_(std::move(compute)) {}

    static SheetPart control(const QString& name);
    QString read(const QWidget* window) const;

private:
    QString fixed_;
    Compute compute_;
};

// The trimmed text of the control `name` (an edit, combo, label...).
inline SheetPart ctl(const QString& name) { return SheetPart::control(name); }
// "Sì" when the check box `name` is ticked, else "No".
SheetPart chk(const QString& name);

// A caption and its value, the parts joined in order (the fixed parts stay
// when the controls are empty).
struct SheetPair {
    QString caption;
    std::vector<SheetPart> parts;
};

// A caption and the value read from the window.
struct SheetValue {
    QString caption;
    QString value;
    friend bool operator==(const SheetValue&, const SheetValue&) = default;
};

struct RecordSheet {
    QString title;                                    // into `txtTitolo`
    std::vector<SheetPair> pairs;                     // into `titCampo01`/`txtCampo01` and on
    QString pdfFileName;                              // written into the program folder by the PDF ending
    QString templateName = QStringLiteral("scheda");  // the booking sheet has its own
};

enum class SheetEnding { Print, Preview, Pdf };

// The values of the pairs as the window shows them now.
std::vector<SheetValue> readSheet(const QWidget* window, const std::vector<SheetPair>& pairs);

// "Stampa eseguita in data " + today + " alle ore " + the time (hh:mm:ss), from
// the clock service: the footer of every printed sheet and contract.
QString printedAtText();

// Fills a record-sheet report: portrait page, `txtTitolo`, each pair into
// `titCampo`nn and `txtCampo`nn (nn from 01), and `txtCalce`.
platform::report::Report fillRecordSheet(const QString& title, const std::vector<SheetValue>& values,
                                         const QString& templateName = QStringLiteral("scheda"));

// The command: fills the sheet from the window and prints it, shows the
// preview, or writes `pdfFileName` and offers to open it (`EsportazionePDF`).
// The window's controls are never changed.
void StampaScheda(QWidget* window, const RecordSheet& sheet, SheetEnding ending);

}  // namespace ui
