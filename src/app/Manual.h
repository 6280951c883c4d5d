#pragma once
// The manual "Guida.pdf" that the help window links to: when the program
// folder lacks it, the program writes it from its own help texts through the
// report layer (a manual the firm puts there instead is kept).
#include "app/Guida.h"
#include "platform/report/Report.h"

#include <QString>

#include <functional>
#include <vector>

namespace app {

inline const QString kManualFile = QStringLiteral("Guida.pdf");

// Shown when the manual is missing and cannot be written.
inline const QString kManualUnwritable = QStringLiteral(
    "Attenzione: non è stato possibile creare la guida in formato PDF.\r\n\r\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The topics of the program's windows, installed at start; the manual opens
// with the overview of the main menu and follows with these (each title once).
using ManualTopics = std::function<std::vector<HelpTopic>()>;
void setManualTopics(ManualTopics topics);
std::vector<HelpTopic> manualTopics();

// The report of the manual: a title on every page, then each topic's title
// in bold followed by its paragraphs, over as many pages as they need.
platform::report::Report manualReport(const std::vector<HelpTopic>& topics);

// The manual in the program folder, written first when it is missing. False
// when it is missing and cannot be written.
bool ensureManual();

}  // namespace app
