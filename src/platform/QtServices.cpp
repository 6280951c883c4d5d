// The Qt implementations of the platform services and the slots that hold the
// service in force.
#include "platform/Services.h"

#include "platform/OpenTarget.h"
#include "storage/ProgramFolder.h"

#include <QAbstractButton>
#include <QAudioOutput>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace platform {

// Builds the box that every message kind uses, without showing it; the caller owns it and runs it.
// Warning, Information and Error offer Ok and Cancel, Confirmation offers Yes and No, and Plain
// offers only Ok.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, MessageKind kind, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(parent);
    // Without a title of its own a box would show the executable's name.
    box->setWindowTitle(QStringLiteral("Corvesta"));
    box->setText(text);
    switch (kind) {
    case MessageKind::Warning:
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Information:
        box->setIcon(QMessageBox::Information);
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Error:
        box->setIcon(QMessageBox::Critical);
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageKind::Confirmation:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageKind::Plain:
        box->setIcon(QMessageBox::NoIcon);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    }
    return box;
}

bool printCopies(const PrintChoice& choice, const QString& jobName, QPageLayout::Orientation orientation,
                 const std::function<bool(QPagedPaintDevice&)>& paint)
{
    // Each copy is a separate job, painted in full. Printing to a file runs at most one job. For
    // example, 3 copies to a printer give 3 jobs, 3 copies to a file give 1 job, and 0 copies give
    // no job and return true.
    const int jobs = choice.outputFile.isEmpty() ? choice.copies : std::min(choice.copies, 1);
    for (int copy = 0; copy < jobs; ++copy) {
        std::shared_ptr<QPagedPaintDevice> job = printer().beginJob(choice, jobName, orientation);
        // The first job that cannot begin or paint ends the loop with false, and the later copies
        // are not tried.
        if (!job || !paint(*job))
            return false;
    }
    return true;
}

namespace {

class QtMessages final : public MessageService {
public:
    bool show(QWidget* parent, MessageKind kind, const QString& text) override
    {
        // Only a No answer gives false; every other way of ending the box gives true.
        return messageBox(parent, kind, text)->exec() != QMessageBox::No;
    }
};

class QtDialogHost final : public DialogHost {
public:
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

class QtInputPrompt final : public InputPrompt {
public:
    std::optional<QString> ask(QWidget* parent, const QString& title, const QString& label,
                               const QString& initial) override
    {
        bool ok = false;
        const QString value = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
        // ok is false only when the user cancels. Then no value is returned, which keeps an empty
        // text that was accepted apart from a cancel.
        if (!ok)
            return std::nullopt;
        return value;
    }
};

class QtFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override
    {
        // An empty string when the user cancels.
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }
};

// The dialog would put a file name typed without a folder into the home folder
// (after checking it against the working folder), and "~/x.pdf" into a folder
// "~" there: the name typed is made the file printFileName names, as OK is
// clicked and before the dialog checks or takes it.
void takeTypedNamesAsPrintFileName(QPrintDialog& dialog)
{
    // Both are found by object name among the dialog's own widgets. If either is absent, nothing
    // is hooked and the dialog takes typed names its own way.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!field || !buttons)
        return;
    // The box tells of a click before it tells the dialog to accept.
    QObject::connect(buttons, &QDialogButtonBox::clicked, field, [buttons, field](QAbstractButton* button) {
        const QString name = field->text();
        // Only an accepted, non-empty name is rewritten, before the dialog reads the field. For
        // example, "x.pdf" becomes x.pdf in the program folder, and "~/x.pdf" becomes x.pdf in the
        // home folder.
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && !name.isEmpty())
            field->setText(printFileName(name));
    });
}

// The home folder of the system's user `user`; nothing for a user it does not know.
std::optional<QString> homeOf(const QString& user)
{
    const QByteArray name = QFile::encodeName(user);
    // sysconf may give -1 when it knows no limit, and then 16384 bytes are tried. getpwnam_r
    // answers ERANGE while the buffer is too small, so the buffer is doubled until the entry fits.
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // An unknown user, or any other error of getpwnam_r, leaves found null and gives no value.
    if (!found || !found->pw_dir)
        return std::nullopt;
    return QFile::decodeName(found->pw_dir);
}

