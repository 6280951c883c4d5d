#pragma once
// The invoice editor: the commercial document editor bound to the invoice kind.
#include "documents/editor/DocumentEditor.h"

namespace documents {

// The invoice kind: yearly archives ".fat", numbering "Numerazione Fatture",
// caller key "fatture", rate keys "fat_art_01" to "fat_art_30", the flag
// "Saldata" (paid). Print computes the totals before its window opens; the
// quote import and the monthly, quarterly and yearly summaries are commands of
// this kind only.
const DocumentKind& invoiceKind();

class TfrmFatture : public DocumentEditor {
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget* parent = nullptr);
};

}  // namespace documents
