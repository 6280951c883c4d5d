#pragma once
// The report model: a template read from its data file, with every position in
// millimetres from the top-left corner of the printable area (inside the page
// margins), and the pages a filled report lays out into.
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

namespace platform::report {

enum class ObjectKind { Text, Picture, Line, Rectangle };

// How a picture fills its box.
enum class PictureFit {
    Stretch,      // the whole box, proportions lost
    KeepTopLeft,  // as large as fits with its proportions, at the box's top-left corner
    KeepCentred,  // as large as fits with its proportions, centred in the box
};

struct FontDesign {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One named object of a template. Geometry in millimetres; a line runs from
// the box's top-left corner to its bottom-right corner (height 0: horizontal,
// width 0: vertical).
struct ReportObject {
    QString name;
    ObjectKind kind = ObjectKind::Text;
    QRectF box;

    // Text objects.
    QString text;
    bool filled = false;  // the text was set by the program ("[DATE]" stays literal)
    FontDesign font;
    QColor foreground = Qt::black;
    QColor background;  // invalid: transparent
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignTop;
    bool wordWrap = true;
    bool clip = true;       // nothing is drawn outside the box
    bool tags = false;      // "<b>" and "</b>" switch bold
    bool flows = false;     // a band text that continues on the next pages, line by line
    double lineHeight = 0;  // fixed distance between lines (mm); 0: the font's own
    double padding = 0;     // blank margin inside the box, left and right (mm)
    // Fitting a text that does not fit its box (objects on the page): it wraps
    // inside the box, its font steps down to `minPointSize` (0: it never
    // does), and a box that may `grow` takes the height its text needs,
    // pushing down what it would run into and what lies below. See layoutPages.
    double minPointSize = 0;
    bool grow = false;
    // A growing box with room to spare (a notes box) that takes up pushes
    // from above with its spare height, keeping its bottom edge, as a band
    // across the page: what lies below moves only by what it cannot take.
    bool elastic = false;
    // A text that keeps to one line (an amount, a date, a code): its font
    // steps down, half a point at a time and with no floor, until the whole
    // line fits the box's width. It never wraps, grows, pushes or is cut.
    bool oneLine = false;

    // Pictures.
    QImage picture;
    PictureFit fit = PictureFit::Stretch;

    // Lines and rectangles (rectangles use `background` as their fill).
    QColor penColor = Qt::black;
    double penWidth = 0.2;  // mm; 0 draws no outline
};

// A band of a list report. Objects are placed from the band's top edge.
enum class BandKind {
    Title,   // at the top of every page
    Data,    // below the title; its flowing text continues over as many pages as it needs
    Footer,  // at the bottom of every page
};

struct Band {
    BandKind kind = BandKind::Data;
    double height = 0;  // mm
    std::vector<ReportObject> objects;
};

struct Template {
    QString reportName;  // the document's title and the print job's name
    QString pdfTitle;    // the title and subject written into PDFs; empty: the report's name
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};  // mm
    std::vector<ReportObject> objects;  // straight on the page, printed on every page
    std::vector<Band> bands;

    // The printable area in millimetres, for the orientation in force.
    QSizeF printableSize() const;
};

// One laid-out page: every object with its final place and text.
struct Page {
    std::vector<ReportObject> objects;
};

// A piece of text drawn in one weight.
struct TextRun {
    QString text;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a text at the literal tags "<b>" and "</b>", which switch bold on and
// off; every other character, any other tag included, stays text. With
// `interpret` false the whole text is one plain run. Empty runs are dropped and
// neighbouring runs of one weight are merged.
std::vector<TextRun> parseTags(const QString& text, bool interpret);

// Lays a filled template out into pages. "[DATE]" in a template's own text
// becomes `date` (never in a text the program filled in).
// A template without bands gives one page; with bands, the flowing text of the
// data band is split by lines (wrapped first, when it wraps) over as many
// pages as it needs, each with the title and footer bands.
//
// A page object that shrinks or grows is fitted so that its whole text shows:
// the text wraps in the box's width, and its font keeps the largest size, in
// steps of half a point down to the object's floor, at which the text fits the
// box (a growing box may also take the free space below it, down to the next
// object). When the floor is not enough, a growing box takes the height its
// text needs and moves down every object across its width that it would run
// into, by what the free space could not hold; everything that begins at or
// below the first of them (usually the box's bottom edge) moves down with it,
// so rows stay in line; frames and lines that reach below it stretch; an
// elastic box below takes the push up with its spare height. Should
// the page then run past its printable area, the floors are lowered together,
// half a point at a time, down to 4 points. A text that keeps to one line
// takes the largest size, in steps of half a point, at which its whole line
// fits the box's width on every device; at the top of its box it keeps the
// baseline its own size gives. A fitted text is never clipped.
std::vector<Page> layoutPages(const Template& tpl, const QString& date);

}  // namespace platform::report
