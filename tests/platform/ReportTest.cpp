/*
 * Exercises the report engine end to end: templates are read from resources or JSON text into a
 * Report, filled by object name and laid out into pages. The pages are then drawn as images,
 * exported as PDF, printed through the harness's fake printer or shown in the preview dialog. Most
 * tests read the result back from the output through the pdfText, pdfWords and pdfPages helpers
 * and the pdfinfo and pdffonts tools, instead of trusting the laid-out pages alone. The fitting
 * tests share one small template whose value wraps, shrinks and pushes its neighbours. The preview
 * tests act through a dialog handler registered before preview() is called, because the dialog
 * runs modally.
 */
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/TemplateReader.h"
#include "support/Harness.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>

#include <algorithm>
#include <stdexcept>

using platform::report::ObjectKind;
using platform::report::Report;
using platform::report::TextRun;
using testing_support::FakePrintDialog;
using testing_support::HarnessTest;
using testing_support::pdfPages;
using testing_support::pdfText;

namespace {

// Builds a Report from template text. When reading fails, it records a test failure carrying the
// reader's message and returns a default Report, so the test goes on with a report that has no
// pages instead of crashing.
Report fromJson(const char* json)
{
    QString error;
    auto tpl = platform::report::readTemplate(QByteArray(json), &error);
    EXPECT_TRUE(tpl.has_value()) << error.toStdString();
    return tpl ? Report(std::move(*tpl)) : Report();
}

// Runs an external tool and returns its standard output. A start failure, a run longer than 30
// seconds or a nonzero exit records a failure and returns an empty string, so the checks on the
// output fail as well.
QString run(const char* program, const QStringList& args)
{
    QProcess p;
    p.start(QString::fromLatin1(program), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program << " failed";
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each channel may differ by at most 23 levels, which absorbs antialiasing and colour rounding on
// rendered pages.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// A pixel of a page picture at a point given in millimetres from the paper's corner.
QColor pixelAt(const QImage& page, double dpi, double xMm, double yMm)
{
    // Millimetres become pixels as mm * dpi / 25.4, rounded. For example, at 96 dpi, 34 mm gives
    // 128.5, which becomes pixel 129.
    return page.pixelColor(qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4));
}

// ---- Template format --------------------------------------------------------

TEST(ReportTemplate, RepeatedObjectsAreNumberedAndSpaced)
{
    // The template is loaded from the program's resources by name.
    const Report sheet = Report::load(QStringLiteral("scheda"));
    ASSERT_TRUE(sheet.isValid());
    EXPECT_EQ(sheet.name(), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(sheet.orientation(), QPageLayout::Portrait);

    // The boxes are in millimetres. Repeated objects get two-digit numbers and a fixed step:
    // titCampo01 is at 24 and titCampo13 at 144, which is 12 steps of 10 mm, and titCampo24 is at
    // 24 + 23 * 10 = 254. The lines have zero height.
    const struct {
        const char* name;
        QRectF box;
    } expected[] = {
        {"imgLogo", {3, 3, 17, 13}},     {"txtTitolo", {23, 3, 165, 9}},    {"linSepara01", {23, 16, 165, 0}},
        {"titCampo01", {3, 24, 52, 6}},  {"txtCampo01", {60, 24, 128, 6}},  {"titCampo13", {3, 144, 52, 6}},
        {"titCampo24", {3, 254, 52, 6}}, {"txtCampo24", {60, 254, 128, 6}}, {"linSepara02", {3, 265, 185, 0}},
        {"txtCalce", {3, 269, 185, 6}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const auto* o = sheet.object(QString::fromLatin1(e.name));
        ASSERT_NE(o, nullptr);
        // Each edge is compared with a tolerance because repeated positions come from added steps.
        EXPECT_NEAR(o->box.left(), e.box.left(), 1e-9);
        EXPECT_NEAR(o->box.top(), e.box.top(), 1e-9);
        EXPECT_NEAR(o->box.width(), e.box.width(), 1e-9);
        EXPECT_NEAR(o->box.height(), e.box.height(), 1e-9);
    }
    // The repeat stops at 24 copies, so there is no 25th caption.
    EXPECT_FALSE(sheet.has(QStringLiteral("titCampo25")));

    // Styles give the look; the object's own font keys go over the style's.
    const auto* title = sheet.object(QStringLiteral("txtTitolo"));
    EXPECT_EQ(title->font.family, QStringLiteral("Arial"));
    EXPECT_EQ(title->font.pointSize, 16);
    EXPECT_EQ(title->background, QColor(0xFF, 0x8C, 0x00));
    EXPECT_EQ(title->horizontal, Qt::AlignHCenter);
    const auto* value = sheet.object(QStringLiteral("txtCampo07"));
    EXPECT_EQ(value->font.pointSize, 10);
    // A value wraps, steps down to 6 points and grows rather than being cut.
    EXPECT_TRUE(value->wordWrap);
    EXPECT_EQ(value->minPointSize, 6);
    EXPECT_TRUE(value->grow);
    // Tags are off for values, so angle brackets in a value are printed as they are.
    EXPECT_FALSE(value->tags);
    EXPECT_EQ(sheet.object(QStringLiteral("titCampo07"))->background, QColor(0x00, 0x80, 0x80));
    // The logo's picture comes from the template itself, not from the program.
    EXPECT_FALSE(sheet.object(QStringLiteral("imgLogo"))->picture.isNull());
}

TEST(ReportTemplate, ReportUnitsAreConvertedToMillimetres)
{
    const Report list = Report::load(QStringLiteral("elenco"));
    ASSERT_TRUE(list.isValid());
    EXPECT_EQ(list.orientation(), QPageLayout::Landscape);
    const auto* title = list.object(QStringLiteral("txtTitolo"));
    ASSERT_NE(title, nullptr);
    // The template is measured at 96 units per inch. For example, 7.56 * 25.4 / 96 is about 2.0003
    // mm and 18.90 gives about 5.0006 mm.
    EXPECT_NEAR(title->box.left(), 7.56 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(title->box.height(), 18.90 * 25.4 / 96, 1e-9);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.family, QStringLiteral("Verdana"));
    const auto* lines = list.object(QStringLiteral("txtRiepilogo"));
    EXPECT_TRUE(lines->flows);
    EXPECT_EQ(lines->font.family, QStringLiteral("Courier New"));
    EXPECT_NEAR(lines->lineHeight, 12.822 * 25.4 / 96, 1e-9);
    // The list template has three bands: title, data and footer.
    EXPECT_EQ(list.layout().bands.size(), 3u);
}

TEST(ReportTemplate, MistakesInATemplateAreRefusedWithTheReason)
{
    // Each template text must be refused, and the reason only has to appear somewhere in the error
    // message. Shrink values of 3 and 12 fall on either side of the allowed range.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"report": "R", "objects": [)", "not valid JSON"},
        {R"({"objects": []})", "report must be a text"},
        {R"({"report": "R", "colour": 1})", "unknown key \"colour\""},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "txt", "box": [0,0,1,1]}]})", "unknown value \"txt\""},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1]}]})", "box must be a list of 4"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1], "color": "nocolour"}]})",
         "unknown colour"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1]},
                                        {"name": "a", "kind": "line", "box": [0,0,1,0]}]})",
         "two objects are named \"a\""},
        {R"({"report": "R", "objects": [{"name": "a#", "kind": "text", "box": [0,0,1,1]}]})", "needs \"repeat\""},
        {R"({"report": "R", "objects": [{"name": "a#", "kind": "text", "box": [0,0,1,1], "repeat": {"count": 0}}]})",
         "whole count"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1], "flow": true}]})",
         "only a data band text can flow"},
        {R"({"report": "R", "objects": [{"name": "a", "style": "none", "box": [0,0,1,1]}]})", "unknown style"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "picture", "box": [0,0,1,1], "picture": ":/none.png"}]})",
         "cannot read the picture"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1], "font": {"size": -3}}]})",
         "font size out of range"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1], "shrink": 3}]})",
         "shrink must lie between 4 points"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1], "shrink": 12}]})",
         "shrink must lie between 4 points"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "line", "box": [0,0,1,0], "grow": true}]})",
         "only a text can shrink or grow"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "line", "box": [0,0,1,0], "oneLine": true}]})",
         "only a text can keep to one line"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1], "oneLine": true,
                                         "wrap": true}]})",
         "keeps to one line neither wraps"},
        {R"({"report": "R", "objects": [{"name": "a", "kind": "text", "box": [0,0,1,1], "oneLine": true,
                                         "grow": true}]})",
         "keeps to one line neither wraps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        QString error;
        EXPECT_FALSE(platform::report::readTemplate(QByteArray(c.json), &error).has_value());
        // The error text is printed on failure so a changed message is easy to spot.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
}

