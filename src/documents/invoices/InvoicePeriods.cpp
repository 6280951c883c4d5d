#include "documents/invoices/InvoicePeriods.h"

#include "core/Text.h"

namespace documents {

DatePieces datePieces(const QString& date)
{
    const QString padded = core::platformTrim(date) + QString(10, u' ');
    return {core::platformTrim(padded.mid(3, 2)), core::platformTrim(padded.mid(6, 4))};
}

QString invalidAmountText(const storage::RecordView& invoice)
{
    return QStringLiteral("Attenzione: la fattura n. ") + invoice.text("NumFatt") + QStringLiteral(" del ") +
           invoice.text("Data") +
           QStringLiteral(" riporta un importo non valido.\n\r\n\rIl calcolo dei totali si è interrotto a questa fattura.");
}

}  // namespace documents
