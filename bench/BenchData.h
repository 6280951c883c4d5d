#pragma once
// The generated registers the benchmarks run on: customers with every field
// filled as an office fills them, and a year of invoices. Record i is always
// the same, so a data set kept in the cache stays valid between runs.
#include "BenchSupport.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/layouts/CustomerLayout.h"
#include "storage/layouts/DocumentLayout.h"

#include <QString>

#include <array>

namespace bench_data {

inline const std::array kSurnames{
    "ROSSI",    "RUSSO",     "FERRARI",  "ESPOSITO",  "BIANCHI",   "ROMANO",     "COLOMBO", "RICCI",    "MARINO",
    "GRECO",    "BRUNO",     "GALLO",    "CONTI",     "DE LUCA",   "MANCINI",    "COSTA",   "GIORDANO", "RIZZO",
    "LOMBARDI", "MORETTI",   "BARBIERI", "FONTANA",   "SANTORO",   "MARIANI",    "RINALDI", "CARUSO",   "FERRARA",
    "GALLI",    "MARTINI",   "LEONE",    "LONGO",     "GENTILE",   "MARTINELLI", "VITALE",  "LOMBARDO", "SERRA",
    "COPPOLA",  "DE SANTIS", "D'ANGELO", "MARCHETTI", "PARISI",    "VILLA",      "CONTE",   "FERRARO",  "FERRI",
    "FABBRI",   "BIANCO",    "MARINI",   "GRASSO",    "VALENTINI", "MESSINA",    "SALA",    "DE ROSA",  "GATTI"};
inline const std::array kNames{"MARIO",  "LUCA",  "GIUSEPPE",   "GIOVANNI", "ANNA",    "MARIA",  "FRANCESCA", "PAOLA",
                               "ANDREA", "MARCO", "ALESSANDRO", "GIULIA",   "CHIARA",  "SARA",   "ROBERTO",   "STEFANO",
                               "ELENA",  "LAURA", "MATTEO",     "FEDERICA", "LORENZO", "SIMONE", "VALENTINA", "DAVIDE"};
inline const std::array kTowns{
    "Roma",          "Milano",    "Napoli",      "Torino",  "Palermo",  "Genova",   "Bologna",
    "Firenze",       "Bari",      "Catania",     "Venezia", "Verona",   "Messina",  "Padova",
    "Trieste",       "Brescia",   "Parma",       "Prato",   "Taranto",  "Modena",   "Reggio Calabria",
    "Reggio Emilia", "Perugia",   "Ravenna",     "Livorno", "Cagliari", "Foggia",   "Rimini",
    "Salerno",       "Ferrara",   "Sassari",     "Latina",  "Monza",    "Siracusa", "Pescara",
    "Bergamo",       "Forlì",     "Trento",      "Vicenza", "Terni",    "Bolzano",  "Novara",
    "Piacenza",      "Ancona",    "Andria",      "Udine",   "Arezzo",   "Cesena",   "Lecce",
    "Pesaro",        "La Spezia", "Alessandria", "Como",    "Pisa",     "Lucca"};
inline const std::array kProvinces{"RM", "MI", "NA", "TO", "PA", "GE", "BO", "FI", "BA", "CT", "VE", "VR"};
inline const std::array kNotes{"",
                               "",
                               "Cliente abituale, preferisce vetture piccole.",
                               "Chiede sempre il seggiolino.",
                               "Pagamento con bonifico a 30 giorni.",
                               "Ha segnalato un graffio sulla portiera.",
                               "",
                               "Da contattare per il rinnovo della convenzione aziendale.",
                               "Noleggi nel fine settimana.",
                               "Richiede fattura intestata alla società."};

// A well-mixed number for record i and a salt (splitmix64), so that the fields
// of a record are chosen independently of each other.
inline quint64 mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A customer with every field filled as an office would fill it.
inline void makeCustomer(storage::Record& r, qint64 i)
{
    const auto pick = [i](const auto& list, quint64 salt) {
        return QString::fromUtf8(list[mix(quint64(i) * 64 + salt) % list.size()]);
    };
    const QString name = pick(kSurnames, 1) + u' ' + pick(kNames, 2);
    r.clear();
    r.setText(u"Cliente", name);
    r.setText(u"DataNasc", QStringLiteral("%1/%2/19%3")
                               .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                               .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                               .arg(40 + i % 60));
    r.setText(u"ComuneNasc", pick(kTowns, 3));
    r.setText(u"ProvNasc", pick(kProvinces, 4));
    r.setText(u"Sesso", i % 2 ? QStringLiteral("M") : QStringLiteral("F"));
    r.setText(u"Recapito", QStringLiteral("3%1 %2").arg(30 + i % 70).arg(1000000 + i));
    r.setText(u"IndirizzoRes", QStringLiteral("Via %1 %2").arg(pick(kSurnames, 5)).arg(1 + i % 200));
    r.setText(u"ProvRes", pick(kProvinces, 6));
    r.setText(u"ComuneRes", pick(kTowns, 7));
    r.setText(u"CapRes", QStringLiteral("%1").arg(10000 + i % 89999, 5, 10, QLatin1Char('0')));
    r.setText(u"Estremi", i % 3 ? QStringLiteral("Bonifico bancario a 30 giorni data fattura")
                                : QStringLiteral("Carta di credito"));
    r.setText(u"TelCasa", QStringLiteral("0%1 %2").arg(2 + i % 90).arg(500000 + i));
    r.setText(u"TelUff", i % 4 ? QString() : QStringLiteral("0%1 %2").arg(2 + i % 90).arg(700000 + i));
    r.setText(u"TelCel", QStringLiteral("3%1 %2").arg(30 + i % 70).arg(2000000 + i));
    r.setText(u"Email", QStringLiteral("cliente%1@esempio.it").arg(i));
    r.setText(u"CodFisc", QStringLiteral("RSSMRA%1A01H501Z").arg(10 + i % 90));
    r.setText(u"Carta", i % 3 ? QString() : QStringLiteral("4%1").arg(100000000000000LL + i));
    r.setText(u"ScadeCarta", i % 3 ? QString() : QStringLiteral("12/2027"));
    r.setText(u"PartitaIva", i % 5 ? QString() : QStringLiteral("%1").arg(10000000000LL + i));
    r.setText(u"Iban", i % 5 ? QString() : QStringLiteral("IT60X0542811101000000%1").arg(100000 + i % 900000));
    r.setText(u"TipoPat", QStringLiteral("B"));
    r.setText(u"NumPat", QStringLiteral("U1%1X").arg(1000000 + i));
    r.setText(u"EnteRil", QStringLiteral("MIT-UCO"));
    r.setText(u"DataRil", QStringLiteral("15/06/2015"));
    r.setText(u"DataSca", QStringLiteral("15/06/2035"));
    r.setText(u"Conducente", i % 6 ? QString() : pick(kSurnames, 8) + u' ' + pick(kNames, 9));
    r.setText(u"Questioni", i % 9 ? QString() : QStringLiteral("Deposito cauzionale da restituire"));
    r.setText(u"Note", pick(kNotes, 10));
    r.setFlag(u"Ricontatta", i % 9 == 0);
}

// The customer file "Clienti.wqk" of `count` customers in the cache folder
// "v1/customers-<count>" (the version changes with the generators), which the measures use as the program folder. Empty when
// it cannot be made.
inline QString customerFolder(qint64 count)
{
    const QString folder = bench_support::dataFolder(QStringLiteral("v1/customers-%1").arg(count));
    if (!bench_support::ensureRecords(folder + QStringLiteral("Clienti.wqk"), storage::TSchedaCliente, count,
                                      makeCustomer))
        return {};
    return folder;
}

// The year every generated invoice is of, but one in twenty (of the year
// before) and one in fifty (no date).
inline constexpr int kInvoiceYear = 2024;

// An invoice as the invoice editor saves it: number, date, customer, VAT
// number, references and the four totals, amounts with the decimal comma.
inline void makeInvoice(storage::Record& r, qint64 i)
{
    const auto pick = [i](const auto& list, quint64 salt) {
        return QString::fromUtf8(list[mix(quint64(i) * 64 + salt) % list.size()]);
    };
    r.clear();
    const quint64 m = mix(quint64(i));
    const int year = i % 20 == 7 ? kInvoiceYear - 1 : kInvoiceYear;
    r.setText(u"NumFatt", QStringLiteral("%1/%2").arg(i + 1).arg(year));
    if (i % 50 != 3)
        r.setText(u"Data", QStringLiteral("%1/%2/%3")
                               .arg(1 + m % 28, 2, 10, QLatin1Char('0'))
                               .arg(1 + (m >> 8) % 12, 2, 10, QLatin1Char('0'))
                               .arg(year));
    r.setText(u"Ditta", QStringLiteral("Autonoleggi Riviera S.r.l."));
    r.setText(u"Cliente", pick(kSurnames, 1) + u' ' + pick(kNames, 2));
    r.setText(u"ViaCliente", QStringLiteral("Via %1 %2").arg(pick(kSurnames, 3)).arg(1 + i % 200));
    r.setText(u"CittaCliente", pick(kTowns, 4));
    r.setText(u"ProvCliente", pick(kProvinces, 5));
    r.setText(u"IvaCliente", i % 3 ? QString() : QStringLiteral("%1").arg(10000000000LL + i));
    r.setText(u"Riferimenti", i % 4 ? QStringLiteral("Contratto n. %1").arg(1000 + i) : QString());
    r.setText(u"Pagamento", QStringLiteral("Bonifico bancario a 30 giorni"));
    const qint64 cents = 2000 + qint64((m >> 16) % 500000);
    const qint64 tax = cents * 22 / 100;
    const qint64 exempt = i % 5 ? 0 : 1500;
    const auto amount = [](qint64 c) {
        return QStringLiteral("%1,%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
    };
    r.setText(u"TotImponibile", amount(cents));
    r.setText(u"PercIva", QStringLiteral("22"));
    r.setText(u"TotImposta", amount(tax));
    r.setText(u"TotEsente", amount(exempt));
    r.setText(u"TotFattura", amount(cents + tax + exempt));
    r.setFlag(u"Saldata", i % 3 != 0);
}

// The yearly invoice archive "2024.fat" of `count` invoices in the cache folder
// "v1/invoices-<count>". Empty when it cannot be made.
inline QString invoiceFolder(qint64 count)
{
    const QString folder = bench_support::dataFolder(QStringLiteral("v1/invoices-%1").arg(count));
    if (!bench_support::ensureRecords(folder + QString::number(kInvoiceYear) + QStringLiteral(".fat"),
                                      storage::TSchedaDocumento, count, makeInvoice))
        return {};
    return folder;
}

}  // namespace bench_data
