#pragma once
// `FinestraImportazione`: the import windows that fill the window calling them
// from a record of another register's yearly archive (a booking into a
// contract...). A search window (`FinestraRicerca`) preceded by its year panel
// `panAnno`: the operator types the year (`SceltaAnnoArchivio`), the window
// keeps that year's path in its own hidden label lblFile and shows its criteria
// panel; Cerca, the result list, the quick find and the printout are those of
// the search window, and a double-click applies the fill of the caller key.
//
// An import window is a table: the search (title, line, criteria, fills and
// the register's layout), the archive's extension and the year panel's texts.
#include "ui/SearchWindow.h"

class QLineEdit;

namespace ui {

struct ImportWindowDesign {
    // The search; its source's path is the window's own lblFile (any path set
    // here is replaced).
    SearchWindowDesign search;
    QString extension;  // ".car"
    // The year panel: its heading, and the two notes under the year.
    QString heading;
    QString note;
    QString warning;
};

class FinestraImportazione : public FinestraRicerca {
    Q_OBJECT
public:
    FinestraImportazione(QWidget* owner, ImportWindowDesign design);

    // The year check; then the year's archive in lblFile and the criteria panel
    // in place of the year panel, with the focus on the first criterion.
    void btnApriClick();

    QWidget* panAnno() const { return panAnno_; }
    QLineEdit* txtAnno() const { return txtAnno_; }

protected:
    // Each showing: the year panel with the current year; the quick find forgotten.
    void FormShow() override;

private:
    QString extension_;
    QWidget* panAnno_;
    QLineEdit* txtAnno_;
};

}  // namespace ui
