#pragma once
// The invoice menu " Corvesta 2.0 - Emissione Fatture": the year of the
// invoice archive to open in the invoice editor, and the chart of monthly
// income ("statistiche_fat"), which asks for its own year.
#include "documents/editor/ArchiveMenu.h"

namespace documents {

inline constexpr ArchiveBlock kInvoiceArchive = {"Archivio fatture:", "txtAnnoFatture", "btnApriFatture", 4,
                                                 "frmFatture",        "fatture"};
inline constexpr MenuChoice kIncomeChart = {"Grafici statistici incassi mensili:", "btnApriRiepStats",
                                            "statistiche_fat"};

class TfrmMenuFatture : public ArchiveMenu {
    Q_OBJECT
public:
    explicit TfrmMenuFatture(QWidget* parent = nullptr);

    void btnApriFattureClick() { openArchive(kInvoiceArchive); }
    void btnApriRiepStatsClick() { choose(kIncomeChart); }
};

}  // namespace documents
