#pragma once
// The quote editor: the commercial document editor bound to the quote kind.
#include "documents/editor/DocumentEditor.h"

namespace documents {

// The quote kind: yearly archives ".pre", numbering "Numerazione Preventivi",
// caller key "preventivi", rate keys "pre_art_01" to "pre_art_30", the flag
// "In sospeso" (pending).
const DocumentKind& quoteKind();

class TfrmPreventivi : public DocumentEditor {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget* parent = nullptr);
};

}  // namespace documents
