#pragma once
// The files the program writes into its folder for the user (spreadsheets, RTF
// documents): written whole or not at all (storage::saveWholeFile), then offered
// to be opened.
#include <QString>

class QWidget;

namespace ui {

// What became of a document the user asked for.
enum class DocumentResult {
    Cancelled,  // No to the first question: nothing written
    Failed,     // the file could not be written (the previous one is kept); the failure was shown
    NotOpened,  // written; No to the second question
    Opened,     // written and handed to the desktop to open (TMisc.Open tells when it has no program for it)
};

// The ending of a written document: the question (confirmation) and, on any
// answer but No, "open" with the path enclosed in double quotes.
DocumentResult offerToOpen(QWidget* parent, const QString& path, const QString& question);

}  // namespace ui
