#pragma once
// The rate register's tables for the list, search, fill and export machinery:
// the lines of the rate search and of the price-list view, the search criteria,
// `ImportaDatiTariffa` (what a chosen rate writes into each calling window) and
// the export columns.
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/MultiCriteria.h"
#include "ui/SpreadsheetExport.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace registers {

// "Tariffario.wqk" in the program folder.
ui::ListSource rateSource();

// Code, kind, invoice description, vehicle, class, seats and amount: the line
// of the rate search.
const ui::RigaRiepilogo& rateLine();
// List description, kind, vehicle, class, seats and list price: the line of
// the price-list view.
const ui::RigaRiepilogo& priceListLine();

// The ten criteria of the rate search, in screen and Return order.
const std::vector<ui::Criterion>& rateCriteria();

// `ImportaDatiTariffa`, 123 caller keys: "tariffario" (the whole rate and its
// position into the rate editor), "contrattinsc" and "contrattincc" (kind,
// counting and excess rules, amount, deposit and insurance into the contract
// editors) and the item rows "pre_art_NN", "fat_art_NN", "ddt_art_NN",
// "ndc_art_NN" with NN from "01" to "30" (code, invoice description and unit
// amount into the row of that number). Keys are compared exactly.
//
// A row filled with a rate also loses its amount (txtImportoNN) and the
// document its five totals, emptied as typing in the row empties them, so that
// a price never stands beside an amount computed from another one; Calculate
// or Save compute them again.
const ui::FillTable& ImportaDatiTariffa();

// "Tariffario.xls": 25 columns, every cell left-aligned.
const ui::SpreadsheetDesign& rateExport();

}  // namespace registers
