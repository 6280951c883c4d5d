/*
 * Collects the help topics, lays them out as chapters of the "guida" report and exports that
 * report as a PDF into the program folder when no file is there yet. The list starts with the
 * "avvio" topic and adds whatever the provider stored by setManualTopics returns. Entries without
 * a title are dropped, and a repeated title is dropped too. The provider must be installed before
 * manualTopics runs for the window topics to appear.
 */
#include "app/Manual.h"

#include "platform/report/Report.h"
#include "storage/ProgramFolder.h"

#include <QFileInfo>
#include <QSet>

namespace app {

namespace {

ManualTopics& installedTopics()
{
    // A function-local static is created on first use, and the setter and the reader share this
    // one instance.
    static ManualTopics topics;
    return topics;
}

}  // namespace

void setManualTopics(ManualTopics topics) { installedTopics() = std::move(topics); }

std::vector<HelpTopic> manualTopics()
{
    std::vector<HelpTopic> all{helpTopic(QStringLiteral("avvio"))};
    // An empty std::function tests false, so without a provider the list holds only the opening
    // topic.
    if (installedTopics())
        for (HelpTopic& topic : installedTopics()())
            all.push_back(std::move(topic));
    std::vector<HelpTopic> unique;
    QSet<QString> titles;
    for (HelpTopic& topic : all)
        if (!topic.title.isEmpty() && !titles.contains(topic.title)) {
            titles.insert(topic.title);
            unique.push_back(std::move(topic));
        }
    return unique;
}

platform::report::Report manualReport(const std::vector<HelpTopic>& topics)
{
    QStringList chapters;
    for (const HelpTopic& topic : topics)
        chapters << QStringLiteral("<b>") + topic.title + QStringLiteral("</b>\n\n") +
                        helpParagraphs(topic.text).join(QStringLiteral("\n\n"));
    platform::report::Report report = platform::report::Report::load(QStringLiteral("guida"));
    report.setText(QStringLiteral("txtGuida"), chapters.join(QStringLiteral("\n\n\n")));
    return report;
}

bool ensureManual()
{
    const QString path = storage::programFile(kManualFile);
    // Any existing file is kept whatever it holds; only its absence leads to an export, whose
    // result is returned.
    if (QFileInfo(path).isFile())
        return true;
    return manualReport(manualTopics()).exportPdf(path);
}

}  // namespace app
