#pragma once
// "Open": handing a file or a link to the desktop, which opens it in the user's
// default application. No shell ever sees the text: it travels as one URL.
//
// Files and links take separate ways, so that a file is never taken for a link:
// an attachment whose path begins with "www." or "mailto:" is still a file.
#include <QString>
#include <QUrl>

namespace platform {

// The text without one pair of enclosing double quotes.
QString stripEnclosingQuotes(const QString& text);

// The URL of the local file a caller's text names: enclosing double quotes are
// removed, and the rest is the path, whatever it begins with.
QUrl fileUrl(const QString& text);

// `TMisc.Open`: opens a file (exports, PDFs, RTF documents, the help document,
// attachments). Callers enclose the path in double quotes. Nothing is reported,
// whether the file exists or not.
namespace TMisc {
void Open(const QString& sCommand);
}

// Opens a link the program built itself: its web address, or a "mailto:" link
// made with QUrl and QUrlQuery. Nothing is reported.
void openLink(const QUrl& link);

}  // namespace platform
