#pragma once
// What the lists of rental contracts share wherever they stand: the line of a
// contract and the ten criteria of a contract search.
#include "storage/RecordLayout.h"
#include "ui/MultiCriteria.h"
#include "ui/SummaryLine.h"

#include <vector>

namespace registers {

// The line of a contract of `layout`: number and date, customer, tax code,
// rental period, plate and total.
ui::RigaRiepilogo contractLine(storage::Layout layout);

// The ten criteria of a contract search, in screen and Return order; the fifth
// and the ninth are the kind's own.
std::vector<ui::Criterion> contractCriteria(ui::Criterion fifth, ui::Criterion ninth);

// The ten criteria over the contracts without driver.
std::vector<ui::Criterion> nscContractCriteria();

}  // namespace registers
