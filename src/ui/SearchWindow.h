#pragma once
// `FinestraRicerca`: the search window of a register. Its criteria panel
// `panAvvio` holds up to ten criteria (edit boxes with captions, highlight and a
// Return ring); Cerca lists the records that match every filled criterion
// (`RicercaMultiCriterio`) in the result list `panContainer` (`FinestraElenco`),
// which takes the panel's place. The caller key in `lblMemory` decides what a
// double-click writes and where.
//
// A register's search window is a table: its criteria, its line, its file, its
// printout title and its fill table.
#include "ui/ListWindow.h"
#include "ui/MultiCriteria.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace ui {

struct SearchWindowDesign {
    ListWindowDesign window;  // title, size, file, line, printout title, fills
    std::vector<Criterion> criteria;
    int criteriaColumns = 2;  // the criteria stand in this many columns, row by row
    // The captions are named "tit" + the criterion's name without prefix, or,
    // with a prefix here, that prefix and the criterion's two-digit number
    // ("lblCampo01" for the first).
    QString captionPrefix;
};

class FinestraRicerca : public ListWindow {
    Q_OBJECT
public:
    FinestraRicerca(QWidget* owner, SearchWindowDesign design);

    void btnCercaClick();
    const std::vector<Criterion>& criteria() const { return criteria_; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::vector<Criterion> criteria_;
    QWidget* panAvvio_;
    QLabel* lblAttendere_;
    QLabel* lblConta_;
};

}  // namespace ui
