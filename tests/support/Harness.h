#pragma once
// The test harness: a scratch program folder and recording fakes of every
// platform service, installed for the life of the object.
#include "support/Fakes.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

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

// What pdftotext writes for a PDF file with `options` (UTF-8).
QByteArray pdftotext(const QString& path, const QStringList& options);
// Text of a PDF file as pdftotext reads it (layout kept).
QString pdfText(const QString& path);
// Number of pages of a PDF file.
int pdfPages(const QString& path);

// A word of a PDF as poppler reads it back: its page (from 0), its box in
// millimetres from the paper's top-left corner, and its text.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};
// Every word of a PDF file with its place (pdftotext -bbox).
std::vector<PdfWord> pdfWords(const QString& path);

}  // namespace testing_support
