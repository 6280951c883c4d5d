#include "core/Text.h"
#include "storage/Record.h"
#include "storage/layouts/CustomerLayout.h"
#include "support/Harness.h"
#include "support/Widgets.h"
#include "ui/ListWindow.h"
#include "ui/MultiCriteria.h"
#include "ui/QuickFind.h"
#include "ui/SummaryLine.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <set>
#include <tuple>

using namespace testing_support;

namespace {

storage::Record customer(const QString& name, const QString& municipality, const QString& note = {})
{
    storage::Record r(storage::TSchedaCliente);
    r.setText("Cliente", name);
    r.setText("ComuneRes", municipality);
    r.setText("Recapito", QStringLiteral("06 5551234"));
    r.setText("Note", note);
    return r;
}

const std::vector<ui::Criterion>& nameAndTown()
{
    static const std::vector<ui::Criterion> criteria{
        {"txtCliente", "Cliente:", "Cliente"},
        {"txtComuneRes", "Comune:", "ComuneRes"},
    };
    return criteria;
}

// ---- RigaRiepilogo ----------------------------------------------------------

TEST(SummaryLine, PadsCutsAndLeavesTheUnpaddedColumnsAsTheyAre)
{
    const struct {
        const char* value;
        int width;
        const char* padded;
    } cases[] = {
        {"ROSSI", 8, "ROSSI   "},
        {"  ROSSI \t", 7, "ROSSI  "},  // trimmed first
        {"ROSSI MARIO", 5, "ROSSI"},   // cut
        {"", 3, "   "},
        {"è à", 4, "è à "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ui::padValue(QString::fromUtf8(c.value), c.width), QString::fromUtf8(c.padded));
    }

    const ui::RigaRiepilogo line(
        storage::TSchedaCliente,
        {
            {"", {ui::fld("Cliente")}, 10},
            {" [", {ui::fld("ComuneNasc"), " ", ui::fld("ProvNasc")}},  // joined, unpadded, in the middle
            {"] ", {ui::fld("CapRes")}, 5},
            {" Note: ", {ui::fld("Note")}},
        });
    storage::Record r(storage::TSchedaCliente);
    r.setText("Cliente", QStringLiteral("ROSSI MARIO ANTONIO"));
    r.setText("ComuneNasc", QStringLiteral("Forlì"));
    r.setText("CapRes", QStringLiteral("001"));
    r.setText("Note", QStringLiteral("  cliente storico  "));
    EXPECT_EQ(line.build(r.view()), QStringLiteral("ROSSI MARI [Forlì] 001   Note: cliente storico"));
    r.setText("ProvNasc", QStringLiteral("FC"));
    EXPECT_EQ(line.build(r.view()), QStringLiteral("ROSSI MARI [Forlì FC] 001   Note: cliente storico"));

    // A list keeps the same line, also when a caption is outside Windows-1252.
    const ui::RigaRiepilogo marked(storage::TSchedaCliente, {
                                                                {"", {ui::fld("Cliente")}, 10},
                                                                {QStringLiteral(" → "), {ui::fld("CapRes")}, 4},
                                                            });
    ui::SummaryLines kept;
    kept.add(line, r.view(), 7);
    kept.add(marked, r.view(), 8);
    ASSERT_EQ(kept.count(), 2);
    EXPECT_EQ(kept.text(0), QStringLiteral("ROSSI MARI [Forlì FC] 001   Note: cliente storico"));
    EXPECT_EQ(kept.text(1), QStringLiteral("ROSSI MARI → 001 "));
    EXPECT_EQ(kept.position(1), 8);
    EXPECT_EQ(kept.length(1), 17);
}

TEST(SummaryLine, SortingFoldsLettersThenComparesCodesAndKeepsFileOrderForEqualLines)
{
    ui::SummaryLines entries;
    const QStringList added{QStringLiteral("_linea"),  QStringLiteral("rossi b"), QStringLiteral("ROSSI A"),
                            QStringLiteral("Àlfa"),    QStringLiteral("abc"),     QStringLiteral("ab"),
                            QStringLiteral("ROSSI A"), QStringLiteral("Zeta"),    QStringLiteral("rossi a")};
    for (int i = 0; i < added.size(); ++i)
        entries.add(added[i], i + 1);
    entries.sortFolded();
    QStringList lines;
    std::vector<qint64> positions;
    for (int i = 0; i < entries.count(); ++i) {
        lines << entries.text(i);
        positions.push_back(entries.position(i));
    }
    // "_" (0x5F) lies after every folded letter; "À" after all of ASCII; a prefix comes first.
    EXPECT_EQ(lines, (QStringList{"ab", "abc", "ROSSI A", "ROSSI A", "rossi a", "rossi b", "Zeta", "_linea",
                                  QStringLiteral("Àlfa")}));
    EXPECT_EQ(std::vector<qint64>(positions.begin() + 2, positions.begin() + 5), (std::vector<qint64>{3, 7, 9}));
}

TEST(SummaryLine, SortingLongLinesSharingLongBeginningsMatchesTheFoldedComparison)
{
    // Padded names share long beginnings; lines of Windows-1252 bytes and lines
    // kept as they are (a character outside Windows-1252) sort together. A
    // long list of bytes alone is sorted by parts on threads of their own.
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide);
        const int count = wide ? 400 : 60000;
        QStringList texts;
        const QStringList names{"ROSSI MARIO", "rossi mario", "ROSSI MARIA", "ROSSI", "BIANCHI LUCA", "Rossi Màrio"};
        for (int i = 0; i < count; ++i) {
            // Many lines begin alike; some begin with a text of their own, first
            // or last in the order.
            const QString own = QString::number((i * 7919) % 100003);
            const QString name = i % 7 == 6 ? u'Z' + own : i % 11 == 10 ? own : names[i % names.size()];
            QString line =
                ui::padValue(name, 30) + QStringLiteral("  Tel. ") + ui::padValue(QString::number((i * 7919) % 97), 20);
            if (wide && i % 13 == 0)
                line += QStringLiteral("  ☃");
            if (i % 17 == 0)
                line += QStringLiteral("  €");
            if (i % 19 == 0)
                line.truncate(30 + i % 20);  // ends inside a shared stretch
            texts << line;
        }
        ui::SummaryLines lines(true);
        for (int i = 0; i < texts.size(); ++i)
            lines.add(texts[i], i + 1);
        lines.sortFolded();

