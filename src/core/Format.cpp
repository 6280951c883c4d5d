/*
 * Keeps one shared format record, built on first use; applyProgramFormat writes its values, and
 * formatSettings gives read-only access to it.
 */
#include "core/Format.h"

namespace core {

namespace {
FormatSettings& settings()
{
    static FormatSettings s;
    return s;
}
}  // namespace

const FormatSettings& formatSettings() { return settings(); }

void applyProgramFormat()
{
    FormatSettings& s = settings();
    s.decimalSeparator = u',';
    s.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    s.dateSeparator = u'/';
}

}  // namespace core
