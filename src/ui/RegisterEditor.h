#pragma once
// The register editor: one record of a register file on screen, with the
// command column, the navigation row, the position label and the hint line;
// clearing, navigation, save and duplicate. Each register gives its layout,
// file, sections, commands and texts; what differs is a parameter or a hook.
#include "platform/Services.h"
#include "storage/FileStatus.h"
#include "storage/Record.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"
#include "ui/RecordSheet.h"
#include "ui/Windows.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace storage {
class RecordFile;
}

namespace ui {

// The hidden labels that carry a record's attachments: paths, then descriptions.
inline const QStringList kAttachmentLabels = {
    QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
    QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03"),
};

struct RequiredField {
    QString control;
    QString message;    // warning shown when the trimmed text is empty...
    int minLength = 0;  // ...or, when set, shorter than this ("05", not "5")
};

struct CommandHint {
    QString control;
    QString hint;
};

// The hints every register editor gives its common commands (New, Duplicate,
// attach, Save, Find, preview, print, PDF, export, help, exit and the
// navigation row); wireCommands applies those whose control the window has.
const std::vector<CommandHint>& registerEditorHints();

struct RegisterEditorDesign {
    storage::Layout layout;
    // The register's fixed file name in the program folder; empty for yearly
    // registers, whose path is the text of the hidden label lblFile.
    QString fileName;
    QString title;
    // The field that takes the focus after clearing.
    QString firstField;
    std::vector<RequiredField> required;
    // The required field that must also hold a date (IsDate with the clock's
    // year): checked as soon as it is found filled, kept in its canonical form,
    // or refused with notADateText.
    QString dateField;
    // The record carries up to three attachments in the hidden labels
    // kAttachmentLabels; Duplicate empties them.
    bool attachments = false;
    // Box of the archive-access failure in navigation, save and duplicate.
    platform::MessageKind archiveFailureKind = platform::MessageKind::Error;
    // Box of that failure in First and Save, when it differs (the editors that
    // number their documents warn there and report an error elsewhere).
    std::optional<platform::MessageKind> firstAndSaveFailureKind;
    // The record sheet of cmdAnteprima, cmdStampa and cmdPDF, when the editor has one.
    std::optional<RecordSheet> sheet;
    // The help topic of cmdGuida.
    QString helpTitle;
    QString helpText;
    QString savedText = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    QString insertedText = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QString notADateText = QStringLiteral(
        "Attenzione: la data indicata non esiste.\n\r\n\r"
        "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    QString duplicateRefusedText = QStringLiteral(
        "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
    QString duplicatedText = QStringLiteral(
        "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
        "Al termine premere Salva per inserire la scheda in archivio.");
};

// Puts the canonical form of a date field's text in place when it is a date
// (IsDate with the clock's year); false, the text as it was, otherwise.
bool keepDate(QLineEdit* field);

class RegisterEditor : public LongLivedWindow {
    Q_OBJECT
public:
    RegisterEditor(RegisterEditorDesign design, QWidget* parent = nullptr);

    // The commands every register editor has.
    // New clears the form; the editors that number their documents also
    // propose the next number.
    virtual void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    // The record sheet of what the window shows: preview, print, PDF.
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdGuidaClick();

    // The path of the register file this editor works on.
    virtual QString archivePath() const;
    const RegisterEditorDesign& design() const { return design_; }
    FieldConventions& fields() { return *fields_; }
    QLabel* panInfo() const { return panInfo_; }
    QLabel* lblPosizione() const { return lblPosizione_; }
    // The 1-based position on screen, or nothing for a new record.
    std::optional<qint64> position() const;

protected:
    // Lays out the window: `content` gets the sections; the command column has
    // `commands`; the navigation row and the hint line are added. With
    // `commandsOnTop` the commands form a bar along the top (see commandBar),
    // the hint line runs along the bottom, and the navigation row goes beside
    // it unless the bar has its place. With a `host` the frame is laid out in
    // that panel of the window (an editor that shows a start panel first).
    QVBoxLayout* buildFrame(const std::vector<Command>& commands, const QString& initialHint,
                            bool commandsOnTop = false, QWidget* host = nullptr);
    // Connects each command button present to its handler, gives the commands
    // the common hints and then `hints` (which may replace them), and makes the
    // window background clear the hint line.
    void wireCommands(const std::vector<CommandHint>& hints);

    // Each time the window is shown: a new record (clearForm) unless the
    // window has an opening step of its own.
    virtual void FormShow();
    // Clearing (show and New): the record's controls, the position, the focus.
    virtual void clearForm();
    // Shows a record read from the file.
    virtual void showRecord(const storage::RecordView& record);
    // Builds the record to be saved from the controls.
    virtual void fillRecord(storage::Record& record) const;
    // Checks before saving; false stops the save (the hook shows its own message).
    // By default the required fields in their order, and the date field.
    virtual bool checkBeforeSave();
    // Refuses to save text the record cannot hold (characters outside
    // Windows-1252, which would be stored as "?"): a warning names the field and
    // the characters, and nothing is written. False then.
    bool checkStorable();
    // Puts the focus on a field that a message names, bringing it into sight
    // first (the document editor turns to the page of a row).
    virtual void focusField(const QString& control);
    // What Duplicate empties once it has kept the record (before the position is
    // emptied): by default the attachment labels.
    virtual void clearForDuplicate();
    // Runs before the window closes and shows the main menu.
    virtual void beforeClose() {}

    void showEvent(QShowEvent* event) override;
    void FormClose() override;
    void archiveFailure();
    // The archive-access message; with `status`, completed by its cause when
    // another workstation held the register.
    void archiveFailure(platform::MessageKind kind, const storage::FileStatus& status = {});
    // The trimmed text of a control of the editor.
    QString trimmed(const char* control) const;
    // Opens the register file, counts its records and closes it again (New of the
    // editors that number their documents); nothing after the archive-access failure.
    std::optional<qint64> recordCount();

private:
    enum class Step { First, Last, Next, Previous };
    void navigate(Step step);
    // Opens the register file, or shows the archive-access failure.
    bool open(storage::RecordFile& file, platform::MessageKind failure);
    bool showAt(storage::RecordFile& file, qint64 position, platform::MessageKind failure);
    platform::MessageKind firstAndSaveFailure() const;

    RegisterEditorDesign design_;
    FieldConventions* fields_;
    QLabel* panInfo_ = nullptr;
    QLabel* lblPosizione_ = nullptr;
};

}  // namespace ui
