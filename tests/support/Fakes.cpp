/*
 * Recording fakes of the platform services: each one logs every call for later assertions and
 * answers from a queue the test fills beforehand. Each call pops the front answer, and an empty
 * queue gives a fixed default: Yes, cancel, an empty path or the copies proposed. FakeDialogHost
 * hands each modal dialog to the first matching expectation, then to the fallback, and otherwise
 * fails the test. FakePrinter turns each job into a PDF file and records it.
 */
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <QPdfWriter>

namespace testing_support {

bool FakeMessages::show(QWidget* parent, platform::MessageKind kind, const QString& text)
{
    shown.push_back({kind, text, parent});
    // Only confirmations take queued answers. Every other kind returns true and leaves the queue
    // alone, so answers wait for the next confirmation.
    if (kind != platform::MessageKind::Confirmation || answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList FakeMessages::texts() const
{
    QStringList list;
    for (const auto& m : shown)
        list << m.text;
    return list;
}

int FakeDialogHost::exec(QDialog& dialog)
{
    const QString className = QString::fromLatin1(dialog.metaObject()->className());
    opened << className;
    for (auto it = expectations_.begin(); it != expectations_.end(); ++it) {
        // The first match in insertion order wins, so an earlier always() for a class shadows any
        // later expect() for it.
        if (it->className == className || it->className == dialog.objectName()) {
            // The handler is copied out first because erase destroys the expectation the iterator
            // points at.
            Handler handler = it->handler;
            if (!it->repeat)
                expectations_.erase(it);
            handler(dialog);
            // The result is whatever the handler left on the dialog; for example, calling accept()
            // gives Accepted.
            return dialog.result();
        }
    }
    if (fallback_) {
        Handler handler = fallback_;
        handler(dialog);
        return dialog.result();
    }
    // The test is marked failed but keeps running, and the caller sees a rejected dialog.
    ADD_FAILURE() << "unexpected modal dialog " << className.toStdString();
    return QDialog::Rejected;
}

void FakeDialogHost::expect(const QString& className, Handler handler)
{
    expectations_.push_back({className, std::move(handler), false});
}

void FakeDialogHost::always(const QString& className, Handler handler)
{
    expectations_.push_back({className, std::move(handler), true});
}

std::optional<QString> FakeInputPrompt::ask(QWidget*, const QString& title, const QString& label,
                                            const QString& initial)
{
    calls.push_back({title, label, initial});
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

QString FakeFileDialogs::openFile(QWidget*, const QString& title, const QString&, const QString&)
{
    titles << title;
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<platform::PrintChoice> FakePrintDialog::ask(QWidget*, const QString& title, int copies, int pageCount)
{
    ++calls;
    proposed.push_back(copies);
    requests.push_back({title, copies, pageCount});
    // With nothing queued, ask(..., 3, ...) returns 3 copies on kDefaultPrinter.
    if (answers.empty())
        return choice(copies);
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

platform::PrintChoice FakePrintDialog::choice(int copies, const QString& printerName)
{
    platform::PrintChoice c;
    c.printerName = printerName;
    c.copies = copies;
    return c;
}

FakePrinter::FakePrinter(QString folder) : folder_(std::move(folder)) {}

std::shared_ptr<QPagedPaintDevice> FakePrinter::beginJob(const platform::PrintChoice& choice, const QString& jobName,
                                                         QPageLayout::Orientation orientation)
{
    // The flag fails exactly one job and then clears itself; no Job is recorded for the failed
    // call.
    if (failNext) {
        failNext = false;
        return nullptr;
    }
    // Jobs are numbered before the push, so the first file is job-1.pdf and the second is
    // job-2.pdf.
    const QString path =
        choice.outputFile.isEmpty() ? folder_ + QStringLiteral("/job-%1.pdf").arg(jobs.size() + 1) : choice.outputFile;
    auto writer = std::make_shared<QPdfWriter>(path);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageOrientation(orientation);
    writer->setResolution(600);
    writer->setTitle(jobName);
    // The printer name is kept only when the job goes to a printer; it is empty when an output
    // file was chosen.
    jobs.push_back(
        {jobName, path, orientation, choice.outputFile.isEmpty() ? choice.printerName : QString(), choice.pages});
    return writer;
}

}  // namespace testing_support
