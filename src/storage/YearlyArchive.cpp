/*
 * Accepts a year only as exactly four ASCII digits, then builds the yearly archive path as the
 * program-folder file named year plus extension.
 */
#include "storage/YearlyArchive.h"

#include "storage/ProgramFolder.h"

namespace storage {

bool isFourDigitYear(QStringView yearText)
{
    if (yearText.size() != 4)
        return false;
    for (QChar c : yearText) {
        // Only '0'-'9' pass, so fullwidth or other Unicode digits are refused.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

std::optional<QString> yearlyArchivePath(QStringView yearText, QStringView extension)
{
    if (!isFourDigitYear(yearText))
        return std::nullopt;
    return programFile(yearText.toString() + extension.toString());
}

}  // namespace storage
