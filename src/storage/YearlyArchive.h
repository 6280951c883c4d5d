#pragma once
// Yearly archives (ArchivioAnnuale): one record file per calendar year, named by the
// four-digit year followed by the register's extension, in the program folder.
#include <QString>
#include <QStringView>

#include "storage/Literals.h"

#include <optional>

namespace storage {

// Extensions of the yearly registers.
inline constexpr QStringView kBookingsExtension = literalView(u".car");
inline constexpr QStringView kContractsNscExtension = literalView(u".nsc");
inline constexpr QStringView kContractsNccExtension = literalView(u".ncc");
inline constexpr QStringView kQuotesExtension = literalView(u".pre");
inline constexpr QStringView kInvoicesExtension = literalView(u".fat");
inline constexpr QStringView kDeliveryNotesExtension = literalView(u".ddt");
inline constexpr QStringView kCreditNotesExtension = literalView(u".ndc");
inline constexpr QStringView kScheduleExtension = literalView(u".sca");

// True when `yearText`, exactly as typed or pasted (no trimming), is four ASCII digits.
bool isFourDigitYear(QStringView yearText);

// CartellaProgramma() + year + extension ("…/2024.car") when `yearText` is exactly four
// digits; nothing otherwise (" 202", "202", "20a4", "２０２４" give no path), and the
// window shows its four-digit warning.
std::optional<QString> yearlyArchivePath(QStringView yearText, QStringView extension);

}  // namespace storage
