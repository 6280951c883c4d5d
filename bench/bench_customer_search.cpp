// The customer search and export on a register of 100,000 generated customers,
// each figure beside its reference measured in the same run:
//  - the search with two criteria (every record tested, nothing listed yet) and
//    the search as the search window runs it (lines built, sorted, shown), against
//    `grep -c -i` counting one criterion's matches in the same file;
//  - the resident memory of a process holding the export window with every
//    customer in its grid, against the 330 MB budget.
// Goals: search at most 2x grep, search with the list at most 5x grep, export
// window below 330 MB.
#include "BenchSupport.h"
#include "platform/Services.h"
#include "registers/customers/CustomerTables.h"
#include "registers/customers/ExpClienti.h"
#include "registers/customers/TrovaClienti.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/layouts/CustomerLayout.h"
#include "ui/ListWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr qint64 kRecords = 100000;
constexpr double kMemoryBudgetMB = 330.0;
// The two criteria of the search: name and municipality.
const char* const kNameCriterion = "ros";
const char* const kTownCriterion = "mi";
QString gPath;

const std::array kSurnames{"ROSSI", "RUSSO", "FERRARI", "ESPOSITO", "BIANCHI", "ROMANO", "COLOMBO", "RICCI",
                           "MARINO", "GRECO", "BRUNO", "GALLO", "CONTI", "DE LUCA", "MANCINI", "COSTA",
                           "GIORDANO", "RIZZO", "LOMBARDI", "MORETTI", "BARBIERI", "FONTANA", "SANTORO",
                           "MARIANI", "RINALDI", "CARUSO", "FERRARA", "GALLI", "MARTINI", "LEONE", "LONGO",
                           "GENTILE", "MARTINELLI", "VITALE", "LOMBARDO", "SERRA", "COPPOLA", "DE SANTIS",
                           "D'ANGELO", "MARCHETTI", "PARISI", "VILLA", "CONTE", "FERRARO", "FERRI", "FABBRI",
                           "BIANCO", "MARINI", "GRASSO", "VALENTINI", "MESSINA", "SALA", "DE ROSA", "GATTI"};
const std::array kNames{"MARIO", "LUCA", "GIUSEPPE", "GIOVANNI", "ANNA", "MARIA", "FRANCESCA", "PAOLA",
                        "ANDREA", "MARCO", "ALESSANDRO", "GIULIA", "CHIARA", "SARA", "ROBERTO", "STEFANO",
                        "ELENA", "LAURA", "MATTEO", "FEDERICA", "LORENZO", "SIMONE", "VALENTINA", "DAVIDE"};
const std::array kTowns{"Roma", "Milano", "Napoli", "Torino", "Palermo", "Genova", "Bologna", "Firenze",
                        "Bari", "Catania", "Venezia", "Verona", "Messina", "Padova", "Trieste", "Brescia",
                        "Parma", "Prato", "Taranto", "Modena", "Reggio Calabria", "Reggio Emilia", "Perugia",
                        "Ravenna", "Livorno", "Cagliari", "Foggia", "Rimini", "Salerno", "Ferrara", "Sassari",
                        "Latina", "Monza", "Siracusa", "Pescara", "Bergamo", "Forlì", "Trento", "Vicenza",
                        "Terni", "Bolzano", "Novara", "Piacenza", "Ancona", "Andria", "Udine", "Arezzo",
                        "Cesena", "Lecce", "Pesaro", "La Spezia", "Alessandria", "Como", "Pisa", "Lucca"};
const std::array kProvinces{"RM", "MI", "NA", "TO", "PA", "GE", "BO", "FI", "BA", "CT", "VE", "VR"};
const std::array kNotes{"", "", "Cliente abituale, preferisce vetture piccole.", "Chiede sempre il seggiolino.",
                        "Pagamento con bonifico a 30 giorni.", "Ha segnalato un graffio sulla portiera.", "",
                        "Da contattare per il rinnovo della convenzione aziendale.", "Noleggi nel fine settimana.",
                        "Richiede fattura intestata alla società."};