        std::vector<int> expected(static_cast<std::size_t>(texts.size()));
        for (int i = 0; i < texts.size(); ++i)
            expected[static_cast<std::size_t>(i)] = i;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return core::lessFolded(texts[a], texts[b]); });
        ASSERT_EQ(lines.count(), texts.size());
        int wrong = 0;
        for (int k = 0; k < lines.count() && wrong < 5; ++k) {
            const int at = expected[static_cast<std::size_t>(k)];
            if (lines.position(k) != at + 1 || lines.text(k) != texts[at]) {
                ++wrong;
                ADD_FAILURE() << "line " << k << ": " << qPrintable(lines.text(k)) << " at " << lines.position(k)
                              << ", expected " << qPrintable(texts[at]) << " at " << at + 1;
            }
        }

        // Each line's rows at 20 columns, summed in list order (a long list by
        // parts at once).
        const core::LargeVector<quint64> before = lines.rowsBefore(20);
        ASSERT_EQ(before.size(), std::size_t(lines.count()) + 1);
        EXPECT_EQ(before[0], 0u);
        quint64 sum = 0;
        for (int k = 0; k < lines.count() && wrong < 5; ++k) {
            const qsizetype rows = ui::wrapLine(lines.text(k), 20).size();
            sum += quint64(rows);
            if (before[std::size_t(k) + 1] != sum) {
                ++wrong;
                ADD_FAILURE() << "line " << k << ": " << before[std::size_t(k) + 1] - before[std::size_t(k)]
                              << " rows, " << before[std::size_t(k) + 1] << " up to it; expected " << rows << ", "
                              << sum;
            }
        }
    }
}

