#pragma once
// `EsportazioneRTF`: how the program writes its RTF documents (the extended
// contracts, the fine-appeal letter) into a fixed file of the program folder:
// a question, the document written as one line of fragments, a second question
// offering to open it. A failure is reported with kRtfFailed and leaves any
// earlier file as it was.
//
// A fragment is RTF source: control words, groups and text. The constant texts
// may be written with accented letters; they reach the file as escapes of their
// Windows-1252 code ("à" as \'e0). A value taken from a window goes in through
// rtfText, which also escapes the characters RTF gives a meaning to:
//
//   fragments << "\\par \\pard\\qj\\b0 al Sig. \\b " + ui::rtfText(customer) + "\\b0 , nato a";
#include "ui/DocumentFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class QWidget;

namespace ui {

// The document's text as RTF source: "\", "{" and "}" escaped with a backslash,
// the characters Windows-1252 has above 127 as \'hh, every other character that
// is not printable ASCII as \uN? (N its signed 16-bit UTF-16 code unit, "?" the
// one-character fallback the header's \uc1 announces).
QString rtfText(QStringView text);

// The bytes of RTF source: printable ASCII as it stands, every other character
// as in rtfText. The result is 7-bit and holds no line break.
QByteArray rtfBytes(QStringView source);

// The values of a window as its RTF document inserts them: the trimmed text of
// a control, RTF-escaped.
class RtfValues {
public:
    explicit RtfValues(const QWidget* window) : window_(window) {}

    // The value as it stands in the sentence.
    QString operator()(const char* control) const;
    // The value in bold: "\b " + value + "\b0" (the sentence goes on after the
    // blank or the punctuation that follows).
    QString bold(const char* control) const;

private:
    const QWidget* window_;
};

// A document and its texts.
struct RtfDocument {
    QString fileName;  // in the program folder ("Contratto_NSC.rtf")
    QString question;  // before writing (confirmation; No writes nothing)
    QString done;      // after writing: open the document? (confirmation)
};

// Shown in a plain box when the file cannot be written.
extern const QString kRtfFailed;

// Asks the question; on any answer but No builds the fragments and writes them,
// in order and with nothing between them, into the document's file, replacing it
// only when the whole document was written; then offers to open it.
DocumentResult EsportazioneRTF(QWidget* parent, const RtfDocument& document,
                               const std::function<QStringList()>& fragments);

}  // namespace ui