// A well-mixed number for record i and a salt (splitmix64), so that the fields
// of a record are chosen independently of each other.
quint64 mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A customer with every field filled as an office would fill it.
void makeCustomer(storage::Record& r, qint64 i)
{
    const auto pick = [i](const auto& list, quint64 salt) {
        return QString::fromUtf8(list[mix(quint64(i) * 64 + salt) % list.size()]);
    };
    const QString name = pick(kSurnames, 1) + u' ' + pick(kNames, 2);
    r.clear();
    r.setText(u"Cliente", name);
    r.setText(u"DataNasc", QStringLiteral("%1/%2/19%3").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(40 + i % 60));
    r.setText(u"ComuneNasc", pick(kTowns, 3));
    r.setText(u"ProvNasc", pick(kProvinces, 4));
    r.setText(u"Sesso", i % 2 ? QStringLiteral("M") : QStringLiteral("F"));
    r.setText(u"Recapito", QStringLiteral("3%1 %2").arg(30 + i % 70).arg(1000000 + i));
    r.setText(u"IndirizzoRes", QStringLiteral("Via %1 %2").arg(pick(kSurnames, 5)).arg(1 + i % 200));
    r.setText(u"ProvRes", pick(kProvinces, 6));
    r.setText(u"ComuneRes", pick(kTowns, 7));
    r.setText(u"CapRes", QStringLiteral("%1").arg(10000 + i % 89999, 5, 10, QLatin1Char('0')));
    r.setText(u"Estremi", i % 3 ? QStringLiteral("Bonifico bancario a 30 giorni data fattura") : QStringLiteral("Carta di credito"));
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

bool generate(const QString& path)
{
    return bench_support::writeRecords(path, storage::TSchedaCliente, kRecords, makeCustomer);
}

// Runs a command, waits for it and returns what it printed. Its output goes
// into a pipe, never to /dev/null: grep notices /dev/null and stops at the
// first match instead of counting.
std::string run(const std::vector<std::string>& args, bool cLocale = false)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    static char cAll[] = "LC_ALL=C";
    for (char** e = environ; *e; ++e)
        if (!cLocale || std::strncmp(*e, "LC_ALL=", 7) != 0)
            env.push_back(*e);
    if (cLocale)
        env.push_back(cAll);
    env.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

std::vector<std::string> grepCommand()
{
    return {"grep", "-c", "-i", kNameCriterion, gPath.toStdString()};
}

// The reference in the user's locale, and in the C locale (bytes only, faster).
void GrepCountOneCriterion(benchmark::State& state)
{
    for (auto _ : state) {
        if (run(grepCommand()).empty()) {
            state.SkipWithError("grep failed");
            return;
        }
    }
}

void GrepCountOneCriterionCLocale(benchmark::State& state)
{
    for (auto _ : state) {
        if (run(grepCommand(), true).empty()) {
            state.SkipWithError("grep failed");
            return;
        }
    }
}

void SearchTwoCriteria(benchmark::State& state)
{
    const ui::ListSource source = registers::customerSource();
    QStringList texts(int(registers::customerCriteria().size()));
    texts[0] = QString::fromLatin1(kNameCriterion);
    texts[1] = QString::fromLatin1(kTownCriterion);
    qint64 hits = 0;
    for (auto _ : state) {
        const ui::RicercaMultiCriterio rule(source.layout, registers::customerCriteria(), texts);
        hits = 0;
        const storage::FileStatus status =
            ui::scanSource(source, [&](qint64, const storage::RecordView& r) { hits += rule.matches(r) ? 1 : 0; });
        if (!status) {
            state.SkipWithError("the archive could not be read");
            return;
        }
    }
    state.counters["hits"] = double(hits);
}

// The search as the window runs it: criteria read, file scanned, lines built,
// sorted and handed to the list. Without criteria every customer is listed.
void searchWindow(benchmark::State& state, bool withCriteria)
{
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<registers::TfrmTrovaClienti>(nullptr);
        if (withCriteria) {
            window->findChild<QLineEdit*>(QStringLiteral("txtCliente"))->setText(QString::fromLatin1(kNameCriterion));
            window->findChild<QLineEdit*>(QStringLiteral("txtComuneRes"))->setText(QString::fromLatin1(kTownCriterion));
        }
        state.ResumeTiming();
        window->btnCercaClick();
        state.PauseTiming();
        lines = window->elenco()->model().count();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

void SearchAndSortedList(benchmark::State& state) { searchWindow(state, true); }
void SearchListingEveryCustomer(benchmark::State& state) { searchWindow(state, false); }

BENCHMARK(GrepCountOneCriterion)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(GrepCountOneCriterionCLocale)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SearchTwoCriteria)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SearchAndSortedList)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SearchListingEveryCustomer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// kB from a line of /proc/self/status ("VmRSS:", "VmHWM:").
long statusKb(const char* key)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            kb = std::strtol(line + std::strlen(key), nullptr, 10);
    }
    std::fclose(f);
    return kb;
}