// ---- RicercaMultiCriterio ---------------------------------------------------

TEST(MultiCriteria, ARecordIsListedWhenEveryFilledCriterionOccursInItsField)
{
    const struct {
        const char* name;
        const char* town;
        const char* criterionName;
        const char* criterionTown;
        int filled;
        bool listed;
    } cases[] = {
        {"ROSSI MARIO", "Milano", "ros", "mi", 2, true},      // 2 hits of 2
        {"ROSSI MARIO", "Roma", "ros", "mi", 2, false},       // 1 hit of 2
        {"ROSSI MARIO", "Roma", "", "", 0, true},             // nothing filled: everything is listed
        {"ROSSI MARIO", "Roma", "   ", "", 0, true},          // blanks only count as empty
        {"ROSSI MARIO", "Roma", "ROS", "  ", 1, true},        // ...also beside a filled one
        {"ROSSI MARIO", "Roma", "rossi mario", "", 1, true},  // A-Z fold both ways
        {"ROSSI MARIO", "Roma", " ros", "", 1, false},        // criteria are not trimmed
        {"ROSSI MARIO", "Roma", "i m", "", 1, true},
        {"DE ROSSI", "Forlì", "", "forlì", 1, true},
        {"DE ROSSI", "FORLÌ", "", "forlì", 1, false},       // only A-Z are folded
        {"DE ROSSI", "Forlì", "ross\u2603", "", 1, false},  // a character the file cannot hold never occurs
        {"DE ROSSI", "Forlì", "?", "", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.town + " / '" + c.criterionName + "' '" + c.criterionTown + "'");
        const storage::Record r = customer(QString::fromUtf8(c.name), QString::fromUtf8(c.town));
        const ui::RicercaMultiCriterio rule(storage::TSchedaCliente, nameAndTown(),
                                            {QString::fromUtf8(c.criterionName), QString::fromUtf8(c.criterionTown)});
        EXPECT_EQ(rule.filled(), c.filled);
        EXPECT_EQ(rule.matches(r.view()), c.listed);
    }
}

TEST(MultiCriteria, AFieldIsMatchedAsTheRecordShowsItNeverPastItsCapacity)
{
    storage::Record r(storage::TSchedaCliente);
    // A damaged length byte (larger than the capacity of 50) and text in the bytes beyond it.
    char* field = r.data() + storage::TSchedaCliente["Cliente"].offset;
    field[0] = char(200);
    std::memset(field + 1, 'a', 50);
    std::memcpy(r.data() + storage::TSchedaCliente["DataNasc"].offset, "\x05zzzzz", 6);
    const ui::RicercaMultiCriterio tail(storage::TSchedaCliente, nameAndTown(), {QStringLiteral("az"), {}});
    EXPECT_FALSE(tail.matches(r.view()));
    const ui::RicercaMultiCriterio whole(storage::TSchedaCliente, nameAndTown(), {QString(50, u'A'), {}});
    EXPECT_TRUE(whole.matches(r.view()));
}

// ---- TrovaSuccessivo --------------------------------------------------------

