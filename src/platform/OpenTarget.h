#pragma once
// "Open": handing a file or a link to the desktop, which opens it in the user's
// default application. No shell ever sees the text: it travels as one URL.
//
// Files and links take separate ways, so that a file is never taken for a link:
// an attachment whose path begins with "www." or "mailto:" is still a file.
#include "platform/Services.h"

#include <QObject>
#include <QPointer>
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
// attachments). Callers enclose the path in double quotes. It returns at once;
// when the desktop cannot open the file, now or once its opener has ended, a
// warning names the file and the folder it lies in, over `parent` or, when that
// window is gone, over the nearest window it was opened from that is still
// shown: noProgramText when there is no program for it, notOpenedText when one
// tried and failed. Whether the file exists is not checked.
namespace TMisc {
void Open(const QString& sCommand, QWidget* parent);
}

// The warnings of a file the desktop cannot open, with no program for its
// type or with a program that failed: the file's name and its folder, called
// the program folder when it is.
QString noProgramText(const QString& path);
QString notOpenedText(const QString& path);

// Opens a link the program built itself: its web address, or a "mailto:" link
// made with QUrl and QUrlQuery. When the desktop cannot open it, a warning
// names the link (noProgramForLinkText, notOpenedLinkText), as TMisc::Open
// does for a file.
void openLink(const QUrl& link, QWidget* parent);

// The warnings of a link the desktop cannot open, with no program for its kind
// or with a program that failed; a mail link is named by its address, without
// subject and body.
QString noProgramForLinkText(const QUrl& link);
QString notOpenedLinkText(const QUrl& link);

// The desktop's opener: runs the desktop's opener program ("xdg-open", looked
// up on PATH) itself, whatever Qt's platform plugin, with the URL as its one
// argument and no shell, and never waits for it. The opener program may stay
// until the viewer it started is closed: its exit status is read when it ends,
// in the event loop. Its exit statuses: 0 opened, 3 no method (no application)
// for the target, 1 a wrong command line, 2 a file that does not exist, 4 the
// application failed. No opener program on PATH, or the status 3, is
// OpenFailure::NoProgram; an opener program that cannot start, or any other
// status but 0, is OpenFailure::Failed. Destroying the opener (or the
// application) only stops watching: the programs still running keep running.
class DesktopOpener final : public Opener {
public:
    DesktopOpener() = default;
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;
    void open(const QUrl& target, std::function<void(OpenFailure)> failed) override;

private:
    // The watches of the programs still running; a child of the application,
    // so that they end with it and not after it.
    QPointer<QObject> watches_;
};

}  // namespace platform