class QtPrintDialog final : public PrintDialog {
public:
    std::optional<PrintChoice> ask(QWidget* parent, const QString& title, int copies, int pageCount) override
    {
        // The printer is shared so that the choice carries it out, and the job then prints with
        // every setting made in the dialog.
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(title);
        // The dialog proposes the printer's file for printing to a file;
        // without one it proposes a folder, which cannot be printed into.
        // Naming a ".pdf" file also turns the printer to PDF output: it is
        // turned back, so that a machine with a printer still offers it first.
        printer->setOutputFileName(storage::programFile(title + QStringLiteral(".pdf")));
        printer->setOutputFormat(QPrinter::NativeFormat);
        // At least one copy is proposed, even when 0 or fewer are asked for.
        printer->setCopyCount(std::max(1, copies));
        QPrintDialog dialog(printer.get(), parent);
        takeTypedNamesAsPrintFileName(dialog);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        // Without a page count, the dialog keeps its own limits for the range.
        if (pageCount > 0)
            dialog.setMinMax(1, pageCount);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        PrintChoice choice;
        // Choosing a file turns the printer to PDF output, and only then is the file name kept.
        // The printer name is kept only when no file was chosen, so at most one of the two is set.
        choice.outputFile = printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
        choice.printerName = choice.outputFile.isEmpty() ? printer->printerName() : QString();
        choice.copies = printer->copyCount();
        // The range is read only when the user chose one; otherwise pages stays as PrintChoice
        // leaves it.
        if (printer->printRange() == QPrinter::PageRange)
            choice.pages = {printer->fromPage(), printer->toPage()};
        choice.configured = std::move(printer);
        return choice;
    }
};

}  // namespace

// Resolves a name typed in the print dialog. "~" and "~/a.pdf" go under the user's home, and
// "~user/a.pdf" goes under that user's home when the system knows the user. "~user" without a
// slash, an unknown user, and any other relative name go under the program folder. An absolute
// path stays as it is.
QString printFileName(const QString& typed)
{
    if (typed.startsWith(u'~')) {
        const qsizetype slash = typed.indexOf(u'/');
        // Here "~/a.pdf" has its slash at 1 and gives an empty user, as "~" alone does.
        const QString user = typed.mid(1, slash < 0 ? -1 : slash - 1);
        const QString rest = slash < 0 ? QString() : typed.mid(slash);
        if (user.isEmpty())
            return QDir::cleanPath(QDir::homePath() + rest);
        if (slash >= 0) {
            if (const std::optional<QString> home = homeOf(user))
                return QDir::cleanPath(*home + rest);
        }
    }
    return QDir::isRelativePath(typed) ? storage::programFile(typed) : typed;
}

