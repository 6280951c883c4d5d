// Every report template of the program, filled to the brim: no text is ever
// drawn over another object, read back from the PDF.
#include "platform/report/Renderer.h"
#include "platform/report/Report.h"
#include "storage/layouts/ContractNccLayout.h"
#include "storage/layouts/ContractNscLayout.h"
#include "storage/layouts/DocumentLayout.h"
#include "support/Harness.h"
#include "support/LongValues.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <map>

using platform::report::ObjectKind;
using platform::report::Page;
using platform::report::Report;
using platform::report::ReportObject;
using testing_support::describe;
using testing_support::HarnessTest;
using testing_support::kFontReach;
using testing_support::kTouch;

namespace {

// The records whose fields the templates show, by template; a text object
// named like a field's control gets that field's capacity.
const std::map<QString, storage::Layout>& recordOf()
{
    static const std::map<QString, storage::Layout> records = {
        {QStringLiteral("contratto_ncc"), storage::TSchedaContrattoNCC},
        {QStringLiteral("contratto_nsc"), storage::TSchedaContrattoNSC},
        {QStringLiteral("verifica_nsc"), storage::TSchedaContrattoNSC},
        {QStringLiteral("documento"), storage::TSchedaDocumento},
        {QStringLiteral("documento_trasporto"), storage::TSchedaDDT},
    };
    return records;
}

// Any other text gets the longest text a field can hold; a flowing text that
// many lines of it.
constexpr int kLongValue = storage::kMaxFieldCapacity;
constexpr int kFlowingLines = 150;

bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > kTouch && common.height() > kTouch;
}

bool within(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-kTouch, -kTouch, kTouch, kTouch).contains(inner);
}

// What an object draws. A rectangle draws its outline, a line its stroke, a
// picture its box, a text its words; the fill of a rectangle or of a text
// lies behind what it holds.
struct Area {
    QRectF rect;
    bool behind = false;  // a background: only what does not lie inside its object covers it
};

std::vector<Area> drawnAreas(const ReportObject& o, const std::vector<QRectF>& words)
{
    std::vector<Area> areas;
    const QRectF b = o.box;
    const double half = o.penWidth / 2;
    switch (o.kind) {
    case ObjectKind::Text:
        for (const QRectF& w : words)
            areas.push_back({w});
        break;
    case ObjectKind::Picture: areas.push_back({b}); break;
    case ObjectKind::Line:
        if (o.penWidth > 0)
            areas.push_back({b.normalized().adjusted(-half, -half, half, half)});
        break;
    case ObjectKind::Rectangle:
        if (o.penWidth > 0) {
            areas.push_back({QRectF(b.left() - half, b.top() - half, b.width() + o.penWidth, o.penWidth)});
            areas.push_back({QRectF(b.left() - half, b.bottom() - half, b.width() + o.penWidth, o.penWidth)});
            areas.push_back({QRectF(b.left() - half, b.top() - half, o.penWidth, b.height() + o.penWidth)});
            areas.push_back({QRectF(b.right() - half, b.top() - half, o.penWidth, b.height() + o.penWidth)});
        }
        break;
    }
    if (o.background.isValid() && o.kind != ObjectKind::Line)
        areas.push_back({b, true});
    return areas;
}

// Whether something drawn by `a` (inside its box `aBox`) lies in what `b` draws.
bool covers(const QRectF& drawn, const QRectF& aBox, const std::vector<Area>& b, const QRectF& bBox)
{
    for (const Area& area : b)
        if (overlap(drawn, area.rect) && !(area.behind && within(aBox, bBox)))
            return true;
    return false;
}

bool holdsContent(const ReportObject& o) { return o.kind == ObjectKind::Text || o.kind == ObjectKind::Picture; }

std::vector<QString> templateNames()
{
    std::vector<QString> names;
    for (const QString& file : QDir(QStringLiteral(":/reports")).entryList({QStringLiteral("*.json")}, QDir::Files))
        names.push_back(file.chopped(5));
    return names;
}

// The objects of a template as designed, those on the page and those of each band.
std::vector<std::vector<ReportObject>> designGroups(const Report& r)
{
    std::vector<std::vector<ReportObject>> groups{r.layout().objects};
    for (const auto& band : r.layout().bands)
        groups.push_back(band.objects);
    return groups;
}

// Fills every text object: a field's capacity, else a long value; a flowing
// text with many lines. Pictures the program sets get a picture.
void fillToTheBrim(Report& r, const QString& name)
{
    const auto record = recordOf().find(name);
    for (const auto& group : designGroups(r)) {
        for (const ReportObject& o : group) {
            if (o.kind == ObjectKind::Picture && o.picture.isNull()) {
                QImage logo(400, 100, QImage::Format_RGB32);
                logo.fill(Qt::darkBlue);
                r.setPicture(o.name, logo);
            }
            if (o.kind != ObjectKind::Text)
                continue;
            int capacity = kLongValue;
            if (record != recordOf().end()) {
                const int field = record->second.indexOfControl(o.name);
                if (field >= 0)
                    capacity = record->second.field(field).capacity;
            }
            QString value = testing_support::longestValue(capacity, o.name);
            if (o.flows) {
                QStringList lines;
                for (int i = 0; i < kFlowingLines; ++i)
                    lines << testing_support::longestValue(kLongValue, QStringLiteral("R%1").arg(i));
                value = lines.join(u'\n');
            }
            r.setText(o.name, value);
        }
    }
}

struct Drawn {
    std::size_t page;
    std::size_t object;
};

