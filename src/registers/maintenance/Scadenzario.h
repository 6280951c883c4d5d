#pragma once
// The maintenance schedule: one long-lived window with two panels. The start
// panel `panAvvio` (shown at every opening) takes the year to open, holds the
// calendar of the day and month lists and signals the deadlines of the current
// year that are imminent today, with a banner and a reminder sound. The editor
// panel `panContainer` shows one deadline of the open year's archive
// ("2025.sca", path in the hidden label lblFile).
#include "ui/YearlyEditor.h"

#include <QDate>

class QCalendarWidget;

namespace registers {

class TfrmScadenzario : public ui::YearlyRegisterEditor {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* parent = nullptr);

    // Start panel (btnApri, imgGuida and imgEsci are the yearly editor's).
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    // Editor panel.
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdDaConfermareClick();
    void cmdEsportaClick();
    void btnCodFiscClick();

    QCalendarWidget* calAppuntamenti() const { return calendar_; }

    // The reminder sound in the program folder.
    static constexpr const char* kReminderSound = "Avviso.mp3";

protected:
    // Each showing: the start panel with the current year, then the reminder.
    void FormShow() override;
    void yearOpened(const ui::ArchivioAnnuale& archive) override;
    void clearForm() override;
    bool checkBeforeSave() override;
    void clearForDuplicate() override;
    void beforeClose() override;

private:
    void build();
    // The calendar and the reminder, beside the year card.
    void buildStartAreas();
    // Drops the list selection of the four date and time lists; their texts stay.
    void dropListSelections();
    // Counts today's imminent deadlines of the current year and sets the
    // banner, the OK button and the sound.
    void signalImminentDeadlines();

    QCalendarWidget* calendar_ = nullptr;
    bool soundStarted_ = false;
};

// The help topic of the schedule.
QString scheduleHelpTitle();
QString scheduleHelpText();

}  // namespace registers
