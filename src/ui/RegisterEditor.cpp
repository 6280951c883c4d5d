/*
 * A register editor window shaped by a RegisterEditorDesign, which supplies the layout, the
 * archive, the required fields, the messages and an optional sheet. After construction, buildFrame
 * lays out the commands, the content area and the hint line, and wireCommands connects the buttons
 * and hints. The state the commands share is the lblPosizione label: its text is the 1-based
 * position of the record on screen, empty for a record not yet saved. Navigation steps from it,
 * Save rewrites at it or appends and sets it, and New and Duplicate clear it. Each archive command
 * opens a RecordFile, works on it and closes it.
 */
#include "ui/RegisterEditor.h"

#include "core/Dates.h"
#include "core/Text.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "ui/Help.h"
#include "ui/Messages.h"
#include "ui/RecordBinding.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ui {

RegisterEditor::RegisterEditor(RegisterEditorDesign design, QWidget* parent)
    : LongLivedWindow(parent), design_(std::move(design)), fields_(new FieldConventions(this))
{
    setWindowTitle(design_.title);
    setFrame(this, Frame::Maximised);
    if (design_.attachments) {
        for (const QString& label : kAttachmentLabels)
            addHiddenLabel(this, label);
        // The names the attachment dialog gives them.
        for (int slot = 1; slot <= 3; ++slot) {
            // Slot 2, for example, gives lblFile02 the caption "Percorso 2° file allegato" and
            // lblDesc02 "Descrizione 2° file allegato".
            const QString ordinal = QString::number(slot) + QStringLiteral("° file allegato");
            setCaption(findChild<QWidget*>(QStringLiteral("lblFile0%1").arg(slot)),
                       QStringLiteral("Percorso ") + ordinal);
            setCaption(findChild<QWidget*>(QStringLiteral("lblDesc0%1").arg(slot)),
                       QStringLiteral("Descrizione ") + ordinal);
        }
    }
}

QVBoxLayout* RegisterEditor::buildFrame(const std::vector<Command>& commands, const QString& initialHint,
                                        bool commandsOnTop, QWidget* host)
{
    // With a host, the whole frame goes on that widget instead of on the window; the returned
    // layout is where the caller puts the fields.
    auto* outer = new QVBoxLayout(host ? host : this);
    auto* content = new QVBoxLayout;
    if (commandsOnTop) {
        outer->addWidget(commandBar(this, commands));
        outer->addLayout(content, 1);
        auto* bottom = new QHBoxLayout;
        panInfo_ = hintLine(this, initialHint);
        bottom->addWidget(panInfo_, 1);
        // The navigation row sits in the bar when the bar has its place.
        if (!findChild<QWidget*>(navigationGroup().name))
            bottom->addWidget(navigationRow(this));
        outer->addLayout(bottom);
    } else {
        auto* body = new QHBoxLayout;
        body->addLayout(content, 1);
        auto* side = new QVBoxLayout;
        side->addWidget(commandColumn(this, commands), 1, Qt::AlignHCenter);
        side->addWidget(navigationRow(this));
        body->addLayout(side);
        outer->addLayout(body, 1);
        panInfo_ = hintLine(this, initialHint);
        outer->addWidget(panInfo_);
    }
    // This lookup comes only after the bars are built. clearForm, showAt and navigate use
    // lblPosizione_ without a null check, so buildFrame must run, and the window must have an
    // lblPosizione, before any of them.
    lblPosizione_ = findChild<QLabel*>(QStringLiteral("lblPosizione"));
    fields_->hintLine(panInfo_);
    return content;
}

const std::vector<CommandHint>& registerEditorHints()
{
    // Built once, on the first call.
    static const std::vector<CommandHint> hints = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {QStringLiteral("cmdDuplica"),
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file alla scheda corrente.")},
        {QStringLiteral("cmdAllega"), QStringLiteral("Allega file alla scheda corrente.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una scheda in archivio.")},
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente.")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la scheda in formato PDF.")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima scheda in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima scheda in archivio.")},
    };
    return hints;
}

