/*
 * Turns text into RTF source and writes RTF documents into the program folder. rtfText escapes
 * window values, backslash and braces included. rtfBytes leaves those three alone because in a
 * fragment they are RTF syntax. Both share appendEscape for everything else. EsportazioneRTF asks
 * first, builds the fragments, streams their bytes through saveWholeFile and then offers to open
 * the file.
 */
#include "ui/RtfWriter.h"

#include "core/Text.h"
#include "platform/Services.h"
#include "storage/ProgramFolder.h"
#include "storage/WholeFile.h"
#include "storage/Windows1252.h"
#include "ui/Windows.h"

#include <QIODevice>

namespace ui {

const QString kRtfFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già "
    "aperto.");

namespace {

bool printableAscii(char16_t c) { return c >= 0x20 && c < 0x7F; }

// A character that is not printable ASCII: \'hh when Windows-1252 has it above
// 127, else \uN? for each UTF-16 code unit.
void appendEscape(QString& out, char16_t c)
{
    // Only units above 127 try Windows-1252: "é" (U+00E9) gives byte 0xE9 and so \'e9. A '?'
    // result counts as not mapped.
    if (c > 0x7F) {
        const char byte = storage::toWindows1252(c);
        if (byte != '?') {
            out +=
                QStringLiteral("\\'") + QString::number(static_cast<unsigned char>(byte), 16).rightJustified(2, u'0');
            return;
        }
    }
    out += QStringLiteral("\\u") + QString::number(static_cast<qint16>(c)) + u'?';
}

}  // namespace

QString rtfText(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += u'\\';
            out += ch;
        } else if (printableAscii(c)) {
            out += ch;
        } else {
            appendEscape(out, c);
        }
    }
    return out;
}

QByteArray rtfBytes(QStringView source)
{
    QString escaped;
    escaped.reserve(source.size() + 8);
    for (const QChar ch : source) {
        if (printableAscii(ch.unicode()))
            escaped += ch;
        else
            appendEscape(escaped, ch.unicode());
    }
    // Every character is 7-bit ASCII by now, so toLatin1 loses nothing.
    return escaped.toLatin1();
}

QString RtfValues::operator()(const char* control) const
{
    // The control's text is trimmed first and then escaped, so its backslashes and braces stay
    // literal text.
    return rtfText(core::platformTrim(controlText(window_, QLatin1String(control))));
}

QString RtfValues::bold(const char* control) const
{
    return QStringLiteral("\\b ") + (*this)(control) + QStringLiteral("\\b0");
}

DocumentResult EsportazioneRTF(QWidget* parent, const RtfDocument& document,
                               const std::function<QStringList()>& fragments)
{
    // A No returns before fragments() is called, so nothing is built or written.
    if (!platform::confirm(parent, document.question))
        return DocumentResult::Cancelled;
    const QString path = storage::programFile(document.fileName);
    // The writer stops at the first failed writeAll and returns false, which makes saveWholeFile
    // report failure.
    const storage::FileStatus written = storage::saveWholeFile(path, [&](QIODevice& device) {
        for (const QString& fragment : fragments()) {
            if (!storage::writeAll(device, rtfBytes(fragment)))
                return false;
        }
        return true;
    });
    if (!written) {
        platform::plain(parent, kRtfFailed);
        return DocumentResult::Failed;
    }
    return offerToOpen(parent, path, document.done);
}

}  // namespace ui
