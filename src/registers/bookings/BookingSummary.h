#pragma once
// The booking summaries: the grid and spreadsheet export of the export windows
// with the 19 summary columns, filled with the bookings a window takes and then
// sorted by "Codice Univoco", that is by departure. The yearly, monthly and
// daily summaries of the booking editor and the bookings in a period are
// summaries; each says which bookings it takes.
#include "ui/ExportWindow.h"

#include <QStringList>

class QComboBox;
class QLabel;

namespace registers {

class BookingSummary : public ui::ExportWindow {
    Q_OBJECT
public:
    BookingSummary(QWidget* owner, const QString& title, ui::ListSource source, const QString& helpTitle,
                   const QString& helpText);

    // The help text of a summary: its opening paragraph, then how the bookings
    // are ordered and exported and that the file can be saved under any name.
    static QString summaryHelpText(const QString& opening);

protected:
    // Whether the booking belongs to the summary. Called on the threads that
    // read the file by parts at once: it reads the window, never writes it.
    virtual bool takes(const storage::RecordView& booking) const = 0;
    // Puts `widget` between the toolbar and the grid.
    void addAboveGrid(QWidget* widget);

private:
    static ui::ExportWindowDesign makeDesign(BookingSummary* self, const QString& title, ui::ListSource source,
                                             const QString& helpTitle, const QString& helpText);
};

// The summaries of the booking editor's year: the year is the editor's
// lblAnnoRit (through frmPrenotazioni), and the bookings are placed by their
// departure. The yearly summary fills on show; the monthly and daily ones when
// a month (and a day) is chosen on their choice panel `panAnno`.
class YearBookingSummary : public BookingSummary {
    Q_OBJECT
public:
    enum class Span { Year, Month, Day };
    YearBookingSummary(QWidget* owner, Span span);

    // Fills the grid for the chosen month or day; the choice panel gives way
    // to the grid unless the booking file has no records.
    void btnVisualizzaClick();

protected:
    bool takes(const storage::RecordView& booking) const override;
    bool FormShow() override;

private:
    void buildChoicePanel();

    Span span_;
    bool chosen_ = false;
    QString year_;
    QString month_;  // lower case, "marzo"
    QString day_;    // "01" to "31"
    QWidget* panAnno_ = nullptr;
    QComboBox* cboSelezione_ = nullptr;
    QComboBox* cboGiorno_ = nullptr;
};

}  // namespace registers
