#pragma once
// The credit-note editor: the commercial document editor bound to the
// credit-note kind.
#include "documents/editor/DocumentEditor.h"

namespace documents {

// The credit-note kind: yearly archives ".ndc", numbering "Numerazione Note di
// Credito", caller key "ndc", rate keys "ndc_art_01" to "ndc_art_30", the flag
// "In sospeso" (pending). A credit note adds up exactly as a quote: nothing
// changes sign.
const DocumentKind& creditNoteKind();

class TfrmNDC : public DocumentEditor {
    Q_OBJECT
public:
    explicit TfrmNDC(QWidget* parent = nullptr);
};

}  // namespace documents