// ---- Tags -------------------------------------------------------------------

TEST(ReportTags, OnlyTheLiteralBoldTagsSwitchBold)
{
    // Only the exact lowercase "<b>" and "</b>" switch weight. An unclosed bold lasts to the end.
    // Stray closings and empty pairs vanish, and runs of the same weight merge, so
    // "a</b>b<b></b>c" becomes "abc". Other tags, entities, uppercase or spaced variants and lone
    // "<" or ">" stay literal. Empty text gives no runs at all.
    const struct {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"<b>Preventivo n. 12</b>", {{"Preventivo n. 12", true}}},
        {"Note: <b>urgente</b> oggi", {{"Note: ", false}, {"urgente", true}, {" oggi", false}}},
        {"<b>aperto fino in fondo", {{"aperto fino in fondo", true}}},
        {"a</b>b<b></b>c", {{"abc", false}}},
        {"<i>corsivo</i> &amp; <script>x</script>", {{"<i>corsivo</i> &amp; <script>x</script>", false}}},
        {"<B>maiuscolo</B> <b >spazio</b >", {{"<B>maiuscolo</B> <b >spazio</b >", false}}},
        {"1 < 2 <b>e</b> 3 > 2", {{"1 < 2 ", false}, {"e", true}, {" 3 > 2", false}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TextRun> expected = c.runs;
        EXPECT_EQ(platform::report::parseTags(QString::fromUtf8(c.text), true), expected);
    }
    // With tags turned off, the whole text is one plain run, markers included.
    EXPECT_EQ(platform::report::parseTags(QStringLiteral("<b>x</b>"), false),
              (std::vector<TextRun>{{QStringLiteral("<b>x</b>"), false}}));
}

TEST_F(HarnessTest, BoldTagsAreDrawnBoldAndOtherTagsAsText)
{
    // Two objects, only one of which reads tags. Both have wrap off, so each prints on one line
    // and the extracted text keeps its phrase together.
    Report r = fromJson(R"({"report": "Tag", "objects": [
        {"name": "txtNote", "kind": "text", "box": [0, 0, 180, 8], "tags": true, "wrap": false},
        {"name": "txtRif", "kind": "text", "box": [0, 10, 180, 8], "wrap": false}]})");
    r.setText(QStringLiteral("txtNote"), QStringLiteral("Note: <b>GRASSETTO</b> e <i>corsivo</i> &amp;"));
    r.setText(QStringLiteral("txtRif"), QStringLiteral("Rif: <b>letterale</b>"));
    EXPECT_EQ(r.runs(QStringLiteral("txtNote")),
              (std::vector<TextRun>{{QStringLiteral("Note: "), false},
                                    {QStringLiteral("GRASSETTO"), true},
                                    {QStringLiteral(" e <i>corsivo</i> &amp;"), false}}));
    // Without tags, txtRif's text stays one run, with its "<b>" markers as literal characters.
    EXPECT_EQ(r.runs(QStringLiteral("txtRif")).size(), 1u);

    const QString path = h.file(QStringLiteral("tag.pdf"));
    ASSERT_TRUE(r.exportPdf(path));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Note: GRASSETTO e <i>corsivo</i> &amp;"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rif: <b>letterale</b>"))) << text.toStdString();
    // A font with "Bold" in its name in pdffonts' list shows that the bold run was drawn with a
    // bold face, not just marked as bold.
    const QString fonts = run("pdffonts", {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
}

// ---- Filling ----------------------------------------------------------------

TEST(ReportFill, UnknownObjectNamesAreAProgrammingError)
{
    Report sheet = Report::load(QStringLiteral("scheda"));
#ifndef NDEBUG
    // Debug builds throw for an unknown object, a name of the wrong kind and an unknown template.
    // Release builds report the same mistakes as false or as an invalid report.
    EXPECT_THROW(sheet.setText(QStringLiteral("txtCampo25"), QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(sheet.setPicture(QStringLiteral("txtTitolo"), QImage()), std::logic_error);  // not a picture
    EXPECT_THROW(Report::load(QStringLiteral("nessuno")), std::logic_error);
#else
    EXPECT_FALSE(sheet.setText(QStringLiteral("txtCampo25"), QStringLiteral("x")));
    EXPECT_FALSE(sheet.setPicture(QStringLiteral("txtTitolo"), QImage()));
    EXPECT_FALSE(Report::load(QStringLiteral("nessuno")).isValid());
#endif
    // A failed setText stores nothing, and text() of an unknown name returns empty instead of
    // throwing, even in debug builds.
    EXPECT_TRUE(sheet.text(QStringLiteral("txtCampo25")).isEmpty());
    // The report stays usable after the refused calls.
    EXPECT_TRUE(sheet.setText(QStringLiteral("txtCampo24"), QStringLiteral("y")));
    EXPECT_EQ(sheet.text(QStringLiteral("txtCampo24")), QStringLiteral("y"));
}

TEST_F(HarnessTest, AnEmptyReportPrintsNothingAndDoesNotFail)
{
    // A default-built report has no pages. Printing, exporting and drawing all give failure or a
    // null image, and no job reaches the fake printer.
    const Report empty;
    EXPECT_TRUE(empty.pages().empty());
    EXPECT_FALSE(empty.print(FakePrintDialog::choice(1)));
    EXPECT_FALSE(empty.exportPdf(h.file(QStringLiteral("vuoto.pdf"))));
    EXPECT_TRUE(empty.pageImage(0, 96).isNull());
    EXPECT_TRUE(h.printer->jobs.empty());
}

// ---- Layout -----------------------------------------------------------------

TEST_F(HarnessTest, AFlowingTextContinuesOverThePagesWithTitleAndFooterOnEach)
{
    Report list = Report::load(QStringLiteral("elenco"));
    QStringList lines;
    // The numbers are zero-padded ("Riga 001"), so every line is distinct and the order can be
    // checked.
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0'));
    list.setText(QStringLiteral("txtTitolo"), QStringLiteral("Riepilogo Clienti"));
    list.setText(QStringLiteral("txtRiepilogo"), lines.join(u'\n'));

    const auto pages = list.pages();
    // Two hundred lines need at least three pages, so a middle page is covered too.
    ASSERT_GE(pages.size(), 3u);
    QStringList printed;
    for (const auto& page : pages) {
        QStringList names;
        for (const auto& o : page.objects) {
            names << o.name;
            if (o.name == QStringLiteral("txtPagina")) {
                // The footer's date expression is replaced on every page, not only on the first.
                EXPECT_EQ(o.text, QStringLiteral("Stampa eseguita in data 07/03/2025"));
            }
            if (o.name == QStringLiteral("txtRiepilogo")) {
                printed << o.text.split(u'\n');
                // The chunk lies between the title band and the footer band.
                EXPECT_GE(o.box.top(), 8.0 - 1e-9);
                EXPECT_LE(o.box.bottom(), 190.0 - 8.0 + 1e-9);
            }
        }
        EXPECT_TRUE(names.contains(QStringLiteral("txtTitolo")));
        EXPECT_TRUE(names.contains(QStringLiteral("txtPagina")));
    }
    // Joining the chunks gives back the input exactly, so no line is dropped or repeated at a page
    // break.
    EXPECT_EQ(printed, lines);  // every line once, in order
}

TEST_F(HarnessTest, AnEmptyFlowingTextGivesOnePageWithTitleAndFooter)
{
    Report list = Report::load(QStringLiteral("elenco"));
    list.setText(QStringLiteral("txtTitolo"), QStringLiteral("Vuoto"));
    const auto pages = list.pages();
    // With no text set, the flowing text adds no object, yet the page still appears with its title
    // and footer, in that order.
    ASSERT_EQ(pages.size(), 1u);
    QStringList names;
    for (const auto& o : pages[0].objects)
        names << o.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("txtTitolo"), QStringLiteral("txtPagina")}));
}

