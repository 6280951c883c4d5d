/*
 * Builds the designs of the schedule's four export windows and hands each one to the generic
 * export window when it is constructed. The archive export reads the year open in the editor and
 * has no filter. The three time lists each read one yearly archive through scheduleYearSource,
 * keep the records that a lambda accepts, and sort on the sort-key column, which scheduleExport
 * adds only when withSortKey is true. The day and month lists take their date from the schedule
 * window's calendar at the moment the window is built. If that window or its calendar cannot be
 * found, they use today's date.
 */
#include "registers/maintenance/ScheduleExports.h"

#include "core/Dates.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "registers/maintenance/ScheduleTables.h"
#include "storage/layouts/ScheduleLayout.h"
#include "ui/DateLists.h"
#include "ui/Windows.h"

#include <QCalendarWidget>

namespace registers {

namespace {

using Filter = std::function<bool(const storage::RecordView&)>;

// The day chosen on the schedule window's calendar, "dd/mm/yyyy".
QString calendarDay()
{
    // Finds the schedule window and then its calendar by their object names. If either lookup
    // finds nothing, the result falls back to today's date from the platform clock, so the lists
    // still get a date.
    const QWidget* schedule = ui::window(QStringLiteral("frmScadenzario"));
    const auto* calendar =
        schedule ? schedule->findChild<const QCalendarWidget*>(QStringLiteral("calAppuntamenti")) : nullptr;
    // The format matters because the callers cut the text by position. For "15/03/2025", the month
    // is taken from position 4 for two characters and the year from position 7 for four.
    return core::formatDate(calendar ? calendar->selectedDate() : platform::clock().today());
}

QString timeListsHelpText()
{
    // The topic shared by the three time lists. Its paragraphs are joined with blank lines.
    const QStringList paragraphs = {
        QStringLiteral("All'apertura dello Scadenzario Manutenzioni, Corvesta 2.0 controlla le scadenze dell'anno in "
                       "corso e segnala quelle imminenti con un avviso e un segnale acustico. Il pulsante OK del "
                       "pannello iniziale apre l'elenco delle scadenze imminenti."),
        QStringLiteral("Una scadenza è imminente dal giorno che precede la sua data di tanti giorni quanti ne indica "
                       "il campo Avvisa della scheda, fino al giorno della scadenza compreso. Con zero giorni di "
                       "preavviso la scadenza viene segnalata soltanto nel suo giorno."),
        QStringLiteral("Scegliendo un giorno dal calendario del pannello iniziale, i pulsanti in calce elencano le "
                       "scadenze di quel giorno oppure di tutto il suo mese, leggendo l'archivio dell'anno del giorno "
                       "scelto."),
        QStringLiteral("Le scadenze sono elencate in ordine cronologico secondo la colonna Codice univoco, formata "
                       "da mese, giorno, ora e minuti dell'appuntamento; la colonna N. riporta l'ordine in cui le "
                       "schede si trovano in archivio."),
        QStringLiteral("Il pulsante Esporta consente di esportare l'elenco in un foglio di lavoro di Microsoft Excel, "
                       "che viene aperto rispondendo Sì alla domanda che segue e può essere salvato in qualsiasi "
                       "cartella e con qualsiasi nome."),
    };
    // Each paragraph break is written as two CRLF pairs.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

// A list of the start panel: the records of `source` that `filter` lets
// through, in the order of their sort key.
ui::ExportWindowDesign timeListDesign(const QString& title, const QString& fileName, const QString& worksheet,
                                      ui::ListSource source, Filter filter)
{
    ui::ExportWindowDesign design;
    design.title = title;
    design.source = std::move(source);
    // The true argument appends the sort-key column that kSortKeyColumn indexes. With false,
    // sortColumn would point one past the last column.
    design.sheet = scheduleExport(fileName, worksheet, true);
    design.helpTitle = QStringLiteral("Visualizzazione scadenze temporali.");
    design.helpText = timeListsHelpText();
    design.filter = std::move(filter);
    // The sort key combines month, day, hour and minutes, with no year. This is enough because
    // every time list reads a single year's archive.
    design.sortColumn = kSortKeyColumn;
    return design;
}

// Reads whatever archive the editor's lblFile names at the moment of reading. It uses the 19
// record columns only, with no filter and no sort column.
ui::ExportWindowDesign archiveDesign()
{
    ui::ExportWindowDesign design;
    design.title = QStringLiteral(" Esporta archivio Scadenzario Manutenzioni");
    design.source = scheduleSource();
    design.sheet = scheduleExport(QStringLiteral("Scadenzario_Manutenzioni.xls"),
                                  QStringLiteral("Scadenzario Manutenzioni"), false);
    design.helpTitle = QStringLiteral("Esportazione archivio Scadenzario Manutenzioni in Microsoft Excel.");
    design.helpText = ui::exportHelpText(QStringLiteral("le scadenze dell'archivio annuale aperto"));
    return design;
}

ui::ExportWindowDesign imminentDesign()
{
    // Today is captured once, when the window is built. The filter keeps comparing against that
    // date even if the window stays open past midnight.
    const QDate today = platform::clock().today();
    // value_or(false) drops a record whose date or notice cannot be read, so it is left out
    // instead of stopping the export.
    return timeListDesign(
        QStringLiteral(" Scadenze imminenti"), QStringLiteral("Scadenze_Imminenti.xls"),
        QStringLiteral("Scadenze imminenti"), currentYearScheduleSource(),
        [today](const storage::RecordView& record) { return isImminent(record, today).value_or(false); });
}

ui::ExportWindowDesign dayDesign()
{
    // The column index is looked up once, on the first call, and reused for every later window.
    static const int kData = storage::TSchedaScadenza.indexOf("Data");
    const QString day = calendarDay();
    // Reads the archive of the chosen day's year, which may differ from the year open in the
    // editor. A record matches only when its Data text equals the "dd/mm/yyyy" string exactly.
    return timeListDesign(QStringLiteral(" Scadenze del giorno"), QStringLiteral("Scadenze_Giornaliere.xls"),
                          QStringLiteral("Scadenze del giorno"), scheduleYearSource(core::MidStr(day, 7, 4)),
                          [day](const storage::RecordView& record) { return record.text(kData) == day; });
}

ui::ExportWindowDesign monthDesign()
{
    static const int kMese = storage::TSchedaScadenza.indexOf("Mese");
    static const int kAnno = storage::TSchedaScadenza.indexOf("Anno");
    const QString day = calendarDay();
    // For "15/03/2025" this is "2025". The same year selects the archive file and is checked again
    // against each record's Anno field.
    const QString year = core::MidStr(day, 7, 4);
    // The two month digits become a number ("03" gives 3), then a month name, which is lowercased
    // over A to Z. Each record's Mese is lowercased the same way, so a difference in capitals
    // still matches.
    const QString month = core::lowerAZ(ui::monthName(core::MidStr(day, 4, 2).toInt()));
    return timeListDesign(QStringLiteral(" Scadenze del mese"), QStringLiteral("Scadenze_Mensili.xls"),
                          QStringLiteral("Scadenze del mese"), scheduleYearSource(year),
                          [month, year](const storage::RecordView& record) {
                              return core::lowerAZ(record.text(kMese)) == month && record.text(kAnno) == year;
                          });
}

}  // namespace

// Each constructor builds its design afresh. The day and month lists therefore follow the
// calendar's selection at the time each window is opened.
TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : ui::ExportWindow(owner, archiveDesign()) {}
TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : ui::ExportWindow(owner, imminentDesign()) {}
TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : ui::ExportWindow(owner, dayDesign()) {}
TfrmExpMensili::TfrmExpMensili(QWidget* owner) : ui::ExportWindow(owner, monthDesign()) {}

}  // namespace registers
