#include "platform/report/Report.h"
#include "platform/report/TemplateReader.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>

#include <stdexcept>

using platform::report::ObjectKind;
using platform::report::Report;
using platform::report::TextRun;
using testing_support::HarnessTest;
using testing_support::pdfPages;
using testing_support::pdfText;

namespace {

Report fromJson(const char* json)
{
    QString error;
    auto tpl = platform::report::readTemplate(QByteArray(json), &error);
    EXPECT_TRUE(tpl.has_value()) << error.toStdString();
    return tpl ? Report(std::move(*tpl)) : Report();
}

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

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// A pixel of a page picture at a point given in millimetres from the paper's corner.
QColor pixelAt(const QImage& page, double dpi, double xMm, double yMm)
{
    return page.pixelColor(qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4));
}

// ---- Template format --------------------------------------------------------

TEST(ReportTemplate, RepeatedObjectsAreNumberedAndSpaced)
{
    const Report sheet = Report::load(QStringLiteral("scheda"));
    ASSERT_TRUE(sheet.isValid());
    EXPECT_EQ(sheet.name(), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(sheet.orientation(), QPageLayout::Portrait);

    const struct {
        const char* name;
        QRectF box;
    } expected[] = {
        {"imgLogo", {3, 3, 17, 13}},        {"txtTitolo", {23, 3, 165, 9}},
        {"linSepara01", {23, 16, 165, 0}},  {"titCampo01", {3, 24, 52, 6}},
        {"txtCampo01", {60, 24, 128, 6}},   {"titCampo13", {3, 144, 52, 6}},
        {"titCampo24", {3, 254, 52, 6}},    {"txtCampo24", {60, 254, 128, 6}},
        {"linSepara02", {3, 265, 185, 0}},  {"txtCalce", {3, 269, 185, 6}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const auto* o = sheet.object(QString::fromLatin1(e.name));
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(o->box.left(), e.box.left(), 1e-9);
        EXPECT_NEAR(o->box.top(), e.box.top(), 1e-9);
        EXPECT_NEAR(o->box.width(), e.box.width(), 1e-9);
        EXPECT_NEAR(o->box.height(), e.box.height(), 1e-9);
    }
    EXPECT_FALSE(sheet.has(QStringLiteral("titCampo25")));

    // Styles give the look; the object's own font keys go over the style's.
    const auto* title = sheet.object(QStringLiteral("txtTitolo"));
    EXPECT_EQ(title->font.family, QStringLiteral("Arial"));
    EXPECT_EQ(title->font.pointSize, 16);
    EXPECT_EQ(title->background, QColor(0xFF, 0x8C, 0x00));
    EXPECT_EQ(title->horizontal, Qt::AlignHCenter);
    const auto* value = sheet.object(QStringLiteral("txtCampo07"));
    EXPECT_EQ(value->font.pointSize, 10);
    EXPECT_FALSE(value->wordWrap);
    EXPECT_TRUE(value->clip);
    EXPECT_FALSE(value->tags);
    EXPECT_EQ(sheet.object(QStringLiteral("titCampo07"))->background, QColor(0x00, 0x80, 0x80));
    EXPECT_FALSE(sheet.object(QStringLiteral("imgLogo"))->picture.isNull());
}

TEST(ReportTemplate, ReportUnitsAreConvertedToMillimetres)
{
    const Report list = Report::load(QStringLiteral("elenco"));
    ASSERT_TRUE(list.isValid());
    EXPECT_EQ(list.orientation(), QPageLayout::Landscape);
    const auto* title = list.object(QStringLiteral("txtTitolo"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->box.left(), 7.56 * 25.4 / 96, 1e-9);
    EXPECT_NEAR(title->box.height(), 18.90 * 25.4 / 96, 1e-9);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.family, QStringLiteral("Verdana"));
    const auto* lines = list.object(QStringLiteral("txtRiepilogo"));
    EXPECT_TRUE(lines->flows);
    EXPECT_EQ(lines->font.family, QStringLiteral("Courier New"));
    EXPECT_NEAR(lines->lineHeight, 12.822 * 25.4 / 96, 1e-9);
    EXPECT_EQ(list.layout().bands.size(), 3u);
}

TEST(ReportTemplate, MistakesInATemplateAreRefusedWithTheReason)
{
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        QString error;
        EXPECT_FALSE(platform::report::readTemplate(QByteArray(c.json), &error).has_value());
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
}

// ---- Tags -------------------------------------------------------------------

TEST(ReportTags, OnlyTheLiteralBoldTagsSwitchBold)
{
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
    EXPECT_EQ(platform::report::parseTags(QStringLiteral("<b>x</b>"), false),
              (std::vector<TextRun>{{QStringLiteral("<b>x</b>"), false}}));
}

TEST_F(HarnessTest, BoldTagsAreDrawnBoldAndOtherTagsAsText)
{
    Report r = fromJson(R"({"report": "Tag", "objects": [
        {"name": "txtNote", "kind": "text", "box": [0, 0, 180, 8], "tags": true, "wrap": false},
        {"name": "txtRif", "kind": "text", "box": [0, 10, 180, 8], "wrap": false}]})");
    r.setText(QStringLiteral("txtNote"), QStringLiteral("Note: <b>GRASSETTO</b> e <i>corsivo</i> &amp;"));
    r.setText(QStringLiteral("txtRif"), QStringLiteral("Rif: <b>letterale</b>"));
    EXPECT_EQ(r.runs(QStringLiteral("txtNote")),
              (std::vector<TextRun>{{QStringLiteral("Note: "), false},
                                    {QStringLiteral("GRASSETTO"), true},
                                    {QStringLiteral(" e <i>corsivo</i> &amp;"), false}}));
    EXPECT_EQ(r.runs(QStringLiteral("txtRif")).size(), 1u);

    const QString path = h.file(QStringLiteral("tag.pdf"));
    ASSERT_TRUE(r.exportPdf(path));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Note: GRASSETTO e <i>corsivo</i> &amp;"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rif: <b>letterale</b>"))) << text.toStdString();
    const QString fonts = run("pdffonts", {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
}

// ---- Filling ----------------------------------------------------------------

TEST(ReportFill, UnknownObjectNamesAreAProgrammingError)
{
    Report sheet = Report::load(QStringLiteral("scheda"));
#ifndef NDEBUG
    EXPECT_THROW(sheet.setText(QStringLiteral("txtCampo25"), QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(sheet.setPicture(QStringLiteral("txtTitolo"), QImage()), std::logic_error);  // not a picture
    EXPECT_THROW(Report::load(QStringLiteral("nessuno")), std::logic_error);
#else
    EXPECT_FALSE(sheet.setText(QStringLiteral("txtCampo25"), QStringLiteral("x")));
    EXPECT_FALSE(sheet.setPicture(QStringLiteral("txtTitolo"), QImage()));
    EXPECT_FALSE(Report::load(QStringLiteral("nessuno")).isValid());
#endif
    EXPECT_TRUE(sheet.text(QStringLiteral("txtCampo25")).isEmpty());
    EXPECT_TRUE(sheet.setText(QStringLiteral("txtCampo24"), QStringLiteral("y")));
    EXPECT_EQ(sheet.text(QStringLiteral("txtCampo24")), QStringLiteral("y"));
}

TEST_F(HarnessTest, AnEmptyReportPrintsNothingAndDoesNotFail)
{
    const Report empty;
    EXPECT_TRUE(empty.pages().empty());
    EXPECT_FALSE(empty.print(nullptr));
    EXPECT_FALSE(empty.exportPdf(h.file(QStringLiteral("vuoto.pdf"))));
    EXPECT_TRUE(empty.pageImage(0, 96).isNull());
    EXPECT_TRUE(h.printer->jobs.empty());
}

// ---- Layout -----------------------------------------------------------------

TEST_F(HarnessTest, AFlowingTextContinuesOverThePagesWithTitleAndFooterOnEach)
{
    Report list = Report::load(QStringLiteral("elenco"));
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0'));
    list.setText(QStringLiteral("txtTitolo"), QStringLiteral("Riepilogo Clienti"));
    list.setText(QStringLiteral("txtRiepilogo"), lines.join(u'\n'));

    const auto pages = list.pages();
    ASSERT_GE(pages.size(), 3u);
    QStringList printed;
    for (const auto& page : pages) {
        QStringList names;
        for (const auto& o : page.objects) {
            names << o.name;
            if (o.name == QStringLiteral("txtPagina")) {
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
    EXPECT_EQ(printed, lines);  // every line once, in order
}

TEST_F(HarnessTest, AnEmptyFlowingTextGivesOnePageWithTitleAndFooter)
{
    Report list = Report::load(QStringLiteral("elenco"));
    list.setText(QStringLiteral("txtTitolo"), QStringLiteral("Vuoto"));
    const auto pages = list.pages();
    ASSERT_EQ(pages.size(), 1u);
    QStringList names;
    for (const auto& o : pages[0].objects)
        names << o.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("txtTitolo"), QStringLiteral("txtPagina")}));
}

TEST_F(HarnessTest, OnlyTheTemplatesOwnDateExpressionIsReplaced)
{
    Report r = fromJson(R"({"report": "D", "objects": [
        {"name": "a", "kind": "text", "box": [0, 0, 50, 5], "text": "Oggi [DATE]"},
        {"name": "b", "kind": "text", "box": [0, 5, 50, 5]}]})");
    r.setText(QStringLiteral("b"), QStringLiteral("Nota [DATE]"));
    const auto pages = r.pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].objects[0].text, QStringLiteral("Oggi 07/03/2025"));
    EXPECT_EQ(pages[0].objects[1].text, QStringLiteral("Nota [DATE]"));
}

