#pragma once
// The rate search and its fill (`ImportaDatiTariffa`): what a chosen rate
// writes into the window that opened the search, per caller key.
#include <QString>

#include <vector>

namespace registers {

// One write of a fill: the target control gets the trimmed field of the rate,
// or the empty text when `field` is empty.
struct RateFillWrite {
    QString control;
    QString field;
};

// What one caller key fills.
struct RateFillKey {
    QString key;
    QString window;  // the variable of the long-lived target window
    // The whole record as the rate editor shows it, then lblPosizione.
    bool wholeRecord = false;
    std::vector<RateFillWrite> writes;  // in this order
};

// The keys of `ImportaDatiTariffa`, 123 in all: "tariffario", "contrattinsc",
// "contrattincc" and the item rows "pre_art_NN", "fat_art_NN", "ddt_art_NN",
// "ndc_art_NN" with NN from "01" to "30".
//
// An item row gets the rate's code, description and unit price; its amount
// label and the five document totals are emptied in the same step, as typing
// in the row does, so that a price never stands beside an amount computed
// from another one (Calculate or Save compute them again).
const std::vector<RateFillKey>& rateFillKeys();

// The fill of a caller key, compared exactly (case-sensitive, no trimming);
// nullptr for a key the rate search does not know: it writes nothing.
const RateFillKey* findRateFill(const QString& key);

}  // namespace registers