TEST(QuickFind, NewTextFindsTheFirstLineTheSameTextTheNextOneWrappingAround)
{
    const QStringList lines{"ROSSI MARIO", "BIANCHI LUCA", "ROSSI LUCA", "VERDI"};
    const auto at = [&](int i) { return lines[i]; };
    ui::TrovaSuccessivo find;
    using O = ui::TrovaSuccessivo::Outcome;
    const struct {
        int selected;
        const char* text;
        O outcome;
        int expected;
    } clicks[] = {
        {-1, "rossi", O::Found, 0},  // nothing selected: line 0 is selected first, and tested first
        {0, "rossi", O::Found, 2},   // the same text: the next line after the selection
        {2, "rossi", O::Found, 0},   // wraps to the top
        {0, "luca", O::Found, 1},    // a new text starts again from line 0
        {3, "luca", O::Found, 1},    // the same text after the user moved the selection: next after it
        {1, "verdi", O::Found, 3},    {3, "verdi", O::Found, 3},  // a lone hit on the selected line keeps it selected
        {3, "neri", O::NotFound, 3},                              // nothing found: the selection stays
        {-1, "neri", O::NotFound, 0}, {2, "", O::NotFound, 2},    // an empty text never finds anything
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.selected));
        const auto result = find.find(int(lines.size()), at, c.selected, QString::fromLatin1(c.text));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.selected, c.expected);
    }
    find.reset();
    EXPECT_EQ(find.find(int(lines.size()), at, 2, QStringLiteral("rossi")).selected, 0);
    EXPECT_EQ(find.find(0, at, -1, QStringLiteral("rossi")).outcome, O::EmptyList);
}

class ListPanel : public HarnessTest {
protected:
    void fill(const QStringList& lines)
    {
        ui::SummaryLines entries;
        qint64 position = 0;
        for (const QString& l : lines)
            entries.add(l, ++position);
        panel.setLines(std::move(entries));
    }
    static ui::ListDesign design()
    {
        ui::ListDesign d;
        d.reportTitle = QStringLiteral("Riepilogo");
        d.showCount = true;
        return d;
    }
    QWidget owner;
    ui::FinestraElenco panel{&owner, design()};
};

TEST_F(ListPanel, TrovaSelectsLinesAndReportsAnEmptyList)
{
    click(find(&panel, QStringLiteral("btnTrova")));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].kind, platform::MessageKind::Plain);
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));

    fill({"ROSSI MARIO", "BIANCHI", "ROSSI LUCA"});
    EXPECT_EQ(textOf(&panel, QStringLiteral("lblTrovate")), QStringLiteral("Il presente riepilogo contiene 3 schede."));
    // Sorted: BIANCHI, ROSSI LUCA, ROSSI MARIO.
    panel.txtTrova()->setText(QStringLiteral("rossi"));
    click(find(&panel, QStringLiteral("btnTrova")));
    EXPECT_EQ(panel.selectedRow(), 1);
    click(find(&panel, QStringLiteral("btnTrova")));
    EXPECT_EQ(panel.selectedRow(), 2);
    click(find(&panel, QStringLiteral("btnTrova")));
    EXPECT_EQ(panel.selectedRow(), 1);
    panel.txtTrova()->setText(QStringLiteral("neri"));
    click(find(&panel, QStringLiteral("btnTrova")));
    EXPECT_EQ(panel.selectedRow(), 1);
    EXPECT_EQ(h.messages.shown.size(), 1u);

    // Showing the window again forgets the last text and selects line 0.
    panel.resetQuickFind();
    EXPECT_EQ(panel.selectedRow(), 0);
    EXPECT_TRUE(panel.txtTrova()->text().isEmpty());
}

TEST_F(ListPanel, ReturnInTheQuickFindTextMovesToTrovaWithoutSearching)
{
    fill({"ROSSI MARIO", "BIANCHI"});
    enter(panel.txtTrova());
    type(panel.txtTrova(), QStringLiteral("bia"));
    pressKey(panel.txtTrova(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), find(&panel, QStringLiteral("btnTrova")));
    EXPECT_EQ(panel.selectedRow(), -1);
}