// ---- Drawing ----------------------------------------------------------------

TEST_F(HarnessTest, ThePageIsDrawnAtItsPlacesAndColours)
{
    Report sheet = Report::load(QStringLiteral("scheda"));
    sheet.setText(QStringLiteral("txtTitolo"), QStringLiteral("T"));
    const double dpi = 96;
    const QImage page = sheet.pageImage(0, dpi);
    ASSERT_FALSE(page.isNull());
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
    Report r = fromJson(R"({"report": "P", "page": {"margins": 0}, "objects": [
        {"name": "imgLogo", "kind": "picture", "box": [10, 10, 80, 40], "fit": "keep"},
        {"name": "shpCornice", "kind": "rectangle", "box": [100, 10, 50, 40], "fill": "lavender", "pen": 1}]})");
    QImage red(100, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(r.setPicture(QStringLiteral("imgLogo"), red));
    const double dpi = 96;
    const QImage page = r.pageImage(0, dpi);
    EXPECT_TRUE(near(pixelAt(page, dpi, 12, 12), Qt::red));         // top-left corner of the box
    EXPECT_TRUE(near(pixelAt(page, dpi, 48, 48), Qt::red));         // a 40 x 40 square
    EXPECT_TRUE(near(pixelAt(page, dpi, 70, 30), Qt::white));       // the rest of the box stays empty
    EXPECT_TRUE(near(pixelAt(page, dpi, 125, 30), QColor(0xE6, 0xE6, 0xFA)));  // rectangle fill
    EXPECT_LT(qGray(pixelAt(page, dpi, 100, 30).rgb()), 64);       // rectangle outline
}

