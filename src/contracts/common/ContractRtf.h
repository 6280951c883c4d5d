#pragma once
// What the extended contracts share: reading the values of the contract editor
// on screen into RTF fragments (`EsportazioneRTF`), and the launcher dialogs.
#include "ui/RtfWriter.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace contracts {

// The values of a contract editor as the extended contract inserts them.
using ContractValues = ui::RtfValues;

// A fragment or a piece of the contract's text, written in the source as UTF-8.
inline QString t(const char* utf8) { return QString::fromUtf8(utf8); }

// An article of an extended contract: its title and its body. In a body, each
// value stands between "\b " and "\b0", and the blank after "\b0" ends the
// control word.
struct Article {
    const char* title;
    QString (*body)(const ContractValues& v);
};

// `count` underscores (the signature and separator rules).
QString underscores(int count);

// The four fragments of a signature: "\par " and who signs ("IL CLIENTE"), an
// empty paragraph, the rule of 42 underscores and "FIRMA".
QStringList signature(const char* who);

// The customer's particulars as both contracts write them, from the bold name
// to the bold telephone number.
QString customerParticulars(const ContractValues& v);

// The six bullets of the vehicle; `opening` stands between "\par" and the
// first bullet.
QStringList vehicleBullets(const ContractValues& v, const QString& opening);

// "alle condizioni particolari ... tra le parti."
QString conditionsSentence();

// From "Letto, confermato e sottoscritto." to the customer's last signature:
// both signatures, the approval of articles 1 to `articleCount` and the notice
// on personal data, whose purposes (`purposes`) follow "contratti di noleggio".
QStringList closingFragments(const ContractValues& v, int articleCount, const QString& purposes);

// Runs the writer of a contract document over the editor registered as
// `editorVariable`; nothing happens when that editor is not there.
void writeContractDocument(QWidget* parent, const QString& editorVariable, const ui::RtfDocument& document,
                           QStringList (*fragments)(const ContractValues&));

}  // namespace contracts
