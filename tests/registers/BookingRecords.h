#pragma once
// Bookings for the tests of the booking windows: a complete booking with
// realistic texts, changed where a test needs it, written into a yearly file.
#include "storage/layouts/BookingLayout.h"
#include "support/Records.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace testing_support {

// A booking departing on `day`/`month` (two digits) of `year` at `hour`:`minute`,
// returning two days later (the same month), with `changes` on top.
inline storage::Record booking(const QString& year, const QString& day, const QString& month, const QString& hour,
                               const QString& minute, const std::map<QString, QString>& changes = {})
{
    static const QStringList months = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    storage::Record r(storage::TSchedaPrenotazione);
    const QString monthName = months.value(month.toInt() - 1);
    const QString back = QStringLiteral("%1").arg(day.toInt() + 2, 2, 10, QLatin1Char('0'));
    const std::map<QString, QString> values{
        {"GiornoRit", day},
        {"MeseRit", monthName},
        {"AnnoRit", year},
        {"DataRit", day + u'/' + month + u'/' + year},
        {"OreRit", hour},
        {"MinutiRit", minute},
        {"OraRit", hour + u':' + minute},
        {"GiornoRic", back},
        {"MeseRic", monthName},
        {"AnnoRic", year},
        {"DataRic", back + u'/' + month + u'/' + year},
        {"OreRic", "18"},
        {"MinutiRic", "00"},
        {"OraRic", "18:00"},
        {"SedeRit", "Roma Termini"},
        {"SedeRic", "Roma Fiumicino"},
        {"Veicolo", "Autovettura"},
        {"Marca", "FIAT"},
        {"Modello", "Panda"},
        {"Colore", "Bianco"},
        {"Posti", "5"},
        {"Targa", "AB123CD"},
        {"Alimentazione", "Benzina"},
        {"Cliente", "Rossi Mario"},
        {"CodFisc", "RSSMRA80A01H501U"},
        {"Recapito", "06 5551234"},
        {"TelCel", "333 1234567"},
        {"Email", "mario.rossi@example.com"},
    };
    for (const auto& [field, value] : values)
        r.setText(field, value);
    for (const auto& [field, value] : changes)
        r.setText(field, value);
    return r;
}

inline void appendBookings(const QString& year, const std::vector<storage::Record>& records)
{
    appendRecords(year + QStringLiteral(".car"), storage::TSchedaPrenotazione, records);
}

}  // namespace testing_support