TEST_F(HarnessTest, OnlyTheTemplatesOwnDateExpressionIsReplaced)
{
    // "[DATE]" in the template's own text is replaced. The same expression in a value set by the
    // program stays as it is.
    Report r = fromJson(R"({"report": "D", "objects": [
        {"name": "a", "kind": "text", "box": [0, 0, 50, 5], "text": "Oggi [DATE]"},
        {"name": "b", "kind": "text", "box": [0, 5, 50, 5]}]})");
    r.setText(QStringLiteral("b"), QStringLiteral("Nota [DATE]"));
    const auto pages = r.pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].objects[0].text, QStringLiteral("Oggi 07/03/2025"));
    EXPECT_EQ(pages[0].objects[1].text, QStringLiteral("Nota [DATE]"));
}

// ---- Fitting ----------------------------------------------------------------

// A framed value with a neighbour beside it and a caption and a rule below.
const char* const kFittedValue = R"({"report": "F", "page": {"size": "A4", "margins": 10}, "objects": [
    {"name": "shpRiquadro", "kind": "rectangle", "box": [0, 0, 100, 12]},
    {"name": "txtValore", "kind": "text", "box": [1, 1, 98, 5], "font": {"family": "Arial", "size": 10},
     "wrap": true, "shrink": 6, "grow": true},
    {"name": "txtAccanto", "kind": "text", "box": [101, 1, 50, 5], "text": "accanto"},
    {"name": "txtSotto", "kind": "text", "box": [1, 14, 98, 5], "text": "sotto"},
    {"name": "linSotto", "kind": "line", "box": [0, 20, 100, 0]}]})";

