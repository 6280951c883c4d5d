#pragma once
// The booking editor: the bookings of one yearly file "<anno>.car", chosen on
// the start panel, on screen one at a time.
#include "ui/YearlyEditor.h"

class QUrl;

namespace registers {

class TfrmPrenotazioni : public ui::YearlyRegisterEditor {
    Q_OBJECT
public:
    explicit TfrmPrenotazioni(QWidget* parent = nullptr);

    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdRiepAnnualeClick();
    void cmdRiepMensileClick();
    void cmdRiepGiornalieroClick();
    void cmdEmailClick();
    void impRitiroClick();
    void impRiconsegnaClick();
    void impClienteClick();
    void impVeicoloClick();
    void btnCodFiscClick();

    // The confirmation e-mail of the booking on screen: "mailto:" the address,
    // with subject and body, every value percent-encoded.
    QUrl confirmationLink() const;

protected:
    void yearOpened(const ui::ArchivioAnnuale& archive) override;
    void clearForm() override;
    bool checkBeforeSave() override;

private:
    void build();
    // Builds the date label of the departure ("Rit") or return ("Ric") from
    // its lists and year label; false (after its message) when it is no date.
    bool buildDate(const QString& suffix);
};

// The help topic of the booking editor.
QString bookingHelpTitle();
QString bookingHelpText();

}  // namespace registers
