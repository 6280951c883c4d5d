#pragma once
// The process-wide number and date format. Every conversion between text and
// number or date in the program goes through these settings.
#include <QChar>
#include <QString>

namespace core {

struct FormatSettings {
    QChar decimalSeparator{u','};
    QString shortDateFormat{QStringLiteral("dd/mm/yyyy")};
    // Never taken from the locale: windows build and cut dates with a literal "/".
    QChar dateSeparator{u'/'};
};

// The settings in force.
const FormatSettings& formatSettings();

// Sets the decimal comma and the "dd/mm/yyyy" short date format (the creation
// step of the main menu and of most windows does this).
void applyProgramFormat();

}  // namespace core
