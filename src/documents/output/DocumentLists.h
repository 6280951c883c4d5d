#pragma once
// The lists of a document kind's yearly archive, the one its editor has open:
// the search (ten criteria, lines sorted), the pending list (the documents
// whose flag holds the kind's pending value, in file order) and the
// spreadsheet export of every document. A double-click on a line reloads that
// document, whole, into the kind's editor. The windows are the same for every
// kind; the tables below take the kind's parameters, so that the quote import
// and any other window can list documents the same way.
#include "documents/editor/DocumentKind.h"
#include "ui/ExportWindow.h"
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/MultiCriteria.h"
#include "ui/SearchWindow.h"
#include "ui/SpreadsheetExport.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace documents {

class DocumentEditor;

// The archive the kind's editor has open: the path in its lblFile, trimmed.
ui::ListSource documentSource(const DocumentKind& kind);

// The line of a document: the kind's prefix ("Prev. n. "), number " del " date
// (25), "  " customer (35), "  P.I. " VAT number (11), "  Rif. " references
// (35), "  Tot. € " and the total.
const ui::RigaRiepilogo& documentLine(const DocumentKind& kind);

// The ten criteria of the search, in screen and Return order; the first, the
// number, is captioned by the kind ("PREVENTIVO N.").
std::vector<ui::Criterion> documentCriteria(const DocumentKind& kind);

// The reload of a chosen document into the kind's editor, with the kind's
// caller key: every field into its control, the flags by the "Sì"/"No" rule,
// and lblPosizione.
const ui::FillTable& documentRecall(const DocumentKind& kind);

// The spreadsheet of the kind's archive ("Preventivi.xls"): 25 columns, the
// number, total and flag headed by the editor's captions, the six amounts
// right-aligned; the cells of the last six columns may be changed on screen.
const ui::SpreadsheetDesign& documentExport(const DocumentKind& kind);

// " Trova preventivi in archivio" and its like: the search of the kind's archive.
class DocumentSearch : public ui::FinestraRicerca {
    Q_OBJECT
public:
    DocumentSearch(QWidget* owner, const DocumentKind& kind);
};

// "Riepilogo preventivi in sospeso" and its like: filled when shown.
class DocumentPending : public ui::ListWindow {
    Q_OBJECT
public:
    DocumentPending(QWidget* owner, const DocumentKind& kind);
};

// " Esporta archivio preventivi in Microsoft Excel" and its like: every
// document of the archive in file order, filled when shown.
class DocumentExport : public ui::ExportWindow {
    Q_OBJECT
public:
    DocumentExport(QWidget* owner, const DocumentKind& kind);
};

// The editor's search (with the editor's key), pending-list and export commands.
void openSearch(DocumentEditor& editor);
void openPending(DocumentEditor& editor);
void openExport(DocumentEditor& editor);

}  // namespace documents
