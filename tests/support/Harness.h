#pragma once
// The test harness: a scratch program folder and recording fakes of every
// platform service, installed for the life of the object.
#include "support/Fakes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace testing_support {

class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The scratch program folder, ending with "/".
    QString folder() const;
    // A path inside the program folder.
    QString file(const QString& name) const { return folder() + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    FakeMessages messages;
    FakeDialogHost dialogs;
    FakeInputPrompt prompt;
    FakeFileDialogs files;
    FakePrintDialog printDialog;
    std::unique_ptr<FakePrinter> printer;
    FakeClock clock;
    FakeOpener opener;
    FakeSound sound;

private:
    QTemporaryDir dir_;
    QTemporaryDir printDir_;
};

// A GoogleTest fixture that holds a harness.
class HarnessTest : public ::testing::Test {
protected:
    Harness h;
};

// Text of a PDF file as pdftotext reads it (layout kept).
QString pdfText(const QString& path);
// Number of pages of a PDF file.
int pdfPages(const QString& path);

}  // namespace testing_support