TEST_F(HarnessTest, ALongLineIsCutByItsBoxAndAWrappingTextWrapsInsideIt)
{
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
    EXPECT_FALSE(text.contains(QStringLiteral("fine"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FINE"))) << text.toStdString();
    EXPECT_GT(text.count(QStringLiteral("\n")), 3);
}

// ---- Endings ----------------------------------------------------------------

TEST_F(HarnessTest, PrintingIsOneJobNamedAfterTheReport)
{
    Report sheet = Report::load(QStringLiteral("scheda"));
    sheet.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA DI PROVA"));
    ASSERT_TRUE(sheet.print(nullptr));
    ASSERT_EQ(h.printer->jobs.size(), 1u);
    EXPECT_EQ(h.printer->jobs[0].name, QStringLiteral("Scheda informativa"));
    EXPECT_EQ(h.printer->jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_EQ(pdfPages(h.printer->jobs[0].pdfPath), 1);
    EXPECT_TRUE(pdfText(h.printer->jobs[0].pdfPath).contains(QStringLiteral("SCHEDA DI PROVA")));

    h.printer->failNext = true;
    EXPECT_FALSE(sheet.print(nullptr));
}

TEST_F(HarnessTest, ThePreviewShowsEveryPageThroughTheDialogHost)
{
    Report list = Report::load(QStringLiteral("elenco"));
    list.setText(QStringLiteral("txtRiepilogo"), QStringLiteral("riga\n").repeated(120));
    const int expected = static_cast<int>(list.pages().size());
    ASSERT_GT(expected, 1);
    int shown = -1;
    h.dialogs.expect(QStringLiteral("QPrintPreviewDialog"), [&shown](QDialog& dialog) {
        auto* widget = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        widget->updatePreview();
        shown = widget->pageCount();
    });
    list.preview(nullptr);
    EXPECT_EQ(shown, expected);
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
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("(?m)^Creator: +Corvesta 2.0$"))))
        << info.toStdString();
    const QString meta = run("pdfinfo", {QStringLiteral("-meta"), path});
    EXPECT_TRUE(meta.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Scheda "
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
    ASSERT_TRUE(QDir(h.folder()).mkdir(QStringLiteral("Cliente.pdf")));
    EXPECT_FALSE(sheet.exportPdf(h.file(QStringLiteral("Cliente.pdf"))));
    EXPECT_FALSE(sheet.exportPdf(h.file(QStringLiteral("nessuna/cartella/Cliente.pdf"))));
    EXPECT_FALSE(sheet.exportPdf(QString()));
    EXPECT_TRUE(QFileInfo(h.file(QStringLiteral("Cliente.pdf"))).isDir());
}

}  // namespace