// Finds an object of a laid-out page by name. A missing name throws, and gtest reports the
// uncaught exception as a failure of the test.
const platform::report::ReportObject& placed(const platform::report::Page& page, const char* name)
{
    for (const auto& o : page.objects)
        if (o.name == QLatin1String(name))
            return o;
    throw std::logic_error(name);
}

// `count` numbered words, each found again in a text read back.
QString numberedWords(int count)
{
    // Numbered words are all distinct, so a missing, repeated or misplaced word shows up when the
    // text is read back.
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("parola%1").arg(i);
    return words.join(u' ');
}

// The page of kFittedValue with `value`.
platform::report::Page fittedPage(const QString& value)
{
    // Each call builds a fresh report, so no value carries over between tests.
    Report r = fromJson(kFittedValue);
    r.setText(QStringLiteral("txtValore"), value);
    return r.pages().at(0);
}

TEST_F(HarnessTest, AValueThatFitsItsBoxKeepsItsSizeAndPlace)
{
    // A short value changes nothing: same size, same box, and nothing below it moves.
    const auto page = fittedPage(QStringLiteral("Roma"));
    EXPECT_EQ(placed(page, "txtValore").font.pointSize, 10);
    EXPECT_EQ(placed(page, "txtValore").box, QRectF(1, 1, 98, 5));
    EXPECT_EQ(placed(page, "txtSotto").box.top(), 14);
    EXPECT_EQ(placed(page, "shpRiquadro").box.bottom(), 12);
}

TEST_F(HarnessTest, ALongerValueWrapsIntoTheFreeSpaceBelowItsBoxAtItsOwnSize)
{
    // Twelve words need a second line at 10 points. The box grows into the 6 mm of free space left
    // inside its frame (from 6 to 12), so nothing else moves.
    const auto page = fittedPage(numberedWords(12));
    const auto& value = placed(page, "txtValore");
    EXPECT_EQ(value.font.pointSize, 10);
    EXPECT_EQ(value.text.count(u'\n'), 1);  // two lines
    EXPECT_GT(value.box.height(), 5);
    EXPECT_LE(value.box.bottom(), 12 + 1e-9);  // within its frame: nothing moves
    EXPECT_EQ(placed(page, "txtSotto").box.top(), 14);
    EXPECT_EQ(placed(page, "shpRiquadro").box.bottom(), 12);
    EXPECT_FALSE(value.clip);
}

TEST_F(HarnessTest, AValueTooLongForTheFreeSpaceStepsDownToTheFloorAndPushesWhatLiesBelow)
{
    // A hundred and twenty words do not fit the free space even at the 6-point floor. The text
    // therefore grows past the frame and pushes the frame, the caption and the rule down by the
    // same amount.
    Report r = fromJson(kFittedValue);
    r.setText(QStringLiteral("txtValore"), numberedWords(120));
    const auto page = r.pages().at(0);
    const auto& value = placed(page, "txtValore");
    EXPECT_EQ(value.font.pointSize, 6);
    // Past the free space below the box, which ends where the frame's stroke
    // (half its pen above the edge) begins.
    const double grown = value.box.bottom() + 0.1 - 12;
    ASSERT_GT(grown, 0);
    EXPECT_NEAR(placed(page, "shpRiquadro").box.bottom(), 12 + grown, 1e-6);
    EXPECT_NEAR(placed(page, "txtSotto").box.top(), 14 + grown, 1e-6);
    EXPECT_NEAR(placed(page, "linSotto").box.top(), 20 + grown, 1e-6);
    // txtAccanto lies beside the value, not below it, so it keeps its place.
    EXPECT_EQ(placed(page, "txtAccanto").box.top(), 1);  // beside it, not below

    // Read back from the PDF: every word, in order.
    const QString path = h.file(QStringLiteral("lungo.pdf"));
    ASSERT_TRUE(r.exportPdf(path));
    const QString text = pdfText(path).simplified();
    // Each search starts at the previous word's match, so finding every word proves they appear in
    // order; `at` is left on the match, not past it.
    qsizetype at = 0;
    for (int i = 1; i <= 120; ++i) {
        const qsizetype found = text.indexOf(QStringLiteral("parola%1 ").arg(i).trimmed(), at);
        ASSERT_GE(found, at) << i;
        at = found;
    }
}

