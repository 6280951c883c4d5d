#include "platform/report/ReportModel.h"

#include "platform/report/TextLayout.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform::report {

QSizeF Template::printableSize() const
{
    QSizeF size = pageSize.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        size.transpose();
    return {std::max(0.0, size.width() - margins.left() - margins.right()),
            std::max(0.0, size.height() - margins.top() - margins.bottom())};
}

std::vector<TextRun> parseTags(const QString& text, bool interpret)
{
    std::vector<TextRun> runs;
    auto add = [&runs](QString piece, bool bold) {
        if (piece.isEmpty())
            return;
        if (!runs.empty() && runs.back().bold == bold)
            runs.back().text += piece;
        else
            runs.push_back({std::move(piece), bold});
    };
    if (!interpret) {
        add(text, false);
        return runs;
    }
    static const QString open = QStringLiteral("<b>");
    static const QString close = QStringLiteral("</b>");
    bool bold = false;
    qsizetype from = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'<') {
            const QStringView rest = QStringView(text).mid(i);
            const QString* tag = rest.startsWith(open) ? &open : rest.startsWith(close) ? &close : nullptr;
            if (tag) {
                add(text.mid(from, i - from), bold);
                bold = (tag == &open);
                i += tag->size();
                from = i;
                continue;
            }
        }
        ++i;
    }
    add(text.mid(from), bold);
    return runs;
}

namespace {

QString expand(const ReportObject& o, const QString& date)
{
    QString text = o.text;
    if (!o.filled)
        text.replace(QStringLiteral("[DATE]"), date);
    return text;
}

QStringList splitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    return normal.split(u'\n');
}

constexpr double kEpsilon = 1e-6;
constexpr double kSizeStep = 0.5;
constexpr double kLowestSize = 4.0;
// A pixel of a 300 dpi printer, in points.
constexpr double kSmallestDrawn = 72.0 / 300;
// Lines are broken a little short of their box, so that no device's rounding
// of the glyph widths carries a line past the box's edge.
constexpr double kWrapSafety = 0.98;

double wrapWidth(const ReportObject& o) { return std::max(0.1, o.box.width() - 2 * o.padding) * kWrapSafety; }

bool fits(const ReportObject& o) { return o.kind == ObjectKind::Text && (o.minPointSize > 0 || o.grow); }

// The size at which a text that keeps to one line fits its box on every
// device: the largest from its own down in half points, and below the last
// step one that fits (a device draws no font smaller than one of its pixels).
double lineSize(const ReportObject& o)
{
    const double room = wrapWidth(o);
    const double perPoint = lineWidth(o) / o.font.pointSize;
    const auto fitsAt = [&](double size) { return perPoint * size * deviceRounding(size) <= room; };
    for (double size = o.font.pointSize; size >= kSizeStep - kEpsilon; size -= kSizeStep)
        if (fitsAt(size))
            return size;
    double size = room / perPoint;
    while (!fitsAt(size) && size * 0.9 >= kSmallestDrawn)
        size *= 0.9;
    return size;
}

// Fits a text that keeps to one line: its font steps down until the whole line
// fits, and a line at the top of its box keeps the baseline its own size gives,
// in line with its neighbours. It is never clipped.
void fitLine(ReportObject& o)
{
    if (!o.oneLine || o.text.isEmpty())
        return;
    o.clip = false;
    const double size = lineSize(o);
    if (size >= o.font.pointSize)
        return;
    FontDesign fitted = o.font;
    fitted.pointSize = size;
    if (!(o.vertical & (Qt::AlignVCenter | Qt::AlignBottom)))
        o.box.setTop(o.box.top() + ascent(o.font) - ascent(fitted));
    o.font = fitted;
}

// Places a band's objects with the band's top edge at `top`.
void placeBand(Page& page, const Band& band, double top, const QString& date)
{
    for (const ReportObject& o : band.objects) {
        if (o.flows)
            continue;
        ReportObject placed = o;
        placed.box.translate(0, top);
        placed.text = expand(o, date);
        fitLine(placed);
        page.objects.push_back(std::move(placed));
    }
}

bool isFrame(const ReportObject& o) { return o.kind == ObjectKind::Rectangle || o.kind == ObjectKind::Line; }

// Whether `o` shares part of the width of `box` (not merely an edge).
bool across(const QRectF& o, const QRectF& box)
{
    return o.left() < box.right() - kEpsilon && o.right() > box.left() + kEpsilon;
}

// The height from which a growing box pushes what lies below: its bottom edge,
// or the top of an object across its width that begins within its height (the
// box already runs into it). A frame or line that begins at or above the box
// and reaches its bottom stretches with it instead.
double pushFrom(const std::vector<ReportObject>& objects, std::size_t index)
{
    const QRectF box = objects[index].box;
    double from = box.bottom();
    for (std::size_t j = 0; j < objects.size(); ++j) {
        const QRectF o = objects[j].box;
        if (j != index && across(o, box) && o.top() > box.top() + kEpsilon && o.top() < from &&
            !(isFrame(objects[j]) && o.bottom() >= box.bottom() - kEpsilon))
            from = o.top();
    }
    return from;
}

