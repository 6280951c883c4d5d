#pragma once
// Recording fakes of the platform services.
#include "platform/Services.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

struct ShownMessage {
    platform::MessageKind kind;
    QString text;
    QPointer<QWidget> parent;  // the window the box was shown over
};

class FakeMessages : public platform::MessageService {
public:
    bool show(QWidget* parent, platform::MessageKind kind, const QString& text) override;
    // Answers for the next confirmations, in order (Yes when none is queued).
    std::deque<bool> answers;
    std::vector<ShownMessage> shown;
    QStringList texts() const;
    void clear() { shown.clear(); }
};

// Each dialog run modally must be handled by a test lambda, matched by class
// name (as `metaObject()->className()` gives it, e.g. "app::TfrmLogo") or by the
// object name; a dialog nobody expects fails the test.
class FakeDialogHost : public platform::DialogHost {
public:
    using Handler = std::function<void(QDialog&)>;
    int exec(QDialog& dialog) override;
    // Handles the next dialog of this class (once).
    void expect(const QString& className, Handler handler);
    // Handles every dialog of this class.
    void always(const QString& className, Handler handler);
    // Handles every dialog that no expectation above names.
    void always(Handler handler) { fallback_ = std::move(handler); }
    QStringList opened;  // class names, in order

private:
    struct Expectation {
        QString className;
        Handler handler;
        bool repeat;
    };
    std::vector<Expectation> expectations_;
    Handler fallback_;
};

struct PromptCall {
    QString title, label, initial;
};

class FakeInputPrompt : public platform::InputPrompt {
public:
    std::optional<QString> ask(QWidget*, const QString& title, const QString& label, const QString& initial) override;
    std::deque<std::optional<QString>> answers;  // cancelled when none is queued
    std::vector<PromptCall> calls;
};

class FakeFileDialogs : public platform::FileDialogs {
public:
    QString openFile(QWidget*, const QString& title, const QString& folder, const QString& filter) override;
    std::deque<QString> answers;  // cancelled (empty) when none is queued
    QStringList titles;
};

// A request to the print dialog: the printout's title, the copies it proposed
// and the pages it offered.
struct PrintRequest {
    QString title;
    int copies = 1;
    int pageCount = 0;
};

// Answers each request with the next queued answer (no value: Cancel), or,
// when none is queued, with the default printer and the copies proposed.
class FakePrintDialog : public platform::PrintDialog {
public:
    std::optional<platform::PrintChoice> ask(QWidget*, const QString& title, int copies, int pageCount) override;
    static inline const QString kDefaultPrinter = QStringLiteral("Stampante predefinita");
    // A choice of `copies` on the printer `printerName`.
    static platform::PrintChoice choice(int copies, const QString& printerName = kDefaultPrinter);
    std::deque<std::optional<platform::PrintChoice>> answers;
    void cancelNext() { answers.push_back(std::nullopt); }
    std::vector<PrintRequest> requests;
    int calls = 0;
    std::vector<int> proposed;  // the copies each call proposed
};

// Prints into PDF files, one file a job: into the choice's output file when it
// prints to a file, otherwise into a folder of its own.
class FakePrinter : public platform::Printer {
public:
    explicit FakePrinter(QString folder);
    std::shared_ptr<QPagedPaintDevice> beginJob(const platform::PrintChoice& choice, const QString& jobName,
                                                QPageLayout::Orientation orientation) override;
    struct Job {
        QString name;
        QString pdfPath;
        QPageLayout::Orientation orientation;
        QString printerName;  // empty when printed into a file
        platform::PageRange pages;
    };
    std::vector<Job> jobs;
    bool failNext = false;

private:
    QString folder_;
};

class FakeClock : public platform::Clock {
public:
    QDate today() override { return current.date(); }
    QDateTime now() override { return current; }
    QDateTime current{QDate(2025, 3, 7), QTime(10, 30, 0)};
};

// Records what "open" handed to the desktop: `urls` as handed over, `opened` as
// the callers write it (a local file as its path in double quotes, a link as its
// encoded text). With `refuses` the desktop cannot open anything, for that
// reason, and says so during the call.
class FakeOpener : public platform::Opener {
public:
    void open(const QUrl& target, std::function<void(platform::OpenFailure)> failed) override
    {
        urls << target;
        opened << (target.isLocalFile() ? u'"' + target.toLocalFile() + u'"' : target.toString(QUrl::FullyEncoded));
        if (refuses && failed)
            failed(*refuses);
    }
    QList<QUrl> urls;
    QStringList opened;
    std::optional<platform::OpenFailure> refuses;
};

class FakeSound : public platform::Sound {
public:
    void play(const QString& file) override
    {
        played << file;
        playing = true;
    }
    void stop() override
    {
        playing = false;
        ++stops;
    }
    QStringList played;
    bool playing = false;
    int stops = 0;
};

}  // namespace testing_support