TEST_F(HarnessTest, AGrownValueMovesEveryObjectItWouldRunIntoAndWhatFollowsWithIt)
{
    // A value whose box already reaches 0.5 mm into the bar below it, a
    // neighbour beside it, a line under the bar and a frame around them all.
    const char* const json = R"({"report": "F", "page": {"size": "A4", "margins": 10}, "objects": [
        {"name": "shpGabbia", "kind": "rectangle", "box": [0, 0, 190, 40]},
        {"name": "txtValore", "kind": "text", "box": [1, 10, 120, 4], "font": {"family": "Arial", "size": 7},
         "wrap": true, "shrink": 6, "grow": true},
        {"name": "txtAccanto", "kind": "text", "box": [130, 10, 50, 4], "text": "accanto"},
        {"name": "titBarra", "kind": "text", "box": [1, 13.5, 188, 5], "fill": "teal", "text": "BARRA"},
        {"name": "linSotto", "kind": "line", "box": [1, 20, 188, 0]},
        {"name": "txtSotto", "kind": "text", "box": [1, 21, 90, 4], "text": "sotto"}]})";
    const struct {
        int words;
        bool grows;
    } cases[] = {{2, false}, {40, true}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Report r = fromJson(json);
        r.setText(QStringLiteral("txtValore"), numberedWords(c.words));
        const auto page = r.pages().at(0);
        const QRectF value = placed(page, "txtValore").box;
        const QRectF bar = placed(page, "titBarra").box;
        EXPECT_EQ(placed(page, "txtAccanto").box.top(), 10);  // beside the value: it stays
        if (!c.grows) {
            EXPECT_EQ(bar.top(), 13.5);  // nothing grew, nothing moves
            continue;
        }
        EXPECT_GT(value.height(), 4);
        // The bar is pushed to touch the value, not kept 0.5 mm inside it. For example, a value
        // ending at 18 puts the bar at 18, a move of 4.5, so the line goes to 24.5, the caption to
        // 25.5 and the frame to 44.5.
        EXPECT_NEAR(bar.top(), value.bottom(), 1e-6);  // never under the value
        const double moved = bar.top() - 13.5;
        EXPECT_NEAR(placed(page, "linSotto").box.top(), 20 + moved, 1e-6);
        EXPECT_NEAR(placed(page, "txtSotto").box.top(), 21 + moved, 1e-6);
        EXPECT_NEAR(placed(page, "shpGabbia").box.bottom(), 40 + moved, 1e-6);
    }
}

TEST_F(HarnessTest, APageThatWouldOverflowStepsItsFloorsDownInsteadOfCutting)
{
    // Growing near the bottom would push the footer off the printable area. The value therefore
    // steps below its designed 6-point floor, down to no less than 4, and the footer stays on the
    // page.
    Report r = fromJson(R"({"report": "F", "page": {"size": "A4", "margins": 10}, "objects": [
        {"name": "txtValore", "kind": "text", "box": [0, 240, 190, 5], "font": {"family": "Arial", "size": 8},
         "wrap": true, "shrink": 6, "grow": true},
        {"name": "txtCalce", "kind": "text", "box": [0, 270, 190, 5], "text": "calce"}]})");
    r.setText(QStringLiteral("txtValore"), numberedWords(400));
    const auto page = r.pages().at(0);
    const auto& value = placed(page, "txtValore");
    EXPECT_LT(value.font.pointSize, 6);
    EXPECT_GE(value.font.pointSize, 4);
    EXPECT_LE(placed(page, "txtCalce").box.bottom(), r.layout().printableSize().height() + 1e-6);
}

TEST_F(HarnessTest, AWrappingFlowingTextKeepsItsBoldAcrossLinesAndPages)
{
    // A single bold pair wraps the whole flowing text on a small page, so the bold must survive
    // both line wraps and page breaks.
    Report r = fromJson(R"({"report": "F", "page": {"size": "A5", "margins": 10}, "bands": [
        {"kind": "data", "objects": [{"name": "txtTesto", "kind": "text", "box": [0, 0, 60, 5],
          "font": {"family": "Arial", "size": 10}, "wrap": true, "tags": true, "flow": true, "lineHeight": 5}]}]})");
    r.setText(QStringLiteral("txtTesto"), QStringLiteral("<b>") + numberedWords(400) + QStringLiteral("</b>"));
    const auto pages = r.pages();
    ASSERT_GE(pages.size(), 2u);
    QString all;
    for (const auto& page : pages) {
        const auto& chunk = placed(page, "txtTesto");
        for (const QString& line : chunk.text.split(u'\n')) {
            // Each line is parsed on its own and must be one bold run, so every wrapped line
            // carries its own markers.
            const auto runs = platform::report::parseTags(line, true);
            ASSERT_EQ(runs.size(), 1u) << line.toStdString();
            EXPECT_TRUE(runs[0].bold);
            all += runs[0].text + u' ';
        }
    }
    // Joining the lines with spaces gives back the original words, so none is lost at a wrap or a
    // break.
    EXPECT_EQ(all.simplified(), numberedWords(400));
}

// ---- Drawing ----------------------------------------------------------------

TEST_F(HarnessTest, ThePageIsDrawnAtItsPlacesAndColours)
{
    Report sheet = Report::load(QStringLiteral("scheda"));
    sheet.setText(QStringLiteral("txtTitolo"), QStringLiteral("T"));
    const double dpi = 96;
    const QImage page = sheet.pageImage(0, dpi);
    ASSERT_FALSE(page.isNull());
    // A4 is 210 mm wide, which gives 794 pixels at 96 dpi (793.7 rounded).
    EXPECT_EQ(page.width(), qRound(210 * dpi / 25.4));
    // Positions are from the printable area: 10 mm margins.
    EXPECT_TRUE(near(pixelAt(page, dpi, 10 + 24, 10 + 4), QColor(0xFF, 0x8C, 0x00)));   // title box
    EXPECT_TRUE(near(pixelAt(page, dpi, 10 + 4, 10 + 25), QColor(0x00, 0x80, 0x80)));   // caption box
    EXPECT_TRUE(near(pixelAt(page, dpi, 10 + 4, 10 + 270), QColor(0xFF, 0x8C, 0x00)));  // footer box
    EXPECT_TRUE(near(pixelAt(page, dpi, 10 + 100, 10 + 25), Qt::white));                // empty value
    EXPECT_TRUE(near(pixelAt(page, dpi, 5, 5), Qt::white));                             // margin
    EXPECT_FALSE(near(pixelAt(page, dpi, 10 + 11.5, 10 + 12), Qt::white));              // folder picture
}

