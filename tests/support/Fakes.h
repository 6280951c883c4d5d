#pragma once
// Recording fakes of the platform services.
#include "platform/Services.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

struct ShownMessage {
    platform::MessageKind kind;
    QString text;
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
    QStringList opened;  // class names, in order

private:
    struct Expectation {
        QString className;
        Handler handler;
        bool repeat;
    };
    std::vector<Expectation> expectations_;
};

struct PromptCall {
    QString title, label, initial;
};

class FakeInputPrompt : public platform::InputPrompt {
public:
    std::optional<QString> ask(QWidget*, const QString& title, const QString& label,
                               const QString& initial) override;
    std::deque<std::optional<QString>> answers;  // cancelled when none is queued
    std::vector<PromptCall> calls;
};

class FakeFileDialogs : public platform::FileDialogs {
public:
    QString openFile(QWidget*, const QString& title, const QString& folder, const QString& filter) override;
    std::deque<QString> answers;  // cancelled (empty) when none is queued
    QStringList titles;
};

class FakePrintDialog : public platform::PrintDialog {
public:
    std::optional<int> askCopies(QWidget*, int copies) override;
    std::deque<std::optional<int>> answers;  // the proposed copies when none is queued
    int calls = 0;
    std::vector<int> proposed;  // the copies each call proposed
};

// Prints into PDF files in a folder of its own, one file a job.
class FakePrinter : public platform::Printer {
public:
    explicit FakePrinter(QString folder);
    std::unique_ptr<QPagedPaintDevice> beginJob(const QString& jobName,
                                                QPageLayout::Orientation orientation) override;
    struct Job {
        QString name;
        QString pdfPath;
        QPageLayout::Orientation orientation;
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
// encoded text).
class FakeOpener : public platform::Opener {
public:
    void open(const QUrl& target) override
    {
        urls << target;
        opened << (target.isLocalFile() ? u'"' + target.toLocalFile() + u'"' : target.toString(QUrl::FullyEncoded));
    }
    QList<QUrl> urls;
    QStringList opened;
};

class FakeSound : public platform::Sound {
public:
    void play(const QString& file) override { played << file; playing = true; }
    void stop() override { playing = false; ++stops; }
    QStringList played;
    bool playing = false;
    int stops = 0;
};

}  // namespace testing_support