TEST(SummaryLine, ALongLineWrapsAtABlankOrInsideAWordTooLongForARow)
{
    const struct {
        const char* line;
        int columns;
        QStringList rows;
    } cases[] = {
        {"ROSSI MARIO  Tel. 06", 40, {"ROSSI MARIO  Tel. 06"}},    // fits
        {"ROSSI MARIO  Tel. 06", 0, {"ROSSI MARIO  Tel. 06"}},     // no width known
        {"ROSSI MARIO  Tel. 06", 12, {"ROSSI MARIO", "Tel. 06"}},  // blanks at the cut dropped
        {"ROSSI MARIO  Tel. 06", 11, {"ROSSI MARIO", "Tel. 06"}},
        {"ROSSI MARIO  Tel. 06", 8, {"ROSSI", "MARIO", "Tel. 06"}},
        {"ABCDEFGHIJ KL", 4, {"ABCD", "EFGH", "IJ", "KL"}},  // a word longer than a row is cut
        {"Tot. € 1234,56", 9, {"Tot. €", "1234,56"}},
        {"N. 7  DAL: 01/03  AL: 05/03", 24, {"N. 7  DAL: 01/03", "AL: 05/03"}},  // between columns
        {"N. 7  DAL: 01/03 AL: 05/03", 24, {"N. 7  DAL: 01/03 AL:", "05/03"}},   // no column ends late enough
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " in " + std::to_string(c.columns));
        EXPECT_EQ(ui::wrapLine(QString::fromUtf8(c.line), c.columns), c.rows);
    }
}

TEST(SummaryLine, AListWindowWidensToShowTheWholeLineWhereTheScreenHasRoom)
{
    const ui::RigaRiepilogo line(storage::TSchedaCliente, {
                                                              {"", {ui::fld("Cliente")}, 30},
                                                              {"  Tel. ", {ui::fld("Recapito")}, 20},
                                                              {"  ", {ui::fld("Note")}},
                                                          });
    EXPECT_EQ(line.fixedLength(), 30 + 7 + 20 + 2);
    const QFont font = ui::listFont(11);
    const int whole = 40 + int(std::ceil(QFontMetricsF(font).horizontalAdvance(u'M') * (line.fixedLength() + 12)));
    EXPECT_EQ(ui::listWindowWidth(line, font, 500, 1342, 40), std::max(500, whole));
    EXPECT_EQ(ui::listWindowWidth(line, font, 500, 600, 40), std::min(std::max(500, whole), 600));
    // Never narrower than designed, even on a small screen.
    EXPECT_EQ(ui::listWindowWidth(line, font, 862, 800, 40), 862);
}