TEST_F(HarnessTest, PicturesSetByTheProgramKeepTheirProportionsWhereAsked)
{
    // Zero margins make the page's coordinates equal the template's.
    Report r = fromJson(R"({"report": "P", "page": {"margins": 0}, "objects": [
        {"name": "imgLogo", "kind": "picture", "box": [10, 10, 80, 40], "fit": "keep"},
        {"name": "shpCornice", "kind": "rectangle", "box": [100, 10, 50, 40], "fill": "lavender", "pen": 1}]})");
    QImage red(100, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(r.setPicture(QStringLiteral("imgLogo"), red));
    const double dpi = 96;
    const QImage page = r.pageImage(0, dpi);
    // With "keep", the 100 × 100 image scales to the box's 40 mm height and sits at its left. It
    // covers 10 to 50 on both axes, so (48, 48) is red and (70, 30) is bare.
    EXPECT_TRUE(near(pixelAt(page, dpi, 12, 12), Qt::red));                    // top-left corner of the box
    EXPECT_TRUE(near(pixelAt(page, dpi, 48, 48), Qt::red));                    // a 40 x 40 square
    EXPECT_TRUE(near(pixelAt(page, dpi, 70, 30), Qt::white));                  // the rest of the box stays empty
    EXPECT_TRUE(near(pixelAt(page, dpi, 125, 30), QColor(0xE6, 0xE6, 0xFA)));  // rectangle fill
    // The rectangle's 1 mm pen straddles its left edge at 100, so that point is dark while its
    // middle shows the fill.
    EXPECT_LT(qGray(pixelAt(page, dpi, 100, 30).rgb()), 64);                   // rectangle outline
}

TEST_F(HarnessTest, ALongLineIsCutByItsBoxAndAWrappingTextWrapsInsideIt)
{
    // Upper case marks the wrapping object's words, so the two objects can be told apart in the
    // extracted text.
    const QString words = QStringLiteral("inizio ") + QStringLiteral("parola ").repeated(30) + QStringLiteral("fine");
    Report r = fromJson(R"({"report": "W", "objects": [
        {"name": "cut", "kind": "text", "box": [0, 0, 60, 6], "wrap": false},
        {"name": "wrap", "kind": "text", "box": [0, 20, 60, 60], "wrap": true}]})");
    r.setText(QStringLiteral("cut"), words);
    r.setText(QStringLiteral("wrap"), words.toUpper());
    const QString path = h.file(QStringLiteral("cut.pdf"));
    ASSERT_TRUE(r.exportPdf(path));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("inizio parola"))) << text.toStdString();
    // The unwrapped line is cut at its box, so its last word never reaches the PDF, while the
    // wrapped copy keeps it and runs over several lines.
    EXPECT_FALSE(text.contains(QStringLiteral("fine"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FINE"))) << text.toStdString();
    EXPECT_GT(text.count(QStringLiteral("\n")), 3);
}

TEST_F(HarnessTest, AOneLineValueStepsItsFontDownUntilItsWholeLineFits)
{
    // An amount in a narrow cell of a row, a neighbour beside it and the next row below.
    const char* const json = R"({"report": "L", "page": {"size": "A4", "margins": 10}, "objects": [
        {"name": "txtImporto", "kind": "text", "box": [0, 0, 17.2, 4.5], "font": {"family": "Arial", "size": 8},
         "align": "right", "oneLine": true},
        {"name": "txtAccanto", "kind": "text", "box": [18, 0, 40, 4.5], "font": {"family": "Arial", "size": 8},
         "text": "accanto"},
        {"name": "txtSotto", "kind": "text", "box": [0, 5, 17.2, 4.5], "text": "sotto"}]})";
    // The box is 17.2 mm wide. A short amount keeps 8 points. Long amounts shrink until they fill
    // at least 85% of the width, for example 14.62 mm. The row of W's cannot fit even at the
    // smallest step, yet it must keep a positive size.
    const struct {
        QString value;
        bool smaller;   // than its designed 8 points
        double filled;  // at least this part of the box's width
    } cases[] = {
        {QStringLiteral("122,00"), false, 0},
        {QStringLiteral("9999980000,01"), true, 0.85},
        {QStringLiteral("9000000899010000,00"), true, 0.85},
        {QString(120, u'W'), true, 0},  // below the smallest step of half a point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        Report r = fromJson(json);
        r.setText(QStringLiteral("txtImporto"), c.value);
        const auto page = r.pages().at(0);
        const auto& value = placed(page, "txtImporto");
        EXPECT_EQ(value.font.pointSize < 8, c.smaller) << value.font.pointSize;
        EXPECT_GT(value.font.pointSize, 0);
        // It never wraps, grows or moves what lies beside and below it.
        EXPECT_EQ(QRectF(value.box.left(), 0, value.box.width(), value.box.bottom()), QRectF(0, 0, 17.2, 4.5));
        EXPECT_EQ(value.text, c.value);
        EXPECT_EQ(placed(page, "txtSotto").box.top(), 5);

        // Read back: one word, whole, inside the box and filling most of its
        // width, on the line of its neighbour.
        const QString path = h.file(QStringLiteral("riga.pdf"));
        ASSERT_TRUE(r.exportPdf(path));
        const auto words = testing_support::pdfWords(path);
        // Looks a word up by its first characters, so the check below can still tell whether it
        // came back whole or was split.
        const auto wordOf = [&words](const QString& start) {
            return std::find_if(words.begin(), words.end(),
                                [&](const testing_support::PdfWord& w) { return w.text.startsWith(start); });
        };
        const auto word = wordOf(c.value.left(3));
        const auto beside = wordOf(QStringLiteral("accanto"));
        ASSERT_NE(word, words.end());
        ASSERT_NE(beside, words.end());
        EXPECT_EQ(word->text, c.value);
        // Shifting by the 10 mm margins gives the word's box in the report's coordinates; 0.05 mm
        // allows for rounding.
        const QRectF box = word->box.translated(-10, -10);
        EXPECT_GE(box.left(), -0.05);
        EXPECT_LE(box.right(), 17.2 + 0.05);
        EXPECT_GE(box.width(), 17.2 * c.filled);
        // Poppler bounds a word by its font's ascent above the baseline and its
        // descent below (Arial: 0.905 and 0.212 of the size).
        const auto baseline = [](const QRectF& w) { return w.top() + w.height() * 0.905 / (0.905 + 0.212); };
        // Only the shrunk amounts are compared: a smaller font must still sit on the baseline of
        // its 8-point neighbour.
        if (c.filled > 0) {
            EXPECT_NEAR(baseline(word->box), baseline(beside->box), 0.1);
        }
    }
}

