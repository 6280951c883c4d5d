#pragma once
// A kind of rental contract (without driver, N.S.C.; with driver, N.C.C.):
// everything in which the one contract editor differs from kind to kind. The
// editor (ContractEditor) is built from a kind: its record, yearly archive,
// caller key, settings section, the fields of its screen and their order, and
// the openers of its own windows.
#include "storage/RecordLayout.h"
#include "ui/Pictures.h"
#include "ui/RegisterEditor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace contracts {

class ContractEditor;

// One item of a row of the contract screen: a field with its caption above, or
// a button beside the field before it: a picture (a picker, a check) or, with
// no picture, its caption (a count).
struct ScreenItem {
    enum Kind { Edit, Combo, Check, Button };
    Kind kind = Edit;
    const char* control = "";
    // The caption above a field, the label of a check box, the tool tip of a button.
    const char* caption = "";
    // What the field must show whole (nothing: the field stretches).
    ui::FieldWidth width;
    // The list of a combo edit.
    const QStringList* items = nullptr;
    ui::Picture picture = ui::Picture::None;
};

inline ScreenItem edit(const char* control, const char* caption, ui::FieldWidth width = {})
{
    return {ScreenItem::Edit, control, caption, width};
}
inline ScreenItem combo(const char* control, const char* caption, const QStringList& items, ui::FieldWidth width = {})
{
    return {ScreenItem::Combo, control, caption, width, &items};
}
inline ScreenItem check(const char* control, const char* caption) { return {ScreenItem::Check, control, caption, {}}; }
inline ScreenItem button(const char* control, ui::Picture picture, const char* toolTip)
{
    return {ScreenItem::Button, control, toolTip, {}, nullptr, picture};
}

// A framed section of the screen with its picture and its rows.
struct ScreenSection {
    const char* name;
    ui::Picture picture;
    std::vector<std::vector<ScreenItem>> rows;
};

// Opens one of the kind's own windows, owned by the editor.
using Opener = std::function<void(ContractEditor& editor)>;

struct ContractKind {
    // The editor's program-wide variable, as the pickers and the menu find it.
    QString variable;
    storage::Layout layout;
    // The yearly archive: four-digit year followed by this extension.
    QString extension;
    // The key the editor gives its pickers, the booking import, the attachments
    // and the numbering dialog (which names the numbering section after it).
    QString callerKey;
    QString title;  // before a year is opened; " anno " and the year follow
    // The settings section of the six texts the editor remembers.
    QString settingsSection;

    std::vector<ScreenSection> screen;
    // The Return chain, which also gives every field its highlight.
    QStringList returnChain;
    // Fields that take only digits, and the amounts (digits and the comma, the
    // amount exit, "0,00" when cleared).
    QStringList digitFields;
    QStringList amountFields;

    QString helpTitle;
    QString helpText;
    // Hints of the controls of this kind only.
    std::vector<ui::CommandHint> hints;

    // The kind's own windows; a command whose window is not there does nothing.
    struct Windows {
        Opener search;    // cmdTrova
        Opener unpaid;    // cmdDaSaldare
        Opener exporter;  // cmdEsporta
        Opener print;     // cmdStampa
        Opener word;      // cmdWord
    } windows;
};

// The list of txtTariffa, which both kinds offer (txtVeicolo and
// txtAlimentazione offer the fleet's vehicle types and fuels).
const QStringList& rateKinds();

// The parts of the screen both kinds show alike: the contract's number and
// place, the two rows of the customer's particulars, the vehicle, the rate,
// and the last row (privacy holder, notes, "Da saldare").
ScreenSection contractSection();
std::vector<std::vector<ScreenItem>> customerRows();
ScreenSection vehicleSection();
ScreenSection rateSection();
std::vector<ScreenItem> closingRow();

// The paragraphs of the help both kinds give alike: how a contract is entered
// and changed, and the last three (attachments, logo and numbering, export).
QString newContractHelp();
QStringList closingHelpParagraphs();

}  // namespace contracts
