#pragma once
#include <QString>
#include <QUrl>

namespace platform {

// What "open" hands to the desktop for a caller's text: enclosing double quotes
// are removed; a "mailto:" link or a web address becomes that link, anything
// else a local file. The text always travels as one argument: no shell ever
// sees it.
QString stripEnclosingQuotes(const QString& text);
QUrl urlForOpen(const QString& text);

// `TMisc.Open`: hands the caller's text to the opener service.
namespace TMisc {
void Open(const QString& sCommand);
}

}  // namespace platform
