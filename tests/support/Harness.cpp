/*
 * Builds the test harness: a scratch program folder plus every fake installed as the matching
 * platform service. The constructor points the program folder at a temporary directory, applies
 * the program format and installs each fake. The destructor installs null for each service and
 * resets the folder override. The free functions run the poppler tools pdftotext and pdfinfo as
 * child processes and parse what they print: text, page count and word boxes.
 */
#include "support/Harness.h"

#include "core/Format.h"
#include "storage/ProgramFolder.h"
#include "support/ThreadSanitizer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace testing_support {

Harness::Harness()
{
    // This happens in the body because printer is declared before printDir_, so it cannot be built
    // from that directory in the initializer list.
    printer = std::make_unique<FakePrinter>(printDir_.path());
    storage::setProgramFolderForTesting(dir_.path());
    core::applyProgramFormat();
    platform::install(&messages);
    platform::install(&dialogs);
    platform::install(&prompt);
    platform::install(&files);
    platform::install(&printDialog);
    platform::install(printer.get());
    platform::install(&clock);
    platform::install(&opener);
    platform::install(&sound);
}

Harness::~Harness()
{
    // Each cast picks the install overload for one service type; a bare nullptr could match any of
    // them.
    platform::install(static_cast<platform::MessageService*>(nullptr));
    platform::install(static_cast<platform::DialogHost*>(nullptr));
    platform::install(static_cast<platform::InputPrompt*>(nullptr));
    platform::install(static_cast<platform::FileDialogs*>(nullptr));
    platform::install(static_cast<platform::PrintDialog*>(nullptr));
    platform::install(static_cast<platform::Printer*>(nullptr));
    platform::install(static_cast<platform::Clock*>(nullptr));
    platform::install(static_cast<platform::Opener*>(nullptr));
    platform::install(static_cast<platform::Sound*>(nullptr));
    storage::setProgramFolderForTesting(QString());
}

QString Harness::folder() const { return dir_.path() + u'/'; }

void Harness::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << name.toStdString();
    f.write(bytes);
}

QByteArray Harness::readFile(const QString& name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray pdftotext(const QString& path, const QStringList& options)
{
    // When the child process is not allowed, the result is simply empty and no failure is
    // reported.
    if (!childProcessAllowed("pdftotext"))
        return {};
    QProcess p;
    // The output file "-" makes pdftotext write to standard output, which is read once the process
    // finishes.
    p.start(QStringLiteral("pdftotext"),
            options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // A run that takes longer than 30 s or exits nonzero fails the test and yields an empty
    // result.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext " << options.join(u' ').toStdString() << " failed on " << path.toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

QString pdfText(const QString& path) { return QString::fromUtf8(pdftotext(path, {QStringLiteral("-layout")})); }

int pdfPages(const QString& path)
{
    if (!childProcessAllowed("pdfinfo"))
        return -1;
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    const auto match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    // The result is -1 when pdfinfo is unavailable or fails, or when its output has no Pages line;
    // "Pages:   4" gives 4.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

std::vector<PdfWord> pdfWords(const QString& path)
{
    // pdftotext -bbox gives coordinates in points. At about 0.3528 mm per point, an xMin of 72
    // becomes 25.4 mm.
    constexpr double kMmPerPoint = 25.4 / 72.0;
    std::vector<PdfWord> words;
    // Starting at -1 makes the first page element page 0.
    int page = -1;
    QXmlStreamReader xml(pdftotext(path, {QStringLiteral("-bbox")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto at = [&xml](const char* name) {
                return xml.attributes().value(QLatin1String(name)).toDouble() * kMmPerPoint;
            };
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            // readElementText reads up to the end of the word element, so its text is taken whole.
            words.push_back({page, box, xml.readElementText()});
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "unreadable word list of " << path.toStdString() << ": " << xml.errorString().toStdString();
    return words;
}

}  // namespace testing_support
