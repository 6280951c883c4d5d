#pragma once
// "Open": handing a file or a link to the desktop, which opens it in the user's
// default application. No shell ever sees the text: it travels as one URL.
//
// Files and links take separate ways, so that a file is never taken for a link:
// an attachment whose path begins with "www." or "mailto:" is still a file.
#include <QString>
#include <QUrl>

class QWidget;

namespace platform {

// The text without one pair of enclosing double quotes.
QString stripEnclosingQuotes(const QString& text);

// The URL of the local file a caller's text names: enclosing double quotes are
// removed, and the rest is the path, whatever it begins with.
QUrl fileUrl(const QString& text);

// `TMisc.Open`: opens a file (exports, PDFs, RTF documents, the help document,
// attachments). Callers enclose the path in double quotes. When the desktop has
// no program for the file, a warning over `parent` names the file and the
// folder it lies in (noProgramText), and the answer is false; whether the
// file exists is not checked.
namespace TMisc {
bool Open(const QString& sCommand, QWidget* parent);
}

// The warning of a file the desktop has no program for: the file's name and
// its folder, called the program folder when it is.
QString noProgramText(const QString& path);

// Opens a link the program built itself: its web address, or a "mailto:" link
// made with QUrl and QUrlQuery. Nothing is reported.
void openLink(const QUrl& link);

}  // namespace platform
