/*
 * Defines the schedule-specific tables used by the generic list, search, fill and export code,
 * together with the rule for an imminent deadline. Each list source pairs the schedule layout with
 * a lambda that yields the archive path. scheduleSource reads that path from the editor at every
 * read, while scheduleYearSource fixes it when the source is built. The line, criteria and fill
 * tables are function-local statics, built on first use and returned by reference. The export
 * design is built anew at each call.
 */
#include "registers/maintenance/ScheduleTables.h"

#include "core/Dates.h"
#include "core/Text.h"
#include "platform/Services.h"
#include "storage/YearlyArchive.h"
#include "storage/layouts/ScheduleLayout.h"
#include "ui/Windows.h"
#include "ui/YearChooser.h"

namespace registers {

using ui::fld;

ui::ListSource scheduleSource()
{
    // The path is read from the editor's label each time the source is read. Lists built from this
    // source therefore follow whichever year the editor has open at that moment.
    return {storage::TSchedaScadenza, {}, [] {
                return core::platformTrim(
                    ui::controlText(ui::window(QStringLiteral("frmScadenzario")), QStringLiteral("lblFile")));
            }};
}

ui::ListSource scheduleYearSource(const QString& year)
{
    // The path is resolved once, when the source is built. If yearlyArchivePath yields nothing,
    // the path is left empty.
    const QString path = storage::yearlyArchivePath(year, storage::kScheduleExtension).value_or(QString());
    return {storage::TSchedaScadenza, {}, [path] { return path; }};
}

ui::ListSource currentYearScheduleSource() { return scheduleYearSource(ui::currentYearText()); }

std::optional<bool> isImminent(const storage::RecordView& record, const QDate& today)
{
    static const int kData = storage::TSchedaScadenza.indexOf("Data");
    static const int kAvviso = storage::TSchedaScadenza.indexOf("Avviso");
    // The deadline is parsed with today's year passed as the second argument. An unreadable date
    // returns no result, as does an empty or non-numeric notice.
    const std::optional<QDate> deadline = core::parseDate(record.text(kData), today.year());
    const QString notice = record.text(kAvviso);
    if (!deadline || notice.isEmpty() || !core::IsStrANumber(notice))
        return std::nullopt;
    // The window runs from the deadline minus the notice up to the deadline, both days included.
    // For a deadline of 20/03 with notice 5: 14/03 is false, 15/03 through 20/03 are true, and
    // 21/03 is false. With notice 0, only 20/03 is true.
    return deadline->addDays(-notice.toInt()) <= today && today <= *deadline;
}

const ui::RigaRiepilogo& scheduleLine()
{
    // Each entry is a prefix, the fields it shows, and a width. The last entry has no width, so it
    // takes the rest of the line.
    static const ui::RigaRiepilogo line(storage::TSchedaScadenza, {
                                                                      {"", {fld("Marca"), " ", fld("Modello")}, 28},
                                                                      {"  Targa: ", {fld("Targa")}, 12},
                                                                      {"  Data: ", {fld("Data")}, 10},
                                                                      {"  Ora: ", {fld("Ora")}, 5},
                                                                      {"  ", {fld("Conducente")}, 28},
                                                                      {"  Tel. ", {fld("Recapito")}, 14},
                                                                      {"  ", {fld("Manutenzione")}},
                                                                  });
    return line;
}

const std::vector<ui::Criterion>& scheduleCriteria()
{
    // Each criterion gives the name of the search control, its caption and the record field it
    // matches.
    static const std::vector<ui::Criterion> criteria{
        {"txtData", "Data scadenza (gg/mm/aaaa):", "Data"},
        {"txtOra", "Ora appuntamento (HH:MM):", "Ora"},
        {"txtConducente", "Proprietario o responsabile:", "Conducente"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtManutenzione", "Tipo manutenzione:", "Manutenzione"},
        {"txtTarga", "Targa veicolo:", "Targa"},
        {"txtMarca", "Marca:", "Marca"},
        {"txtModello", "Modello:", "Modello"},
        {"txtDettagli", "Dettagli intervento:", "Dettagli"},
        {"txtNote", "Note:", "Note"},
    };
    return criteria;
}

const ui::FillTable& scheduleReload()
{
    // A single entry: the key Scadenzario sends the whole record to the window named
    // frmScadenzario.
    static const ui::FillTable table(storage::TSchedaScadenza,
                                     {{kScheduleKey, QStringLiteral("frmScadenzario"), ui::FillKey::WholeRecord, {}}});
    return table;
}

ui::SpreadsheetDesign scheduleExport(const QString& fileName, const QString& worksheet, bool withSortKey)
{
    // The column order fixes the column indices. These 19 entries take indices 0 to 18, which puts
    // the appended sort key at 19, the value of kSortKeyColumn. Adding, removing or moving a
    // column here without updating that constant would sort on the wrong column.
    ui::SpreadsheetDesign design{
        fileName,
        worksheet,
        {
            {"Data scadenza", 110, {fld("Data")}, "Data scadenza", 150},
            {"Ora appuntamento", 130, {fld("Ora")}, "Ora appuntamento", 150},
            {"Proprietario o responsabile", 220, {fld("Conducente")}, "Proprietario o responsabile", 250},
            {"Codice fiscale", 150, {fld("CodFisc")}, "Codice fiscale", 200},
            {"Recapito preferenziale", 170, {fld("Recapito")}, "Recapito preferenziale", 250},
            {"Tipo veicolo", 150, {fld("Veicolo")}, "Tipo veicolo", 250},
            {"Marca", 150, {fld("Marca")}, "Marca", 250},
            {"Modello", 150, {fld("Modello")}, "Modello", 250},
            {"Colore", 120, {fld("Colore")}, "Colore", 200},
            {"Alimentazione", 120, {fld("Alimentazione")}, "Alimentazione", 200},
            {"Targa", 100, {fld("Targa")}, "Targa", 200},
            {"Tipo manutenzione", 200, {fld("Manutenzione")}, "Tipo manutenzione", 250},
            {"Dettagli intervento", 250, {fld("Dettagli")}, "Dettagli intervento", 300},
            {"Ricambi sostituiti", 250, {fld("Officina")}, "Ricambi sostituiti", 300},
            {"Costo intervento", 120, {fld("Costo")}, "Costo intervento", 200},
            {"Meccanico esecutore", 170, {fld("Contatto")}, "Meccanico esecutore", 250},
            {"Appuntamento da confermare", 190, {fld("DaConfermare")}, "Appuntamento da confermare", 250},
            {"Manutenzione effettuata", 170, {fld("Effettuata")}, "Manutenzione effettuata", 250},
            {"Note", 250, {fld("Note")}, "Note", 300},
        }};
    if (withSortKey) {
        // The key is built from characters 4 and 5 of Data (for "15/03/2025" that is "03"),
        // followed by Giorno, OreApp and MinutiApp.
        design.columns.push_back({"Codice univoco",
                                  110,
                                  {ui::mid("Data", 4, 2), fld("Giorno"), fld("OreApp"), fld("MinutiApp")},
                                  "Codice univoco",
                                  150});
    }
    return design;
}

}  // namespace registers