namespace {

class QtPrinter final : public Printer {
public:
    std::shared_ptr<QPagedPaintDevice> beginJob(const PrintChoice& choice, const QString& jobName,
                                                QPageLayout::Orientation orientation) override
    {
        // A choice made in the dialog carries its configured printer, which is reused for every
        // copy. Otherwise a new printer is set up for the output file or the named printer, and
        // with neither it stays the default printer.
        std::shared_ptr<QPrinter> device = choice.configured;
        if (!device) {
            device = std::make_shared<QPrinter>(QPrinter::HighResolution);
            if (!choice.outputFile.isEmpty()) {
                device->setOutputFormat(QPrinter::PdfFormat);
                device->setOutputFileName(choice.outputFile);
            } else if (!choice.printerName.isEmpty()) {
                device->setPrinterName(choice.printerName);
            }
        }
        device->setDocName(jobName);
        device->setPageOrientation(orientation);
        // One copy a job; the pages chosen are left out by the painting itself.
        device->setCopyCount(1);
        device->setPrintRange(QPrinter::AllPages);
        // An invalid device gives no job, and printCopies treats that as a failure.
        if (!device->isValid())
            return nullptr;
        return device;
    }
};

class QtClock final : public Clock {
public:
    QDate today() override { return QDate::currentDate(); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

class QtSound final : public Sound {
public:
    void play(const QString& file) override
    {
        // The player and its audio output are made at the first sound and then reused. Each play
        // sets a new source on the same player, so a new sound replaces the one that is playing.
        if (!player_) {
            player_ = std::make_unique<QMediaPlayer>();
            output_ = std::make_unique<QAudioOutput>();
            player_->setAudioOutput(output_.get());
        }
        player_->setSource(QUrl::fromLocalFile(file));
        player_->play();
    }
    void stop() override
    {
        // Before the first play there is nothing to stop.
        if (player_)
            player_->stop();
    }

private:
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
};

// The replacement in force for one service, or the Qt implementation.
template <class Interface, class Default>
class Slot {
public:
    // An installed replacement comes first. Otherwise the Qt implementation is made on first use
    // and kept, so every later call gets that same object.
    Interface& get()
    {
        if (replacement_)
            return *replacement_;
        if (!default_)
            default_ = std::make_unique<Default>();
        return *default_;
    }
    // The slot does not own the replacement, so the caller must keep it alive while it is
    // installed. install(nullptr) brings back the Qt implementation, which is made if needed.
    void set(Interface* replacement) { replacement_ = replacement; }

private:
    Interface* replacement_ = nullptr;
    std::unique_ptr<Default> default_;
};

// There is one slot per service, at namespace scope. Each default implementation lives until
// static objects are destroyed at program exit.
Slot<MessageService, QtMessages> messageSlot;
Slot<DialogHost, QtDialogHost> dialogSlot;
Slot<InputPrompt, QtInputPrompt> promptSlot;
Slot<FileDialogs, QtFileDialogs> fileSlot;
Slot<PrintDialog, QtPrintDialog> printDialogSlot;
Slot<Printer, QtPrinter> printerSlot;
Slot<Clock, QtClock> clockSlot;
Slot<Opener, DesktopOpener> openerSlot;
Slot<Sound, QtSound> soundSlot;

}  // namespace

MessageService& messages() { return messageSlot.get(); }
DialogHost& dialogHost() { return dialogSlot.get(); }
InputPrompt& inputPrompt() { return promptSlot.get(); }
FileDialogs& fileDialogs() { return fileSlot.get(); }
PrintDialog& printDialog() { return printDialogSlot.get(); }
Printer& printer() { return printerSlot.get(); }
Clock& clock() { return clockSlot.get(); }
Opener& opener() { return openerSlot.get(); }
Sound& sound() { return soundSlot.get(); }

void install(MessageService* s) { messageSlot.set(s); }
void install(DialogHost* s) { dialogSlot.set(s); }
void install(InputPrompt* s) { promptSlot.set(s); }
void install(FileDialogs* s) { fileSlot.set(s); }
void install(PrintDialog* s) { printDialogSlot.set(s); }
void install(Printer* s) { printerSlot.set(s); }
void install(Clock* s) { clockSlot.set(s); }
void install(Opener* s) { openerSlot.set(s); }
void install(Sound* s) { soundSlot.set(s); }

// The message shortcuts discard the answer, except confirm, which is true unless No is clicked.
void warning(QWidget* parent, const QString& text) { messages().show(parent, MessageKind::Warning, text); }
void information(QWidget* parent, const QString& text) { messages().show(parent, MessageKind::Information, text); }
void error(QWidget* parent, const QString& text) { messages().show(parent, MessageKind::Error, text); }
bool confirm(QWidget* parent, const QString& text) { return messages().show(parent, MessageKind::Confirmation, text); }
void plain(QWidget* parent, const QString& text) { messages().show(parent, MessageKind::Plain, text); }

}  // namespace platform