// The free height below a growing box before the next thing: the top of any
// object that begins at or below `from`, or the bottom edge of a frame or line
// around it, or the end of the page; a frame's or line's stroke, half its pen
// on either side of the edge, is not free. Negative when the box already runs
// into an object.
double freeBelow(const std::vector<ReportObject>& objects, std::size_t index, double from, double pageHeight)
{
    const QRectF box = objects[index].box;
    double gap = pageHeight - box.bottom();
    for (std::size_t j = 0; j < objects.size(); ++j) {
        if (j == index)
            continue;
        const ReportObject& o = objects[j];
        const double stroke = isFrame(o) ? o.penWidth / 2 : 0;
        if (o.box.top() >= from - kEpsilon) {
            gap = std::min(gap, o.box.top() - stroke - box.bottom());
        } else if (isFrame(o) && o.box.bottom() >= box.bottom() - kEpsilon && o.box.left() <= box.right() &&
                   o.box.right() >= box.left()) {
            gap = std::min(gap, o.box.bottom() - stroke - box.bottom());
        }
    }
    return gap;
}

struct Fitted {
    std::size_t index;
    double needed = 0;  // the height its text takes
    double size = 0;
    QStringList lines;
    double from = 0;   // the height from which it pushes
    double gap = 0;    // the free height below it (negative: it runs into an object)
    double reach = 0;  // how far it moves what lies at or below `from`
};

// Fits one object: the largest size from its own down to `floor` at which its
// text fits `room`, else the floor.
Fitted fitObject(const ReportObject& o, std::size_t index, double room, double floor)
{
    if (o.text.isEmpty())
        return {index, 0, o.font.pointSize, {}};
    ReportObject probe = o;
    double size = o.font.pointSize;
    for (;;) {
        probe.font.pointSize = size;
        WrappedText wrapped = wrapText(probe, wrapWidth(o));
        if (wrapped.height <= room + kEpsilon || size - kSizeStep < floor - kEpsilon)
            return {index, wrapped.height, size, std::move(wrapped.lines)};
        size -= kSizeStep;
    }
}

// Fits the objects that shrink or grow, with their floors lowered by `lower`
// points, and moves what lies below the grown ones. The page's lowest edge.
double fitPage(std::vector<ReportObject>& objects, const std::vector<ReportObject>& design, double pageHeight,
               double lower)
{
    std::vector<Fitted> fitted;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const ReportObject& o = design[i];
        if (!fits(o))
            continue;
        const double from = o.grow ? pushFrom(design, i) : o.box.bottom();
        const double gap = o.grow ? freeBelow(design, i, from, pageHeight) : 0;
        const double own = o.minPointSize > 0 ? o.minPointSize : o.font.pointSize;
        const double floor = std::max(std::min(kLowestSize, own), own - lower);
        Fitted f = fitObject(o, i, o.box.height() + std::max(0.0, gap), floor);
        f.from = from;
        f.gap = gap;
        fitted.push_back(std::move(f));
    }
    // How far the height y of the design moves down: each box that pushes
    // from y or above moves it by its reach, unless an elastic box lies
    // between them and takes the push up.
    std::sort(fitted.begin(), fitted.end(), [](const Fitted& a, const Fitted& b) { return a.from < b.from; });
    auto box = [&](std::size_t k) { return design[fitted[k].index].box; };
    auto shift = [&](double y, std::size_t upTo) {
        double s = 0;
        for (std::size_t k = 0; k < upTo; ++k) {
            if (fitted[k].from > y + kEpsilon)
                continue;
            bool shielded = false;
            for (std::size_t e = 0; e < upTo && !shielded; ++e)
                shielded = e != k && design[fitted[e].index].elastic && fitted[e].from <= y + kEpsilon &&
                           fitted[k].from <= box(e).top() + kEpsilon;
            if (!shielded)
                s = std::max(s, fitted[k].reach);
        }
        return s;
    };
    std::vector<double> topShift(fitted.size(), 0);
    for (std::size_t k = 0; k < fitted.size(); ++k) {
        const ReportObject& o = design[fitted[k].index];
        topShift[k] = shift(o.box.top(), k);
        const double height = o.grow ? std::max(o.box.height(), fitted[k].needed) : o.box.height();
        const double growth = height - o.box.height();
        // An elastic box keeps its bottom edge while its spare height lasts.
        // A box that grows moves what it would run into to below its new
        // bottom edge; one that does not grow pushes nothing of its own.
        const double gap = fitted[k].gap;
        fitted[k].reach = o.elastic
                              ? std::max(0.0, topShift[k] + fitted[k].needed - o.box.height() - std::max(0.0, gap))
                              : topShift[k] + (growth > kEpsilon ? std::max(0.0, growth - gap) : 0.0);
    }
    auto moved = [&](double y) { return y + shift(y, fitted.size()); };

    objects = design;
    for (ReportObject& o : objects) {
        const QRectF r = o.box;
        if (o.kind == ObjectKind::Rectangle || o.kind == ObjectKind::Line)
            o.box = QRectF(QPointF(r.left(), moved(r.top())), QPointF(r.right(), moved(r.bottom())));
        else
            o.box.moveTop(moved(r.top()));
    }
    for (std::size_t k = 0; k < fitted.size(); ++k) {
        const Fitted& f = fitted[k];
        ReportObject& o = objects[f.index];
        const double h0 = design[f.index].box.height();
        double height = o.grow ? std::max(h0, f.needed) : h0;
        if (o.elastic)
            height = std::max(f.needed, h0 - topShift[k]);
        o.box.setHeight(height);
        if (f.lines.isEmpty())
            continue;
        o.font.pointSize = f.size;
        o.text = f.lines.join(u'\n');
        o.wordWrap = false;
        o.clip = false;
        // Its lines keep the height they were measured at on every device:
        // one that rounds a font's height up would carry the last lines past
        // the box, into what lies below it.
        if (o.lineHeight <= 0)
            o.lineHeight = f.needed / static_cast<double>(f.lines.size());
    }
    double lowest = 0;
    for (const ReportObject& o : objects)
        lowest = std::max(lowest, o.box.bottom());
    return lowest;
}