// ---- Endings ----------------------------------------------------------------

TEST_F(HarnessTest, PrintingIsOneJobNamedAfterTheReport)
{
    // The job's name is the report's name from the template, not the template file's name.
    Report sheet = Report::load(QStringLiteral("scheda"));
    sheet.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA DI PROVA"));
    ASSERT_TRUE(sheet.print(FakePrintDialog::choice(1)));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].name, QStringLiteral("Scheda informativa"));
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_EQ(pdfPages(h.printer->jobs[0].pdfPath), 1);
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("SCHEDA DI PROVA")));

    // The fake printer fails the next job, and print must report that failure.
    h.printer->failNext = true;
    EXPECT_FALSE(sheet.print(FakePrintDialog::choice(1)));
}

TEST_F(HarnessTest, ATextLandsAtItsPlaceOnThePaperPrintedOrWrittenAsPdf)
{
    // Margins that no device keeps as they are: 10 mm is 28.35 points.
    Report r = fromJson(R"({"report": "P", "page": {"size": "A4", "margins": [10, 12.5, 10, 10]}, "objects": [
        {"name": "txtTesto", "kind": "text", "box": [30, 40, 100, 10], "font": {"family": "Arial", "size": 10}}]})");
    r.setText(QStringLiteral("txtTesto"), QStringLiteral("HHHH"));
    ASSERT_TRUE(r.print(FakePrintDialog::choice(1)));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    const QString pdf = h.file(QStringLiteral("posto.pdf"));
    ASSERT_TRUE(r.exportPdf(pdf));
    for (const QString& path : {h.printer->jobs[0].pdfPath, pdf}) {
        SCOPED_TRACE(path.toStdString());
        const auto words = testing_support::pdfWords(path);
        ASSERT_EQ(words.size(), 1u);
        // The word's box opens at the line's top: where the box is, inside the margins.
        EXPECT_NEAR(words[0].box.left(), 10 + 30, 0.05);
        EXPECT_NEAR(words[0].box.top(), 12.5 + 40, 0.05);
    }
}

TEST_F(HarnessTest, ThePreviewShowsEveryPageThroughTheDialogHost)
{
    Report list = Report::load(QStringLiteral("elenco"));
    list.setText(QStringLiteral("txtRiepilogo"), QStringLiteral("riga\n").repeated(120));
    const int expected = static_cast<int>(list.pages().size());
    ASSERT_GT(expected, 1);
    // Starting at -1 makes the check fail if the handler never ran.
    int shown = -1;
    h.dialogs.expect(QStringLiteral("ReportPreview"), [&shown](QDialog& dialog) {
        auto* widget = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        // updatePreview makes the widget generate its pages before they are counted.
        widget->updatePreview();
        shown = widget->pageCount();
    });
    list.preview(nullptr);
    EXPECT_EQ(shown, expected);
}

TEST_F(HarnessTest, PrintingGivesEachCopyAJobOfItsOwnWithThePagesChosen)
{
    Report list = Report::load(QStringLiteral("elenco"));
    list.setText(QStringLiteral("txtRiepilogo"), QStringLiteral("riga\n").repeated(200));
    ASSERT_GE(list.pageCount(), 3);
    // Three copies of pages 2 and 3 on a named printer give three jobs, each with just those two
    // pages.
    platform::PrintChoice choice = FakePrintDialog::choice(3, QStringLiteral("Ufficio"));
    choice.pages = {2, 3};
    ASSERT_TRUE(list.print(choice));
    ASSERT_EQ(h.printer->jobs.size(), 3u);
    for (const auto& job : h.printer->jobs) {
        EXPECT_EQ(job.printerName, QStringLiteral("Ufficio"));
        EXPECT_EQ(pdfPages(job.pdfPath), 2);
    }

    // Into a file: the document once, whatever the copies.
    h.printer->jobs.clear();
    // Printing into a file writes the whole document once, whatever the number of copies.
    choice.pages = {};
    choice.outputFile = h.file(QStringLiteral("stampa.pdf"));
    ASSERT_TRUE(list.print(choice));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(pdfPages(choice.outputFile), list.pageCount());

    // No copies, no job.
    h.printer->jobs.clear();
    // Zero copies is not an error, but it sends no job.
    EXPECT_TRUE(list.print(FakePrintDialog::choice(0)));
    EXPECT_TRUE(h.printer->jobs.empty());
}

