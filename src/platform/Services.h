#pragma once
// Every service of the operating system and of Qt that a test must replace.
// Each service is an interface with a Qt implementation in force by default;
// tests install recording fakes in their place.
#include <QDate>
#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QMessageBox;
class QPagedPaintDevice;
class QPrinter;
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
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) = 0;
};

// The pages of a printout to print, numbered from 1; 0 and 0: every page.
struct PageRange {
    int from = 0;
    int to = 0;
    bool contains(int page) const { return (from <= 0 || page >= from) && (to <= 0 || page <= to); }
    friend bool operator==(const PageRange&, const PageRange&) = default;
};

// What the user chose in the print dialog.
struct PrintChoice {
    QString printerName;  // the printer picked; empty when printing to a file
    QString outputFile;   // "print to file": the PDF file written in place of a printer
    int copies = 1;       // how many times the document is printed
    PageRange pages;      // the pages of each copy
    // The printer as the dialog left it (paper source, two-sided printing, the
    // printer's own options): the jobs of this choice run on it. None in tests.
    std::shared_ptr<QPrinter> configured;
};

// The print dialog for the printout `title`, opened with `copies` proposed and
// the pages 1 to `pageCount` to choose from (0: not known): the user's choice,
// or no value when cancelled. The title is the document's name for the
// printer, and printing to a file proposes "<title>.pdf" in the program folder.
// A file name typed into it is taken as printFileName says.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual std::optional<PrintChoice> ask(QWidget* parent, const QString& title, int copies = 1,
                                           int pageCount = 0) = 0;
};

// The file a name typed for printing to a file names. "~" is the home folder
// ($HOME), as a shell reads it: "~" alone and a name beginning with "~/" are
// taken there ("~/x.pdf"), and "~user/..." in the home folder of that user of
// the system (a user it does not know leaves the name as it is). Any other
// name without a folder is taken in the program folder, where the proposal
// lies ("Copia.pdf", and "~x.pdf", a plain file name); a full path stays.
QString printFileName(const QString& typed);

// The printer. A job prints one copy on the printer (or into the file) of a
// print choice: paint on its device with a QPainter, call newPage() between
// pages; the job ends when the painter ends. No device when the job cannot
// start.
class Printer {
public:
    virtual ~Printer() = default;
    virtual std::shared_ptr<QPagedPaintDevice> beginJob(const PrintChoice& choice, const QString& jobName,
                                                        QPageLayout::Orientation orientation) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
};

// Why the desktop did not open a file or link.
enum class OpenFailure {
    NoProgram,  // no program to open it with: no opener program, or none for its type
    Failed,     // a program tried and failed (the file is missing, the viewer failed...)
};

// Hands a local file, a "mailto:" link or a web address to the desktop
// (platform/OpenTarget.h decides which a caller's text is) and returns at once.
// `failed` runs, in the GUI thread, when the desktop cannot open it: during
// the call, or later from the event loop when the desktop's opener reports it;
// never after the opener is destroyed.
class Opener {
public:
    virtual ~Opener() = default;
    virtual void open(const QUrl& target, std::function<void(OpenFailure)> failed) = 0;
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

// Prints a document as the choice says: each copy is a job of its own with
// the printer's copy count at one (so N copies never become N x N); printing
// into a file writes the document once. `paint` draws one whole copy on the
// job's device and says whether it could. No copies print nothing. False when
// a job could not start or be painted (the copies before it are printed).
bool printCopies(const PrintChoice& choice, const QString& jobName, QPageLayout::Orientation orientation,
                 const std::function<bool(QPagedPaintDevice&)>& paint);

// The message box of a kind, built but not shown: its icon, buttons and the
// program's name as its title.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, MessageKind kind, const QString& text);

}  // namespace platform
