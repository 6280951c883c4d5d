#pragma once
// The contract editor: one rental contract of a yearly archive on screen, bound
// to a contract kind (ContractKind). Each showing reads the six texts the
// editor remembers from the kind's settings section, returns to the start panel
// with the current year and clears the form; each closing writes the six texts
// back. New proposes the next number of the kind's numbering with today's date
// and time; Save checks the firm, number, date, place and customer; Calcola
// counts the rental days. Pickers write into the editor through its
// program-wide variable, by control names.
#include "app/NumberedEditor.h"
#include "app/Settings.h"
#include "contracts/common/ContractKind.h"
#include "ui/Windows.h"
#include "ui/YearlyEditor.h"

namespace contracts {

// The settings keys of the six remembered texts and their controls, in file order.
inline constexpr app::SettingControl kRememberedTexts[] = {
    {"Ditta", "txtDitta"},         {"Luogo", "txtLuogo"},
    {"Sede Ritiro", "txtSedeRit"}, {"Sede Riconsegna", "txtSedeRic"},
    {"Foro", "txtForo"},           {"Titolare Privacy", "txtPrivacy"},
};

class ContractEditor : public app::NumberedEditor<ui::YearlyRegisterEditor> {
    Q_OBJECT
public:
    ContractEditor(const ContractKind& kind, QWidget* parent = nullptr);

    const ContractKind& kind() const { return kind_; }

    void cmdNuovoClick() override;
    // The rental-day count.
    void cmdCalcolaClick();

    // The kind's own windows.
    void cmdTrovaClick();
    void cmdDaSaldareClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdWordClick();

    // The dialogs every contract editor opens with its caller key.
    void cmdImportaClick();
    void cmdFileClick();
    void cmdNumerazioneClick();
    void impClienteClick();
    void impVeicoloClick();
    void impTariffaClick();
    void btnCodFiscClick();
    void btnLogoClick();

protected:
    void FormShow() override;
    void clearForm() override;
    void beforeClose() override;

private:
    void build();
    void buildScreen(QVBoxLayout* content);
    void wireFields();
    void open(const Opener& opener);

    const ContractKind& kind_;
};

// The openers of a kind's own windows: its search and its extended contract
// learn the caller key `callerKey`; the unpaid list, the export and the
// printout open as they are.
template <class Search, class Unpaid, class Exporter, class Print, class Word>
ContractKind::Windows kindWindows(const QString& callerKey)
{
    return {
        [callerKey](ContractEditor& editor) {
            ui::DialogoModale<Search>(&editor, [&](Search& d) { ui::setChiaveChiamante(&d, callerKey); });
        },
        [](ContractEditor& editor) { ui::DialogoModale<Unpaid>(&editor); },
        [](ContractEditor& editor) { ui::DialogoModale<Exporter>(&editor); },
        [](ContractEditor& editor) { ui::DialogoModale<Print>(&editor); },
        [callerKey](ContractEditor& editor) {
            ui::DialogoModale<Word>(&editor, [&](Word& d) { ui::setChiaveChiamante(&d, callerKey); });
        },
    };
}

}  // namespace contracts
