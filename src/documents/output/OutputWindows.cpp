/*
 * Gathers the openers every kind shares into one Windows table. Only a vehicle block gets
 * blockData here; any other block leaves it at its default.
 */
#include "documents/output/OutputWindows.h"

#include "documents/output/DatiVeicolo.h"
#include "documents/output/DocumentLists.h"
#include "documents/output/StampaDocumento.h"

namespace documents {

DocumentKind::Windows outputWindows(BlockKind block)
{
    DocumentKind::Windows windows;
    windows.search = openSearch;
    windows.pending = openPending;
    windows.exporter = openExport;
    windows.print = openPrint;
    windows.preview = openPreview;
    windows.pdf = openPdf;
    if (block == BlockKind::Vehicle)
        windows.blockData = openVehicleData;
    return windows;
}

}  // namespace documents
