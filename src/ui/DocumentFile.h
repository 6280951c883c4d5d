#pragma once
// The files the program writes into its folder for the user (spreadsheets, RTF
// documents): written whole or not at all, then offered to be opened.
#include <QString>

#include <functional>

class QIODevice;
class QWidget;

namespace ui {

// What became of a document the user asked for.
enum class DocumentResult {
    Cancelled,  // No to the first question: nothing written
    Failed,     // the file could not be written (the previous one is kept); the failure was shown
    NotOpened,  // written; No to the second question
    Opened,     // written and handed to the desktop to open
};

// Writes the file at `path` through `write`, which gets the device and returns
// false when a write fails. The device is unbuffered and every write is checked,
// so a full disk is seen; the new file replaces the old one only when it was
// written whole. False on any failure (the old file stays as it was).
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes `bytes` to the device; false unless every byte went through.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// The ending of a written document: the question (confirmation) and, on any
// answer but No, "open" with the path enclosed in double quotes.
DocumentResult offerToOpen(QWidget* parent, const QString& path, const QString& question);

}  // namespace ui