// Clicks a command of the preview's toolbar.
void clickCommand(platform::report::ReportPreview& preview, const char* name)
{
    // Clicks the action's toolbar button instead of triggering the action, so the way through the
    // toolbar is exercised too. A failed ASSERT here only leaves this helper.
    QAction* action = preview.command(QLatin1String(name));
    ASSERT_NE(action, nullptr) << name;
    auto* toolbar = preview.findChild<QToolBar*>(QStringLiteral("tlbAnteprima"));
    ASSERT_NE(toolbar, nullptr);
    testing_support::click(toolbar->widgetForAction(action));
}

TEST_F(HarnessTest, ThePreviewOpensMaximisedAtPageWidthAndOffersItsCommands)
{
    Report list = Report::load(QStringLiteral("elenco"));
    list.setText(QStringLiteral("txtRiepilogo"), QStringLiteral("riga\n").repeated(200));
    const int pages = list.pageCount();
    ASSERT_GE(pages, 3);
    bool shown = false;
    h.dialogs.expect(QStringLiteral("ReportPreview"), [&](QDialog& dialog) {
        shown = true;
        auto& preview = static_cast<platform::report::ReportPreview&>(dialog);
        QPrintPreviewWidget* view = preview.view();
        // Opened maximised, the dialog fills the primary screen's available area.
        EXPECT_EQ(dialog.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
        EXPECT_EQ(view->pageCount(), pages);

        // Page navigation.
        clickCommand(preview, "actUltimaPagina");
        // QPrintPreviewWidget counts pages from 1, so the last page equals the page count.
        EXPECT_EQ(view->currentPage(), pages);
        clickCommand(preview, "actPaginaPrecedente");
        EXPECT_EQ(view->currentPage(), pages - 1);
        clickCommand(preview, "actPrimaPagina");
        EXPECT_EQ(view->currentPage(), 1);
        clickCommand(preview, "actPaginaSuccessiva");
        EXPECT_EQ(view->currentPage(), 2);
        // The page spin box follows the view's current page.
        EXPECT_EQ(testing_support::find<QSpinBox>(&dialog, QStringLiteral("txtPagina"))->value(), 2);

        // Zoom.
        clickCommand(preview, "actZoomAvanti");
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::CustomZoom);
        clickCommand(preview, "actPaginaIntera");
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitInView);
        clickCommand(preview, "actLarghezzaPagina");
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);

        // Thumbnails: one a page; choosing one shows its page.
        clickCommand(preview, "actMiniature");
        EXPECT_FALSE(preview.thumbnails()->isHidden());
        ASSERT_EQ(preview.thumbnails()->count(), pages);
        // The rows count from 0, so row pages - 1 is the last page.
        preview.thumbnails()->setCurrentRow(pages - 1);
        EXPECT_EQ(view->currentPage(), pages);

        // Full screen and back.
        clickCommand(preview, "actSchermoIntero");
        EXPECT_TRUE(dialog.windowState() & Qt::WindowFullScreen);
        // The same command toggles full screen back off.
        clickCommand(preview, "actSchermoIntero");
        EXPECT_FALSE(dialog.windowState() & Qt::WindowFullScreen);

        // Print goes through the print dialog.
        clickCommand(preview, "actStampa");
        // Printing from the preview opens the print dialog once and sends one job.
        EXPECT_EQ(h.printDialog.calls, 1);
        EXPECT_EQ(h.printer->jobs.size(), 1u);

        clickCommand(preview, "actChiudi");
        // Closing through the command accepts the dialog.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    list.preview(nullptr);
    EXPECT_TRUE(shown);
}

TEST_F(HarnessTest, ThePdfCarriesItsTitleAndEmbedsItsFonts)
{
    Report sheet = Report::load(QStringLiteral("scheda"));
    sheet.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA AUTOMEZZO"));
    const QString path = h.file(QStringLiteral("Automezzo.pdf"));
    ASSERT_TRUE(sheet.exportPdf(path));
    const QString info = run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("(?m)^Title: +Scheda informativa$"))))
        << info.toStdString();
    // The Creator line must carry the program's name and version exactly.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("(?m)^Creator: +Corvesta 2.0$"))))
        << info.toStdString();
    // With -meta, pdfinfo prints the XMP metadata, whose description must carry the report's name.
    const QString meta = run("pdfinfo", {QStringLiteral("-meta"), path});
    EXPECT_TRUE(
        meta.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Scheda "
                                     "informativa</rdf:li>")))
        << meta.toStdString();
    // Every font is embedded: the "emb" column of pdffonts says "yes" on each font line.
    const QStringList fontLines = run("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty());
    for (const QString& line : fontLines)
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString();
}

TEST_F(HarnessTest, APdfThatCannotBeWrittenReportsFailure)
{
    const Report sheet = Report::load(QStringLiteral("scheda"));
    // A folder already uses the file's name. Exporting must fail instead of replacing it, and the
    // folder must still be there afterwards.
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Cliente.pdf")));
    EXPECT_FALSE(sheet.exportPdf(h.file(QStringLiteral("Cliente.pdf"))));
    // Missing parent folders are not created, and an empty path fails.
    EXPECT_FALSE(sheet.exportPdf(h.file(QStringLiteral("nessuna/cartella/Cliente.pdf"))));
    EXPECT_FALSE(sheet.exportPdf(QString()));
    EXPECT_TRUE(QFileInfo(h.file(QStringLiteral("Cliente.pdf"))).isDir());
}

}  // namespace
