#pragma once
// The bookings-in-a-period menu " Corvesta 2.0 - Riepilogo disponibilità
// veicoli": a year, a plate text and an interval of days within the year; the
// button checks them and shows the summary of the bookings departing in it.
#include "ui/Windows.h"

class QLabel;
class QLineEdit;

namespace ui {
class FieldConventions;
}

namespace registers {

class TfrmMenuRiepilogo : public ui::LongLivedWindow {
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget* parent = nullptr);

    void btnVisualizzaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void FormClose() override;

private:
    void build();
    void FormShow();
    // The checks of the button, then the summary; false when a check stopped it.
    void showSummary();
    // Builds a bound of the interval ("Inizio" or "Fine") into its hidden label;
    // false (after its message) when it is no date.
    bool buildBound(const QString& which, const QString& what);
    void copyYear();

    ui::FieldConventions* fields_;
    QLineEdit* txtAnno_ = nullptr;
    QLabel* lblAttendere_ = nullptr;
};

}  // namespace registers