void RegisterEditor::wireCommands(const std::vector<CommandHint>& hints)
{
    const std::pair<const char*, void (RegisterEditor::*)()> handlers[] = {
        {"cmdNuovo", &RegisterEditor::cmdNuovoClick},
        {"cmdSalva", &RegisterEditor::cmdSalvaClick},
        {"cmdDuplica", &RegisterEditor::cmdDuplicaClick},
        {"cmdPrimo", &RegisterEditor::cmdPrimoClick},
        {"cmdIndietro", &RegisterEditor::cmdIndietroClick},
        {"cmdAvanti", &RegisterEditor::cmdAvantiClick},
        {"cmdUltimo", &RegisterEditor::cmdUltimoClick},
        {"cmdEsci", &RegisterEditor::cmdEsciClick},
        {"cmdAnteprima", &RegisterEditor::cmdAnteprimaClick},
        {"cmdStampa", &RegisterEditor::cmdStampaClick},
        {"cmdPDF", &RegisterEditor::cmdPDFClick},
        {"cmdGuida", &RegisterEditor::cmdGuidaClick},
    };
    for (const auto& [name, handler] : handlers) {
        // Buttons the window lacks are skipped; only these twelve names are connected here.
        if (auto* button = findChild<QAbstractButton*>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, handler);
    }
    for (const CommandHint& h : registerEditorHints()) {
        if (findChild<QWidget*>(h.control))
            fields_->hint(h.control, h.hint);
    }
    // The editor's own hints are set after the common ones, and are set even for controls the
    // window lacks.
    for (const CommandHint& h : hints)
        fields_->hint(h.control, h.hint);
    fields_->hintBackground(this);
    // Besides the window itself, only frames named grp… or shp… get the hint background.
    for (QFrame* frame : findChildren<QFrame*>()) {
        if (frame->objectName().startsWith(QLatin1String("grp")) ||
            frame->objectName().startsWith(QLatin1String("shp")))
            fields_->hintBackground(frame);
    }
}

QString RegisterEditor::archivePath() const
{
    // A design with a file name uses that file in the program folder; otherwise the path is the
    // text of the lblFile label.
    if (!design_.fileName.isEmpty())
        return storage::programFile(design_.fileName);
    return core::platformTrim(controlText(this, QStringLiteral("lblFile")));
}

std::optional<qint64> RegisterEditor::position() const
{
    const QString text = core::platformTrim(lblPosizione_ ? lblPosizione_->text() : QString());
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 p = text.toLongLong(&ok);
    // A text that is not a number gives 0 rather than nothing, so Save still takes the rewrite
    // path.
    return ok ? std::optional<qint64>(p) : std::optional<qint64>(0);
}

void RegisterEditor::clearForm()
{
    clearRecordControls(this, design_.layout);
    // Emptying the position makes the next Save append a new record.
    lblPosizione_->clear();
    if (QWidget* first = findChild<QWidget*>(design_.firstField))
        first->setFocus();
}

void RegisterEditor::showRecord(const storage::RecordView& record) { ui::showRecord(this, record); }

void RegisterEditor::fillRecord(storage::Record& record) const { ui::fillRecord(this, record); }

// Dates are judged against the current year from the clock service, and a valid one is rewritten
// in canonical form in the field itself.
bool keepDate(QLineEdit* field)
{
    const int year = platform::clock().today().year();
    if (!core::IsDate(field->text(), year))
        return false;
    field->setText(core::canonicalDate(field->text(), year));
    return true;
}

bool RegisterEditor::checkBeforeSave()
{
    // Required fields are checked in design order; the first failure warns, focuses that control
    // and stops the save.
    for (const RequiredField& r : design_.required) {
        const QString text = core::platformTrim(controlText(this, r.control));
        const auto refuse = [this, &r](const QString& message) {
            platform::warning(this, message);
            if (QWidget* w = findChild<QWidget*>(r.control))
                w->setFocus();
            return false;
        };
        // Empty or short text is refused: with minLength 3, "ab" fails.
        if (text.isEmpty() || text.size() < r.minLength)
            return refuse(r.message);
        // Only the design's date field gets the date test, and only when it is a QLineEdit.
        if (r.control != design_.dateField)
            continue;
        // A valid date is left in canonical form, so the saved record holds it that way.
        if (auto* date = findChild<QLineEdit*>(r.control); date && !keepDate(date))
            return refuse(design_.notADateText);
    }
    return true;
}

