#pragma once
// The commercial document editor: one document of a yearly archive on screen,
// bound to a document kind (DocumentKind). The issuing firm, the customer with
// the vehicle or transport block, number, date and payment; thirty item rows in
// six pages of five; VAT rate and the five totals; note and flag. New proposes
// the next number of the kind's numbering; Save computes the totals first; the
// firm's data are shared by every document kind through the settings section
// "Ditta Emittente", read when the editor is shown and written when it closes.
//
// The documents menu opens the editor on a year (openArchiveYear); the pickers
// write into it through its program-wide variable, by control names.
#include "app/NumberedEditor.h"
#include "app/Settings.h"
#include "documents/editor/DocumentKind.h"
#include "ui/RegisterEditor.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class QBoxLayout;
class QFrame;
class QWidget;

namespace ui {
class UserEdits;
}

namespace documents {

// The settings section shared by the document editors, and its thirteen keys
// with their controls, in file order.
inline const QString kFirmSection = QStringLiteral("Ditta Emittente");
using SettingKey = app::SettingControl;
inline constexpr SettingKey kFirmKeys[] = {
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};

class DocumentEditor : public app::NumberedEditor<ui::RegisterEditor> {
    Q_OBJECT
public:
    DocumentEditor(const DocumentKind& kind, QWidget* parent = nullptr);

    const DocumentKind& kind() const { return kind_; }

    // Record handling.
    void cmdNuovoClick() override;
    // The totals of the rows (Calculate; Save, print, preview and PDF run it first).
    void cmdCalcolaClick();

    // The kind's own windows.
    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdNumerazioneClick();

    // The blocks.
    void btnCancDittaClick();
    void btnLogoClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void impClienteClick();
    void impOggiClick();
    void cmdDatiComputerClick();  // vehicle search
    void blockDataClick();        // cmdAntVeicolo or cmdDatiTrasporto

    // The item rows (each family has one handler, given the row or the page).
    // The rate search for row 1..30.
    void impMagClick(int row);
    // Shows page 1..6 of the rows, hides the others and puts the focus into its
    // first quantity (the page arrows).
    void pageArrowClick(int page);
    // The visible page of rows, 1..6.
    int visiblePage() const;

    // The hidden labels of the vehicle or transport block, in record order.
    QStringList blockLabels() const;

protected:
    void showEvent(QShowEvent* event) override;
    void clearForm() override;
    bool checkBeforeSave() override;
    void focusField(const QString& control) override;
    void beforeClose() override;

private:
    void build();
    QBoxLayout* buildFirmBlock(QBoxLayout* into);
    void buildCustomerBlock(QBoxLayout* into);
    void buildNumberBlock(QBoxLayout* into);
    void buildItemRows(QWidget* area);
    void wireItemRows();
    void wireHeader();
    void showPage(int page);
    // Empties a row's amount (row 1..30; 0: none) and the five totals.
    void emptyAmounts(int row);
    // Computes the row amounts and the five totals from what the editor shows;
    // a text that is not a number stops it with a warning that names the field
    // and its row, the focus on that field. False then.
    bool computeFigures();
    void readFirmSettings();
    // Writes the firm block's keys whose fields still hold what the user typed
    // since the editor was shown: a document shown, filled or imported
    // afterwards changes no default, nor does a text the field refuses.
    void writeFirmSettings();
    // The capacity of the record field that the control shows.
    int capacityOf(const char* control) const;
    void open(const Opener& opener);

    const DocumentKind& kind_;
    ui::UserEdits* firmEdits_ = nullptr;
};

// What the documents menu does once a year of exactly four digits is chosen:
// points the editor at that year's archive (lblFile: program folder, year and
// the kind's extension), sets lblAnno and the title with the year. Any other
// text changes nothing and gives false (the menu shows its four-digit warning).
bool openArchiveYear(DocumentEditor& editor, QStringView year);

// The help topic of the document editors and of their menus.
QString documentsHelpTitle();
QString documentsHelpText();

}  // namespace documents