TEST_F(ListPanel, LinesUseTheFixedWidthFontAndALongOneWrapsSoNothingIsOutOfSight)
{
    owner.resize(500, 400);
    auto* layout = new QVBoxLayout(&owner);
    layout->addWidget(&panel);
    owner.show();
    const QString tail = QStringLiteral("Tot. € 1234,56");
    const QString longLine =
        QStringLiteral("N. 12 del 01/02/2025") + QString(10, u' ') + QString(60, u'X') + QStringLiteral("  ") + tail;
    fill({QStringLiteral("CORTA"), longLine});
    QApplication::processEvents();

    const QModelIndex first = panel.model().index(0);
    EXPECT_EQ(panel.model().data(first, Qt::FontRole).value<QFont>().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(QFontInfo(panel.model().font()).fixedPitch());
    QListView* list = panel.lstRecords();
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    // The long line is shown on several rows, the last one ending with the total,
    // and every item is tall enough for them.
    const QStringList rows = panel.model().data(panel.model().index(1), Qt::DisplayRole).toString().split(u'\n');
    ASSERT_GT(rows.size(), 1);
    EXPECT_TRUE(rows.last().endsWith(tail)) << rows.last().toStdString();
    const QFontMetrics metrics(panel.model().font());
    for (const QString& row : rows)
        EXPECT_LE(metrics.horizontalAdvance(row), list->viewport()->width()) << row.toStdString();
    EXPECT_GE(list->visualRect(panel.model().index(1)).height(), int(rows.size()) * metrics.height());
    // The short line keeps the height of its one row, and the long one begins
    // where it ends.
    EXPECT_GE(list->visualRect(first).height(), metrics.height());
    EXPECT_LT(list->visualRect(first).height(), 2 * metrics.height());
    EXPECT_EQ(list->visualRect(panel.model().index(1)).top(), list->visualRect(first).bottom() + 1);
    // Quick find and the printout still see the line itself.
    EXPECT_EQ(panel.model().line(1), longLine);

    // A list wide enough for the line shows it on one row.
    owner.resize(metrics.horizontalAdvance(longLine) + 80, 400);
    QApplication::processEvents();
    EXPECT_EQ(panel.model().data(panel.model().index(1), Qt::DisplayRole).toString(), longLine);
}

// The threads of this process now.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// What the program makes while it waits after start (ui::listWorkSteps), as a
// list drawn afterwards finds it.
class ListWork : public ListPanel {};

TEST_F(ListWork, AListDrawnAfterTheStartStepsMakesNoThreadOfItsOwn)
{
    for (const auto& step : ui::listWorkSteps())
        step();
    const int threads = threadCount();
    // A tall list: Qt shares the fill of its scroll bar among its painting threads.
    owner.resize(800, 600);
    auto* layout = new QVBoxLayout(&owner);
    layout->addWidget(&panel);
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines << QStringLiteral("CLIENTE %1 - Via Roma %1, Milano").arg(i);
    fill(lines);
    owner.show();
    QApplication::processEvents();
    ASSERT_TRUE(panel.lstRecords()->verticalScrollBar()->isVisible());
    EXPECT_EQ(threadCount(), threads);
}

TEST_F(ListPanel, AClickOrAKeyReachesAnyLineOfALongListAndBringsItIntoSight)
{
    owner.resize(500, 300);
    auto* layout = new QVBoxLayout(&owner);
    layout->addWidget(&panel);
    owner.show();
    // Lines of one row and lines with notes that wrap onto two and more, mixed;
    // so many that they are measured by parts at once.
    constexpr int kLines = 200000;
    const QString shortNote = QStringLiteral("Chiede sempre il seggiolino per il bambino.");
    const QString longNote = QStringLiteral(
        "Da contattare per il rinnovo della convenzione aziendale, pagamento con "
        "bonifico a trenta giorni data fattura, preferisce vetture piccole.");
    QStringList lines;
    for (int i = 0; i < kLines; ++i)
        lines << QStringLiteral("CLIENTE %1").arg(i, 6, 10, QLatin1Char('0')) +
                     (i % 7 == 3   ? QStringLiteral("  ") + longNote
                      : i % 3 == 1 ? QStringLiteral("  ") + shortNote
                                   : QString());
    fill(lines);
    QApplication::processEvents();
    QListView* list = panel.lstRecords();
    QWidget* viewport = list->viewport();
    const int height = viewport->height();
    const auto rect = [&](int row) { return list->visualRect(panel.model().index(row)); };
    const auto inSight = [&](int row) { return viewport->rect().contains(rect(row)); };

    // Each line is as tall as its own rows, and begins where the one before ends.
    const int lineSpacing = QFontMetrics(panel.model().font()).lineSpacing();
    std::set<qsizetype> heights;
    for (const int row : {0, 1, 2, 3, 4, 99999, 100000, 100001, 100002, kLines - 2, kLines - 1}) {
        SCOPED_TRACE(row);
        const qsizetype rows = panel.model().shownRows(row).size();
        heights.insert(rows);
        EXPECT_EQ(rect(row).height(), int(rows) * lineSpacing + 2);
        if (row > 0) {
            EXPECT_EQ(rect(row).top(), rect(row - 1).bottom() + 1);
        }
    }
    // One row, and two heights more (the notes wrap as the test means).
    EXPECT_EQ(heights.size(), 3u);
    EXPECT_EQ(*heights.begin(), 1);

    // The scroll bar counts lines: at its end the last lines fill the list, the
    // last one shown whole.
    QScrollBar* bar = list->verticalScrollBar();
    const int last = bar->maximum();
    bar->setValue(last);
    QApplication::processEvents();
    EXPECT_EQ(rect(last).top(), 0);
    EXPECT_TRUE(inSight(kLines - 1));
    EXPECT_GT(rect(kLines - 1).bottom() + 1 + rect(last - 1).height(), height);

    // A click selects the line under the pointer: at the top, after scrolling
    // to the middle, at the end.
    const struct {
        int top;
        int row;
    } clicks[] = {{0, 0}, {0, 3}, {100000, 100000}, {100000, 100003}, {last, kLines - 1}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.row);
        bar->setValue(c.top);
        QApplication::processEvents();
        EXPECT_EQ(list->indexAt(QPoint(5, 0)).row(), c.top);
        clickAt(viewport, rect(c.row).center());
        EXPECT_EQ(panel.selectedRow(), c.row);
    }
    // A double click recalls the line under the pointer.
    bar->setValue(100000);
    QApplication::processEvents();
    QSignalSpy chosen(&panel, &ui::FinestraElenco::lineChosen);
    const QPoint twice = rect(100004).center();
    clickAt(viewport, twice);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, twice);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(panel.selectedRow(), 100004);

    // The keys move the selection and keep it in sight. A page key moves the
    // line's top (PageDown) or bottom (PageUp) by the list's height less the
    // line's own, to the line that begins or ends nearest, as QListView does
    // with lines of one height; read off the screen before the key.
    const auto paged = [&](int from, bool down) {
        const QRect now = rect(from);
        const int to = down ? now.top() + height - now.height() : now.bottom() + 1 - height + now.height();
        int best = -1;
        int nearest = 0;
        for (int row = std::max(0, from - 100); row < std::min(kLines, from + 100); ++row) {
            if (row == from || (row > from) != down)
                continue;
            const int distance = std::abs((down ? rect(row).top() : rect(row).bottom() + 1) - to);
            if (best < 0 || distance < nearest || (down && distance == nearest))
                std::tie(best, nearest) = std::pair(row, distance);
        }
        return best;
    };
    const struct {
        int key;
        int row;  // -1: PageUp or PageDown from the line selected before
    } keys[] = {{Qt::Key_End, kLines - 1}, {Qt::Key_PageUp, -1}, {Qt::Key_PageUp, -1},   {Qt::Key_Up, -1},
                {Qt::Key_Home, 0},         {Qt::Key_Down, 1},    {Qt::Key_PageDown, -1}, {Qt::Key_PageDown, -1}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        const int from = panel.selectedRow();
        const int expected = k.key == Qt::Key_Up ? from - 1
                             : k.row >= 0        ? k.row
                                                 : paged(from, k.key == Qt::Key_PageDown);
        pressKey(list, k.key);
        EXPECT_EQ(panel.selectedRow(), expected);
        EXPECT_TRUE(inSight(expected));
    }

    // Quick find brings a line far down into sight.
    panel.txtTrova()->setText(QStringLiteral("CLIENTE 154321"));
    click(find(&panel, QStringLiteral("btnTrova")));
    EXPECT_EQ(panel.selectedRow(), 154321);
    EXPECT_TRUE(inSight(154321));
    // Lines taken out of the list leave no gap (the printout's and the
    // recall's row numbers are the list's).
    const int before = rect(154322).top() - rect(154321).top();
    panel.model().removeLine(0);
    QApplication::processEvents();
    EXPECT_EQ(rect(154321).top() - rect(154320).top(), before);
    EXPECT_EQ(list->indexAt(rect(154320).center()).row(), 154320);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(inSight(kLines - 2));
    EXPECT_GT(rect(kLines - 2).bottom() + 1 + rect(bar->maximum() - 1).height(), height);
}

}  // namespace