QString RegisterEditor::trimmed(const char* control) const
{
    return core::platformTrim(controlText(this, QLatin1String(control)));
}

void RegisterEditor::showEvent(QShowEvent* event)
{
    LongLivedWindow::showEvent(event);
    // Only a show the program asks for clears the form; a spontaneous one from the window system,
    // such as restoring from minimised, keeps what is on screen.
    if (!event->spontaneous())
        FormShow();
}

void RegisterEditor::FormShow() { clearForm(); }

void RegisterEditor::FormClose()
{
    beforeClose();
    NavigazioneFinestre(this, QStringLiteral("frmAvvio"));
}

void RegisterEditor::cmdEsciClick() { closeWindow(); }

void RegisterEditor::cmdNuovoClick() { clearForm(); }

void RegisterEditor::cmdAnteprimaClick()
{
    if (design_.sheet)
        StampaScheda(this, *design_.sheet, SheetEnding::Preview);
}

void RegisterEditor::cmdStampaClick()
{
    if (design_.sheet)
        StampaScheda(this, *design_.sheet, SheetEnding::Print);
}

void RegisterEditor::cmdPDFClick()
{
    if (design_.sheet)
        StampaScheda(this, *design_.sheet, SheetEnding::Pdf);
}

void RegisterEditor::cmdGuidaClick() { GuidaContestuale(this, design_.helpTitle, design_.helpText); }

void RegisterEditor::archiveFailure() { archiveFailure(design_.archiveFailureKind); }

void RegisterEditor::archiveFailure(platform::MessageKind kind, const storage::FileStatus& status)
{
    // The message text comes from the file status and the archive path.
    platform::messages().show(this, kind, archiveAccessText(status, archivePath()));
}

platform::MessageKind RegisterEditor::firstAndSaveFailure() const
{
    // First and Save use their own message kind when the design sets one; otherwise they use the
    // general archive kind.
    return design_.firstAndSaveFailureKind.value_or(design_.archiveFailureKind);
}

bool RegisterEditor::open(storage::RecordFile& file, platform::MessageKind failure)
{
    // On failure the message is shown here, and the caller just returns.
    if (file.ApriArchivio(archivePath(), design_.layout))
        return true;
    archiveFailure(failure);
    return false;
}

std::optional<qint64> RegisterEditor::recordCount()
{
    storage::RecordFile file;
    if (!open(file, design_.archiveFailureKind))
        return std::nullopt;
    const auto count = file.count();
    file.close();
    // A failed count is reported with the design's general message kind.
    if (!count) {
        archiveFailure();
        return std::nullopt;
    }
    return count.value();
}

bool RegisterEditor::showAt(storage::RecordFile& file, qint64 position, platform::MessageKind failure)
{
    storage::Record record(design_.layout);
    // On a failed read, showAt closes the file itself; on success it leaves the file open for the
    // caller to close.
    if (const storage::FileStatus read = file.read(position, record); !read) {
        file.close();
        archiveFailure(failure, read);
        return false;
    }
    showRecord(record.view());
    lblPosizione_->setText(QString::number(position));
    return true;
}

void RegisterEditor::cmdPrimoClick() { navigate(Step::First); }
void RegisterEditor::cmdUltimoClick() { navigate(Step::Last); }
void RegisterEditor::cmdAvantiClick() { navigate(Step::Next); }
void RegisterEditor::cmdIndietroClick() { navigate(Step::Previous); }

void RegisterEditor::navigate(Step step)
{
    const QString p = core::platformTrim(lblPosizione_->text());
    // Previous on the first record does nothing, before any look at the file.
    if (step == Step::Previous && p == QLatin1String("1"))
        return;
    // First reports failures with the First and Save kind; the other steps use the general kind.
    const platform::MessageKind failure = step == Step::First ? firstAndSaveFailure() : design_.archiveFailureKind;
    storage::RecordFile file;
    if (!open(file, failure))
        return;
    const auto count = file.count();
    if (!count) {
        file.close();
        archiveFailure(failure);
        return;
    }
    const qint64 c = count.value();
    // An empty archive brings an information message; only Next also clears the position, and the
    // other steps keep it.
    if (c == 0) {
        if (step == Step::Next)
            lblPosizione_->clear();
        file.close();
        platform::information(this, kArchivioVuoto);
        return;
    }
    // An empty position (a new record) counts as 0, so Next and Previous both go to record 1.
    const qint64 shown = p.isEmpty() ? 0 : p.toLongLong();
    qint64 target = 0;
    switch (step) {
    case Step::First: target = 1; break;
    case Step::Last: target = c; break;
    case Step::Next:
        // Next at or past the last record closes the file and changes nothing.
        if (shown >= c) {
            file.close();
            return;
        }
        target = shown + 1;
        break;
    // Previous stays within the archive: shown 7 with 5 records goes to 5, and shown 2 goes to 1.
    case Step::Previous: target = (shown <= 2) ? 1 : std::min(shown - 1, c); break;
    }
    // The file is closed here only on success, since a failed showAt has already closed it.
    if (showAt(file, target, failure))
        file.close();
}

void RegisterEditor::focusField(const QString& control)
{
    if (auto* field = findChild<QWidget*>(control); field && field->focusPolicy() != Qt::NoFocus)
        field->setFocus();
}

bool RegisterEditor::checkStorable()
{
    const std::optional<UnstorableText> unstorable = firstUnstorableText(this, design_.layout);
    if (!unstorable)
        return true;
    focusField(unstorable->control);
    // The warning names the field by its caption and lists the characters, separated by spaces.
    platform::warning(this, QStringLiteral("Attenzione: il campo \"%1\" contiene caratteri che non possono essere "
                                           "salvati in archivio: %2\n\r\n\rSostituirli o cancellarli e premere di "
                                           "nuovo Salva.")
                                .arg(fieldCaption(this, unstorable->control), unstorable->characters.join(u' ')));
    return false;
}

void RegisterEditor::cmdSalvaClick()
{
    // checkBeforeSave runs first because it may rewrite the date field, whose new text is then
    // checked for storability.
    if (!checkBeforeSave() || !checkStorable())
        return;
    const platform::MessageKind failure = firstAndSaveFailure();
    storage::RecordFile file;
    if (!open(file, failure))
        return;
    storage::Record record(design_.layout);
    fillRecord(record);
    // A position means a saved record, which is rewritten in place; no position means a new
    // record, which is appended.
    if (const auto p = position()) {
        if (const storage::FileStatus rewritten = file.rewrite(*p, record); !rewritten) {
            file.close();
            archiveFailure(failure, rewritten);
            return;
        }
        file.close();
        platform::information(this, design_.savedText);
        return;
    }
    const auto appended = file.append(record);
    if (!appended) {
        file.close();
        archiveFailure(failure, appended.status());
        return;
    }
    // The new record's position goes into the label, so a second Save rewrites it instead of
    // appending again.
    lblPosizione_->setText(QString::number(appended.value()));
    file.close();
    platform::information(this, design_.insertedText);
}

void RegisterEditor::clearForDuplicate()
{
    // With attachments, the copy starts without the original's attached files.
    if (!design_.attachments)
        return;
    for (const QString& label : kAttachmentLabels)
        setControlText(this, label, QString());
}

void RegisterEditor::cmdDuplicaClick()
{
    // Only a record that has a position, one already saved or shown, can be duplicated.
    if (!position()) {
        platform::warning(this, design_.duplicateRefusedText);
        return;
    }
    clearForDuplicate();
    // The screen keeps the copied data but loses its position, so the next Save appends it.
    lblPosizione_->clear();
    storage::RecordFile file;
    // The archive is opened only to check that it can be reached; on failure, the attachments and
    // position are already cleared.
    if (!open(file, design_.archiveFailureKind))
        return;
    if (QWidget* first = findChild<QWidget*>(design_.firstField))
        first->setFocus();
    file.close();
    platform::information(this, design_.duplicatedText);
}

}  // namespace ui
