/*
 * Builds the three window designs of a contract archive from one ContractListsDesign. The
 * constructor derives the contract line and a recall table from the design's layout, editor and
 * key. Each design returned by search, unpaid and exporter opens the archive in the kind's editor.
 * The search and unpaid designs keep pointers to line_ and recall_, so the ContractLists object
 * must outlive every design it hands out.
 */
#include "contracts/common/ContractLists.h"

#include "registers/ContractTables.h"

namespace contracts {

// design_ is declared before line_ and recall_, so it is set first and they read the moved-in
// copy, not the moved-from argument.
ContractLists::ContractLists(ContractListsDesign design)
    : design_(std::move(design)), line_(registers::contractLine(design_.layout)),
      recall_(design_.layout, {{design_.key, design_.editor, ui::FillKey::WholeRecord, {}}})
{}

ui::SearchWindowDesign ContractLists::search() const
{
    ui::SearchWindowDesign search;
    search.window.title = design_.searchTitle;
    search.window.source = ui::archiveOpenIn(design_.layout, design_.editor);
    search.window.list.line = &line_;
    search.window.list.reportTitle = design_.searchPrintTitle;
    search.window.fills = &recall_;
    search.criteria = design_.criteria;
    return search;
}

ui::ListWindowDesign ContractLists::unpaid() const
{
    // The field's position is resolved once here and captured by value, so the filter does no name
    // lookup per record.
    const int flag = design_.layout.requireIndex("DaSaldare");
    ui::ListWindowDesign list;
    list.title = design_.unpaidTitle;
    list.source = ui::archiveOpenIn(design_.layout, design_.editor);
    list.list.line = &line_;
    list.list.reportTitle = design_.unpaidPrintTitle;
    // Unsorted keeps the lines in file order.
    list.list.sorted = false;
    list.fills = &recall_;
    list.fixedKey = design_.key;
    list.filter = [flag](const storage::RecordView& record) { return record.flag(flag) == true; };
    return list;
}

ui::ExportWindowDesign ContractLists::exporter() const
{
    ui::ExportWindowDesign exporter;
    exporter.title = design_.exportTitle;
    exporter.source = ui::archiveOpenIn(design_.layout, design_.editor);
    exporter.sheet = design_.sheet;
    exporter.helpTitle = design_.exportHelpTitle;
    exporter.helpText = design_.exportHelpText;
    return exporter;
}

}  // namespace contracts
