#pragma once
// The appeal letter "Ricorso_contro_Multa.rtf" (`subRicorso`), written from
// what the fine editor frmMulte shows, saved or not, and its launcher
// "Esporta e stampa ricorso contro multa" (caller key "multe").
#include "ui/RtfLauncher.h"
#include "ui/RtfWriter.h"

#include <QStringList>

namespace registers {

// The document's file and questions.
const ui::RtfDocument& appealDocument();

// The 34 fragments of the letter, with the values of the fine editor.
QStringList appealFragments(const ui::RtfValues& value);

// `subRicorso`: the questions, the letter, the offer to open it. Nothing
// happens when the fine editor is not there.
void subRicorso(QWidget* parent);

class TfrmStampaRicorso : public ui::RtfLauncher {
    Q_OBJECT
public:
    explicit TfrmStampaRicorso(QWidget* owner);
};

}  // namespace registers