// Answers Yes to the export question and No to opening the file.
class ExportAnswers : public platform::MessageService {
public:
    bool show(QWidget*, platform::MessageKind kind, const QString& text) override
    {
        shown << text;
        return kind != platform::MessageKind::Confirmation || shown.size() == 1;
    }
    QStringList shown;
};

// The child process: the export window over the folder's customer file.
int measureExportWindow(int argc, char** argv, const QString& folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    storage::setProgramFolderForTesting(folder);
    ExportAnswers answers;
    platform::install(&answers);
    const long before = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<registers::TfrmExpClienti>(nullptr);
    window->show();
    QApplication::processEvents();
    const qint64 fillMs = clock.restart();
    const long holding = statusKb("VmRSS:");
    const int rows = window->grid().rowCount();
    window->cmdEsportaClick();
    const qint64 exportMs = clock.elapsed();
    const long afterExport = statusKb("VmRSS:");
    const long peak = statusKb("VmHWM:");
    const qint64 fileSize = QFile(storage::programFile(QStringLiteral("Clienti.xls"))).size();
    window.reset();
    platform::install(static_cast<platform::MessageService*>(nullptr));
    std::printf("%d %ld %ld %ld %ld %lld %lld %lld\n", rows, before, holding, afterExport, peak,
                static_cast<long long>(fileSize), static_cast<long long>(fillMs), static_cast<long long>(exportMs));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--export-window") == 0)
        return measureExportWindow(argc, argv, QString::fromLocal8Bit(argv[2]));

    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    storage::setProgramFolderForTesting(dir.path() + u'/');
    gPath = storage::programFile(QStringLiteral("Clienti.wqk"));
    if (!generate(gPath)) {
        std::fprintf(stderr, "cannot generate %s\n", qPrintable(gPath));
        return 1;
    }
    std::printf("customer file: %lld records of %d bytes (%.1f MB)\n", kRecords, storage::TSchedaCliente.size,
                double(kRecords) * storage::TSchedaCliente.size / 1e6);
    std::fflush(stdout);
    std::printf("reference: grep -c -i %s Clienti.wqk prints %s", kNameCriterion, run(grepCommand()).c_str());

    bench_support::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double grepUser = reporter.of("GrepCountOneCriterion/");
    const double grepC = reporter.of("GrepCountOneCriterionCLocale");
    const double search = reporter.of("SearchTwoCriteria");
    const double listed = reporter.of("SearchAndSortedList");
    const double everyone = reporter.of("SearchListingEveryCustomer");

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--export-window"), dir.path() + u'/'});
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    const auto mb = [&](int i) { return fields.size() > i ? fields[i].toDouble() / 1024.0 : -1.0; };

    std::printf("\n");
    std::printf("grep -c -i, one criterion      : %8.1f ms in the user's locale, %.1f ms with LC_ALL=C\n",
                grepUser * 1e3, grepC * 1e3);
    // The goals hold against the faster of the two references.
    const double grep = std::min(grepUser > 0 ? grepUser : grepC, grepC > 0 ? grepC : grepUser);
    bool measured = grep > 0 && search > 0 && listed > 0;
    bool met = measured;
    if (measured) {
        const double r1 = search / grep;
        const double r2 = listed / grep;
        std::printf("search, two criteria           : %8.1f ms = %5.2f x grep (goal: at most 2)  %s\n", search * 1e3,
                    r1, bench_support::verdict(r1 <= 2.0));
        std::printf("search and sorted result list  : %8.1f ms = %5.2f x grep (goal: at most 5)  %s\n", listed * 1e3,
                    r2, bench_support::verdict(r2 <= 5.0));
        std::printf("search listing every customer  : %8.1f ms = %5.2f x grep (no goal)\n", everyone * 1e3,
                    everyone / grep);
        met = r1 <= 2.0 && r2 <= 5.0;
    }
    if (fields.size() >= 8) {
        std::printf("export window, %s customers  : %8.1f MB resident holding the grid (goal: below %.0f)  %s\n",
                    fields[0].constData(), mb(2), kMemoryBudgetMB, bench_support::verdict(mb(2) < kMemoryBudgetMB));
        std::printf("  before the window %.1f MB; after exporting %.1f MB; peak %.1f MB\n", mb(1), mb(3), mb(4));
        std::printf("  grid filled in %s ms; Clienti.xls (%.1f MB) written in %s ms\n", fields[6].constData(),
                    fields[5].toDouble() / 1e6, fields[7].constData());
        met = met && mb(2) < kMemoryBudgetMB;
    } else {
        std::printf("export window: the measuring process failed\n");
        measured = met = false;
    }
    std::printf("goals %s\n", bench_support::verdict(met));
    return measured ? 0 : 1;
}