// Fits the page's objects that shrink or grow (see layoutPages).
void fitObjects(std::vector<ReportObject>& objects, double pageHeight)
{
    if (std::none_of(objects.begin(), objects.end(), fits))
        return;
    const std::vector<ReportObject> design = objects;
    double designLowest = 0;
    for (const ReportObject& o : design)
        designLowest = std::max(designLowest, o.box.bottom());
    const double limit = std::max(pageHeight, designLowest);
    for (double lower = 0;; lower += kSizeStep) {
        const double lowest = fitPage(objects, design, pageHeight, lower);
        bool floorsLeft = false;
        for (const ReportObject& o : design)
            if (fits(o) && (o.minPointSize > 0 ? o.minPointSize : o.font.pointSize) - lower > kLowestSize + kEpsilon)
                floorsLeft = true;
        if (lowest <= limit + kEpsilon || !floorsLeft)
            return;
    }
}

// The distance between two lines of a flowing text, in millimetres.
double flowLineHeight(const ReportObject& o)
{
    if (o.lineHeight > 0)
        return o.lineHeight;
    return o.font.pointSize * 25.4 / 72.0 * 1.2;
}

}  // namespace

std::vector<Page> layoutPages(const Template& tpl, const QString& date)
{
    Page base;
    for (const ReportObject& o : tpl.objects) {
        ReportObject placed = o;
        placed.text = expand(o, date);
        fitLine(placed);
        base.objects.push_back(std::move(placed));
    }
    const double pageHeight = tpl.printableSize().height();
    fitObjects(base.objects, pageHeight);
    if (tpl.bands.empty())
        return {base};

    double titleHeight = 0;
    double footerHeight = 0;
    for (const Band& band : tpl.bands) {
        if (band.kind == BandKind::Title)
            titleHeight += band.height;
        else if (band.kind == BandKind::Footer)
            footerHeight += band.height;
    }

    // Every page starts with the page objects and the title and footer bands.
    auto newPage = [&]() {
        Page page = base;
        double top = 0;
        double bottom = pageHeight - footerHeight;
        for (const Band& band : tpl.bands) {
            if (band.kind == BandKind::Title) {
                placeBand(page, band, top, date);
                top += band.height;
            } else if (band.kind == BandKind::Footer) {
                placeBand(page, band, bottom, date);
                bottom += band.height;
            }
        }
        return page;
    };

    std::vector<Page> pages{newPage()};
    for (const Band& band : tpl.bands) {
        if (band.kind != BandKind::Data)
            continue;
        placeBand(pages.front(), band, titleHeight, date);
        for (const ReportObject& o : band.objects) {
            if (!o.flows)
                continue;
            ReportObject expanded = o;
            expanded.text = expand(o, date);
            const QStringList lines = o.wordWrap && !expanded.text.isEmpty() ? wrapText(expanded, wrapWidth(o)).lines
                                                                             : splitLines(expanded.text);
            const double lineHeight = flowLineHeight(o);
            const double room = pageHeight - titleHeight - footerHeight - o.box.top();
            const qsizetype perPage =
                std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(room / lineHeight + 1e-9)));
            for (qsizetype first = 0; first < lines.size(); first += perPage) {
                if (first > 0)
                    pages.push_back(newPage());
                const qsizetype count = std::min(perPage, lines.size() - first);
                ReportObject chunk = o;
                chunk.text = lines.mid(first, count).join(u'\n');
                chunk.wordWrap = false;
                chunk.lineHeight = lineHeight;
                chunk.box = QRectF(o.box.left(), titleHeight + o.box.top(), o.box.width(),
                                   static_cast<double>(count) * lineHeight);
                pages.back().objects.push_back(std::move(chunk));
            }
        }
    }
    return pages;
}

}  // namespace platform::report