// Each text object of the laid-out pages drawn alone on a sheet of paper of
// its own, so that every word read back is known to be its object's. The
// sheets lie side by side on one large PDF page: a PDF page each would take
// long to write.
class Sheets {
public:
    Sheets(const Report& r, const std::vector<Page>& pages, const QString& path)
        : paper_(r.layout().pageSize.size(QPageSize::Millimeter)),
          margin_(r.layout().margins.left(), r.layout().margins.top())
    {
        if (r.orientation() == QPageLayout::Landscape)
            paper_.transpose();
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (std::size_t i = 0; i < pages[p].objects.size(); ++i)
                if (pages[p].objects[i].kind == ObjectKind::Text && !pages[p].objects[i].text.isEmpty())
                    drawn_.push_back({p, i});
        columns_ = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(drawn_.size())))));
        const int rows = (static_cast<int>(drawn_.size()) + columns_ - 1) / columns_;

        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageSize(
            QPageSize(QSizeF(paper_.width() * columns_, paper_.height() * std::max(1, rows)), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
        QPainter painter(&writer);
        platform::report::DeviceGeometry g;
        g.dpiX = writer.logicalDpiX();
        g.dpiY = writer.logicalDpiY();
        for (std::size_t k = 0; k < drawn_.size(); ++k) {
            const QPointF corner = sheetCorner(k) + margin_;
            g.origin = QPointF(corner.x() * g.dpiX / 25.4, corner.y() * g.dpiY / 25.4);
            platform::report::paintPage(painter, Page{{pages[drawn_[k].page].objects[drawn_[k].object]}}, g);
        }
    }

    // The object a word was drawn by, and the word's box on its report page
    // (mm from the printable area's corner).
    std::pair<Drawn, QRectF> place(const QRectF& word) const
    {
        const int column = static_cast<int>(std::floor(word.center().x() / paper_.width()));
        const int row = static_cast<int>(std::floor(word.center().y() / paper_.height()));
        const std::size_t k = static_cast<std::size_t>(row * columns_ + column);
        EXPECT_LT(k, drawn_.size());
        return {drawn_.at(k), word.translated(-sheetCorner(k) - margin_)};
    }

private:
    QPointF sheetCorner(std::size_t k) const
    {
        const int index = static_cast<int>(k);
        return {paper_.width() * (index % columns_), paper_.height() * (index / columns_)};
    }

    QSizeF paper_;
    QPointF margin_;
    std::vector<Drawn> drawn_;
    int columns_ = 1;
};

// The rule for every template, checked twice. As designed, no object lies
// over another: a text or picture never shares its box with another text or
// picture, nor crosses a line or a frame's outline; a frame or a coloured bar
// may lie behind a text wholly inside it (a box around its caption, a bar
// behind its own title). Filled to the brim, a text that its box does not cut
// keeps its words inside the box, and no word of a text (as the PDF gives it
// back, cut to its box) lies in what another object draws: another text's
// words, a line, an outline, a picture, or a fill that does not hold the text.
TEST_F(HarnessTest, NoTextOfAnyTemplateIsDrawnOverAnotherObject)
{
    const std::vector<QString> names = templateNames();
    ASSERT_FALSE(names.empty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Report r = Report::load(name);
        ASSERT_TRUE(r.isValid());

        for (const auto& group : designGroups(r)) {
            for (const ReportObject& a : group) {
                if (!holdsContent(a))
                    continue;
                for (const ReportObject& b : group) {
                    if (&a == &b)
                        continue;
                    const auto areas = drawnAreas(b, {b.box});
                    EXPECT_FALSE(covers(a.box, a.box, areas, b.box)) << describe(a) << " lies over " << describe(b);
                }
            }
        }

        fillToTheBrim(r, name);
        const std::vector<Page> pages = r.pages();
        const QString path = h.file(name + QStringLiteral(".pdf"));
        const Sheets sheets(r, pages, path);

        // The words of each text object, in the page's millimetres. A text that is
        // not cut by its box keeps inside it; what is drawn is what lies in the box.
        std::map<std::pair<std::size_t, std::size_t>, std::vector<QRectF>> words;
        for (const auto& word : testing_support::pdfWords(path)) {
            const auto [d, box] = sheets.place(word.box);
            const ReportObject& o = pages[d.page].objects[d.object];
            if (!o.clip) {
                EXPECT_TRUE(within(box, o.box.adjusted(0, -kFontReach, 0, kFontReach)))
                    << describe(o) << " draws \"" << word.text.toStdString() << "\" outside its box at " << box.left()
                    << "," << box.top() << "," << box.width() << "," << box.height();
            }
            const QRectF cut = box.intersected(o.box);
            if (!cut.isEmpty())
                words[{d.page, d.object}].push_back(cut);
        }
        ASSERT_FALSE(words.empty());

        for (const auto& [key, own] : words) {
            const auto& objects = pages[key.first].objects;
            const ReportObject& a = objects[key.second];
            for (std::size_t j = 0; j < objects.size(); ++j) {
                if (j == key.second)
                    continue;
                const ReportObject& b = objects[j];
                const auto found = words.find({key.first, j});
                const auto areas = drawnAreas(b, found == words.end() ? std::vector<QRectF>{} : found->second);
                for (const QRectF& w : own) {
                    if (covers(w, a.box, areas, b.box)) {
                        ADD_FAILURE() << "page " << key.first + 1 << ": " << describe(a) << " draws at [" << w.left()
                                      << ", " << w.top() << ", " << w.width() << ", " << w.height() << "] over "
                                      << describe(b);
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace
