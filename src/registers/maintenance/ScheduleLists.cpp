/*
 * Builds the four list windows over the archive open in the schedule editor. Three are fixed lists
 * that filter on one boolean field; the fourth is the search, which uses the ten schedule
 * criteria. All four share the schedule line and the reload table. A chosen line therefore goes
 * back, as a whole record, into frmScadenzario under the key kScheduleKey.
 */
#include "registers/maintenance/ScheduleLists.h"

#include "registers/maintenance/ScheduleTables.h"
#include "storage/layouts/ScheduleLayout.h"

namespace registers {

namespace {

// The common part of the four windows: the open year, its line, the reload.
ui::ListWindowDesign listDesign(const QString& title, const QString& reportTitle)
{
    ui::ListWindowDesign design;
    design.title = title;
    design.source = scheduleSource();
    design.list.line = &scheduleLine();
    design.list.reportTitle = reportTitle;
    design.fills = &scheduleReload();
    return design;
}

// A fixed list of the deadlines whose flag `field` is `value`.
ui::ListWindowDesign flagListDesign(const char* title, const char* field, bool value)
{
    // The window title is the caption with a leading space, and the printed report title is the
    // caption without it.
    ui::ListWindowDesign design = listDesign(u' ' + QString::fromUtf8(title), QString::fromUtf8(title));
    design.fixedKey = kScheduleKey;
    // The field index is looked up at each construction. The filter lambda captures the index and
    // the expected value.
    const int index = storage::TSchedaScadenza.indexOf(field);
    design.filter = [index, value](const storage::RecordView& record) { return record.flag(index) == value; };
    return design;
}

ui::SearchWindowDesign searchDesign()
{
    ui::SearchWindowDesign design;
    design.window = listDesign(QStringLiteral(" Trova scadenze manutenzioni in archivio"),
                               QStringLiteral("Riepilogo scadenze manutenzioni"));
    // Text placed before the count of found deadlines.
    design.window.list.countLead = QStringLiteral("Il presente elenco contiene ");
    design.criteria = scheduleCriteria();
    return design;
}

}  // namespace

// Lists the records whose Effettuata flag is false.
TfrmConfermati::TfrmConfermati(QWidget* owner)
    : ui::ListWindow(owner, flagListDesign("Riepilogo manutenzioni da effettuare", "Effettuata", false))
{}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner)
    : ui::ListWindow(owner, flagListDesign("Riepilogo manutenzioni effettuate", "Effettuata", true))
{}

// The only list that filters on DaConfermare rather than Effettuata.
TfrmDaConfermare::TfrmDaConfermare(QWidget* owner)
    : ui::ListWindow(owner, flagListDesign("Riepilogo appuntamenti da confermare", "DaConfermare", true))
{}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : ui::FinestraRicerca(owner, searchDesign()) {}

}  // namespace registers
