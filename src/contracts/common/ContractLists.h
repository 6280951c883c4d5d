#pragma once
// The list windows of a contract archive, the same for both kinds of contract:
// the search (ten criteria), the list of contracts still to be paid and the
// spreadsheet export, each working on the yearly archive the kind's editor has
// open. A kind gives its titles, criteria and export columns; the line of a
// contract (registers::contractLine) and the recall of a chosen one into the
// editor are common.
#include "ui/ExportWindow.h"
#include "ui/Fill.h"
#include "ui/ListWindow.h"
#include "ui/SearchWindow.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace contracts {

struct ContractListsDesign {
    storage::Layout layout;
    QString editor;  // the editor's variable ("frmContrattiNSC")
    QString key;     // its caller key, which the search recalls contracts for
    QString searchTitle;
    QString searchPrintTitle;
    QString unpaidTitle;
    QString unpaidPrintTitle;
    QString exportTitle;
    QString exportHelpTitle;
    QString exportHelpText;
    std::vector<ui::Criterion> criteria;
    ui::SpreadsheetDesign sheet;
};

class ContractLists {
public:
    explicit ContractLists(ContractListsDesign design);

    const ContractListsDesign& design() const { return design_; }
    const ui::RigaRiepilogo& line() const { return line_; }
    // The whole contract and its position into the editor, for the editor's key.
    const ui::FillTable& recall() const { return recall_; }

    // The search: sorted lines, the count, the recall when the caller key is the editor's.
    ui::SearchWindowDesign search() const;
    // The contracts whose "Da saldare" is "Sì", in file order; a double-click
    // recalls the contract whatever its key.
    ui::ListWindowDesign unpaid() const;
    // Every contract of the archive in the grid, in file order.
    ui::ExportWindowDesign exporter() const;

private:
    ContractListsDesign design_;
    ui::RigaRiepilogo line_;
    ui::FillTable recall_;
};

}  // namespace contracts
