#pragma once
// The output windows every document kind opens from its editor, for the kind
// table's `windows`: search, pending list, export, print, preview and PDF of
// the document on screen, and for a vehicle block the vehicle-data dialog. A
// kind with a block of its own (the transport data) sets that opener after
// taking these.
#include "documents/editor/DocumentKind.h"

namespace documents {

DocumentKind::Windows outputWindows(BlockKind block);

}  // namespace documents
