#pragma once
// The invoice editor made fresh for each test, opened by the invoice menu on
// the archive "2025.fat".
#include "QuoteFixture.h"
#include "documents/invoices/Fatture.h"

namespace testing_support {

class InvoiceEditorTest : public DocumentEditorTest<documents::TfrmFatture> {
protected:
    InvoiceEditorTest() : DocumentEditorTest(QStringLiteral("frmFatture"), QStringLiteral("2025.fat")) {}

    // Appends the records to the file `name` of the program folder.
    static void writeTo(const QString& name, const std::vector<storage::Record>& records)
    {
        appendRecords(name, storage::TSchedaDocumento, records);
    }
};

}  // namespace testing_support
