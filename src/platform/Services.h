#pragma once
// Every service of the operating system and of Qt that a test must replace.
// Each service is an interface with a Qt implementation in force by default;
// tests install recording fakes in their place.
#include <QDate>
#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace platform {

// Warning, information and error boxes have OK and Cancel (the answer is
// ignored); a confirmation has Yes and No; a plain box has a single OK.
enum class MessageKind { Warning, Information, Error, Confirmation, Plain };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Returns false only when the user answered No to a confirmation.
    virtual bool show(QWidget* parent, MessageKind kind, const QString& text) = 0;
};

// Runs a modal dialog until it closes.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual int exec(QDialog& dialog) = 0;
};

// The one-line input prompt; no value when the user cancels.
class InputPrompt {
public:
    virtual ~InputPrompt() = default;
    virtual std::optional<QString> ask(QWidget* parent, const QString& title, const QString& label,
                                       const QString& initial) = 0;
};

// The open-file dialog; the empty text when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter) = 0;
};

// The print dialog, opened with `copies` proposed: the number of copies chosen,
// no value when cancelled. The choice stays with the caller: the printer's own
// copy count is never set by it.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual std::optional<int> askCopies(QWidget* parent, int copies = 1) = 0;
};

// The printer. A job is a paint device: paint on it with a QPainter, call
// newPage() between pages; the job ends when the painter ends and the device
// is destroyed. No device when the printer cannot start the job.
class Printer {
public:
    virtual ~Printer() = default;
    virtual std::unique_ptr<QPagedPaintDevice> beginJob(const QString& jobName,
                                                        QPageLayout::Orientation orientation) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
};

// Hands a local file, a "mailto:" link or a web address to the desktop
// (platform/OpenTarget.h decides which a caller's text is).
class Opener {
public:
    virtual ~Opener() = default;
    virtual void open(const QUrl& target) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& file) = 0;
    virtual void stop() = 0;
};

// The services in force. Each returns the Qt implementation unless a
// replacement is installed.
MessageService& messages();
DialogHost& dialogHost();
InputPrompt& inputPrompt();
FileDialogs& fileDialogs();
PrintDialog& printDialog();
Printer& printer();
Clock& clock();
Opener& opener();
Sound& sound();

// Installs a replacement (not owned); nullptr restores the Qt implementation.
void install(MessageService*);
void install(DialogHost*);
void install(InputPrompt*);
void install(FileDialogs*);
void install(PrintDialog*);
void install(Printer*);
void install(Clock*);
void install(Opener*);
void install(Sound*);

// Shorthands for the message kinds.
void warning(QWidget* parent, const QString& text);
void information(QWidget* parent, const QString& text);
void error(QWidget* parent, const QString& text);
bool confirm(QWidget* parent, const QString& text);  // false only on No
void plain(QWidget* parent, const QString& text);

}  // namespace platform
