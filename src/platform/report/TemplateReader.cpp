/*
 * Turns a template's JSON text into a Template and rejects anything it does not expect, with a
 * message naming the place. readTemplate parses the bytes, then a fresh Reader walks the root:
 * report name, PDF title, units, page, styles, loose objects, then bands. Each object is merged
 * with its named style, checked against a fixed list of keys, scaled to millimetres by the unit
 * factor, and may be expanded into numbered copies. Every check throws through fail(), and
 * readTemplate alone catches it. The Reader keeps the unit factor, the styles and the names used
 * so far across the walk, so units and styles must be read before any object.
 */
#include "platform/report/TemplateReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <stdexcept>

namespace platform::report {

namespace {

// The only exception readTemplate catches; any other exception thrown while reading passes out of
// it.
struct FormatError : std::runtime_error {
    explicit FormatError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Every check in this file reports through here; [[noreturn]] lets choice() end on it without a
// return.
[[noreturn]] void fail(const QString& text) { throw FormatError(text); }

// Only unknown keys fail, naming the first one met; absent keys are not checked here, so each
// caller decides what is required. For example, a band with "heigth" fails with band: unknown key
// "heigth".
void allowOnly(const QJsonObject& o, const QStringList& keys, const QString& where)
{
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!keys.contains(it.key()))
            fail(QStringLiteral("%1: unknown key \"%2\"").arg(where, it.key()));
}

// A missing key gives an undefined QJsonValue, which is not a double, so required numbers such as
// a repeat's count fail here as well.
double number(const QJsonValue& v, const QString& what)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        fail(what + QStringLiteral(" must be a number"));
    return v.toDouble();
}

// No coercion: 0, 1 or "true" all fail.
bool boolean(const QJsonValue& v, const QString& what)
{
    if (!v.isBool())
        fail(what + QStringLiteral(" must be true or false"));
    return v.toBool();
}

// A missing key fails here, which is what makes "report", "name" and every "kind" required.
QString string(const QJsonValue& v, const QString& what)
{
    if (!v.isString())
        fail(what + QStringLiteral(" must be a text"));
    return v.toString();
}

// The message quotes the raw text, so a name QColor does not know is reported as written.
QColor colour(const QJsonValue& v, const QString& what)
{
    const QColor c = QColor::fromString(string(v, what));
    if (!c.isValid())
        fail(what + QStringLiteral(": unknown colour \"%1\"").arg(v.toString()));
    return c;
}

// The list must have exactly `count` items, each then checked by number() under the same label;
// for example, a box of [0, 0, 10] fails because it needs 4.
std::vector<double> numbers(const QJsonValue& v, qsizetype count, const QString& what)
{
    if (!v.isArray() || v.toArray().size() != count)
        fail(what + QStringLiteral(" must be a list of %1 numbers").arg(count));
    std::vector<double> out;
    for (const QJsonValue& item : v.toArray())
        out.push_back(number(item, what));
    return out;
}

// Names match exactly and case-sensitively, the first match wins; "a4" as a page size fails
// because only "A4" is listed.
template <class T>
T choice(const QJsonValue& v, const QString& what, std::initializer_list<std::pair<const char*, T>> options)
{
    const QString s = string(v, what);
    for (const auto& [name, value] : options)
        if (s == QLatin1StringView(name))
            return value;
    fail(what + QStringLiteral(": unknown value \"%1\"").arg(s));
}

// One instance reads one template; its three fields carry state between the methods below.
class Reader {
public:
    // The order of steps matters: unit_ and styles_ must be set before objects and bands are read,
    // since those scale by the unit and merge styles.
    Template read(const QJsonObject& root)
    {
        allowOnly(root,
                  {QStringLiteral("report"), QStringLiteral("pdfTitle"), QStringLiteral("page"),
                   QStringLiteral("units"), QStringLiteral("styles"), QStringLiteral("objects"),
                   QStringLiteral("bands")},
                  QStringLiteral("template"));
        Template tpl;
        tpl.reportName = string(root.value(QStringLiteral("report")), QStringLiteral("report"));
        if (root.contains(QStringLiteral("pdfTitle")))
            tpl.pdfTitle = string(root.value(QStringLiteral("pdfTitle")), QStringLiteral("pdfTitle"));
        // The factor from template units to millimetres: "mm" is 1.0, "px96" is 25.4 / 96 ≈
        // 0.2646, so 96 px96 make 25.4 mm. Page size and margins are not scaled by it.
        if (root.contains(QStringLiteral("units")))
            unit_ = choice<double>(root.value(QStringLiteral("units")), QStringLiteral("units"),
                                   {{"mm", 1.0}, {"px96", 25.4 / 96.0}});
        if (root.contains(QStringLiteral("page")))
            readPage(root.value(QStringLiteral("page")), tpl);
        // Styles are kept raw; a style is only validated when an object names it, through that
        // object's checks, so a style no object names is never checked.
        if (root.contains(QStringLiteral("styles"))) {
            if (!root.value(QStringLiteral("styles")).isObject())
                fail(QStringLiteral("styles must be an object"));
            styles_ = root.value(QStringLiteral("styles")).toObject();
        }
        // Objects straight on the page are read as outside a data band, so none of them may flow.
        if (root.contains(QStringLiteral("objects")))
            tpl.objects = readObjects(root.value(QStringLiteral("objects")), false);
        // Bands keep their file order; names_ spans the page's objects and every band, so a name
        // may appear only once in the whole template.
        if (root.contains(QStringLiteral("bands"))) {
            if (!root.value(QStringLiteral("bands")).isArray())
                fail(QStringLiteral("bands must be a list"));
            for (const QJsonValue& b : root.value(QStringLiteral("bands")).toArray())
                tpl.bands.push_back(readBand(b));
        }
        return tpl;
    }

private:
    // Page measures are always millimetres, whatever "units" says. Absent keys leave the
    // Template's own values.
    void readPage(const QJsonValue& v, Template& tpl)
    {
        if (!v.isObject())
            fail(QStringLiteral("page must be an object"));
        const QJsonObject page = v.toObject();
        allowOnly(page, {QStringLiteral("size"), QStringLiteral("orientation"), QStringLiteral("margins")},
                  QStringLiteral("page"));
        if (page.contains(QStringLiteral("size"))) {
            const QJsonValue size = page.value(QStringLiteral("size"));
            if (size.isArray()) {
                const auto wh = numbers(size, 2, QStringLiteral("page size"));
                // A zero width or height fails as well as a negative one.
                if (wh[0] <= 0 || wh[1] <= 0)
                    fail(QStringLiteral("page size must be positive"));
                tpl.pageSize = QPageSize(QSizeF(wh[0], wh[1]), QPageSize::Millimeter);
            } else {
                tpl.pageSize = QPageSize(choice<QPageSize::PageSizeId>(size, QStringLiteral("page size"),
                                                                       {{"A3", QPageSize::A3},
                                                                        {"A4", QPageSize::A4},
                                                                        {"A5", QPageSize::A5},
                                                                        {"Letter", QPageSize::Letter},
                                                                        {"Legal", QPageSize::Legal}}));
            }
        }
        if (page.contains(QStringLiteral("orientation")))
            tpl.orientation = choice<QPageLayout::Orientation>(
                page.value(QStringLiteral("orientation")), QStringLiteral("orientation"),
                {{"portrait", QPageLayout::Portrait}, {"landscape", QPageLayout::Landscape}});
        if (page.contains(QStringLiteral("margins"))) {
            const QJsonValue m = page.value(QStringLiteral("margins"));
            // A list gives left, top, right and bottom in that order, the order QMarginsF takes;
            // one number sets all four sides.
            if (m.isArray()) {
                const auto lrtb = numbers(m, 4, QStringLiteral("margins"));
                tpl.margins = QMarginsF(lrtb[0], lrtb[1], lrtb[2], lrtb[3]);
            } else {
                const double all = number(m, QStringLiteral("margins"));
                tpl.margins = QMarginsF(all, all, all, all);
            }
        }
    }

    // "kind" is required; "height" is scaled by the template unit. Only the objects of a data band
    // may flow.
    Band readBand(const QJsonValue& v)
    {
        if (!v.isObject())
            fail(QStringLiteral("a band must be an object"));
        const QJsonObject o = v.toObject();
        allowOnly(o, {QStringLiteral("kind"), QStringLiteral("height"), QStringLiteral("objects")},
                  QStringLiteral("band"));
        Band band;
        band.kind =
            choice<BandKind>(o.value(QStringLiteral("kind")), QStringLiteral("band kind"),
                             {{"title", BandKind::Title}, {"data", BandKind::Data}, {"footer", BandKind::Footer}});
        if (o.contains(QStringLiteral("height")))
            band.height = number(o.value(QStringLiteral("height")), QStringLiteral("band height")) * unit_;
        if (o.contains(QStringLiteral("objects")))
            band.objects = readObjects(o.value(QStringLiteral("objects")), band.kind == BandKind::Data);
        return band;
    }

    // One JSON item may give several objects through "repeat", and each resulting name is checked
    // against every name read so far. For example, "row#" with count 3 gives row01, row02 and
    // row03, and a later object named "row02" fails.
    std::vector<ReportObject> readObjects(const QJsonValue& v, bool inDataBand)
    {
        if (!v.isArray())
            fail(QStringLiteral("objects must be a list"));
        std::vector<ReportObject> out;
        for (const QJsonValue& item : v.toArray()) {
            if (!item.isObject())
                fail(QStringLiteral("an object must be an object"));
            for (ReportObject& o : readObject(item.toObject())) {
                // Catches flowing texts on the page itself and in title and footer bands.
                if (o.flows && !inDataBand)
                    fail(o.name + QStringLiteral(": only a data band text can flow"));
                if (names_.contains(o.name))
                    fail(QStringLiteral("two objects are named \"%1\"").arg(o.name));
                names_.insert(o.name);
                out.push_back(std::move(o));
            }
        }
        return out;
    }

    // The object's own keys over those of its style; fonts merge key by key.
    QJsonObject withStyle(const QJsonObject& own)
    {
        if (!own.contains(QStringLiteral("style")))
            return own;
        const QString name = string(own.value(QStringLiteral("style")), QStringLiteral("style"));
        // A missing name gives an undefined value, so unknown names and styles that are not
        // objects fail alike.
        if (!styles_.value(name).isObject())
            fail(QStringLiteral("unknown style \"%1\"").arg(name));
        // The merge starts from the style itself, so a "style" key inside a style remains and
        // fails the key check in readObject: styles cannot name other styles.
        QJsonObject merged = styles_.value(name).toObject();
        for (auto it = own.begin(); it != own.end(); ++it) {
            if (it.key() == QStringLiteral("style"))
                continue;
            if (it.key() == QStringLiteral("font") && merged.value(it.key()).isObject() && it->isObject()) {
                QJsonObject font = merged.value(it.key()).toObject();
                const QJsonObject ownFont = it->toObject();
                for (auto f = ownFont.begin(); f != ownFont.end(); ++f)
                    font.insert(f.key(), f.value());
                merged.insert(it.key(), font);
            } else {
                merged.insert(it.key(), it.value());
            }
        }
        return merged;
    }

    // Returns one object, or one per number when "repeat" is present.
    std::vector<ReportObject> readObject(const QJsonObject& own)
    {
        const QJsonObject o = withStyle(own);
        // The label uses the raw name because "name" has not been checked yet; after the check,
        // `where` carries the checked name.
        allowOnly(o, {QStringLiteral("name"),    QStringLiteral("kind"),    QStringLiteral("box"),
                      QStringLiteral("repeat"),  QStringLiteral("text"),    QStringLiteral("font"),
                      QStringLiteral("color"),   QStringLiteral("fill"),    QStringLiteral("align"),
                      QStringLiteral("valign"),  QStringLiteral("wrap"),    QStringLiteral("clip"),
                      QStringLiteral("tags"),    QStringLiteral("flow"),    QStringLiteral("lineHeight"),
                      QStringLiteral("padding"), QStringLiteral("shrink"),  QStringLiteral("grow"),
                      QStringLiteral("elastic"), QStringLiteral("oneLine"), QStringLiteral("picture"),
                      QStringLiteral("fit"),     QStringLiteral("pen"),     QStringLiteral("penColor")},
                  QStringLiteral("object %1").arg(own.value(QStringLiteral("name")).toString()));

        // Keys the object and its style leave out keep ReportObject's own values.
        ReportObject base;
        base.name = string(o.value(QStringLiteral("name")), QStringLiteral("object name"));
        const QString where = QStringLiteral("object ") + base.name;
        if (base.name.isEmpty())
            fail(QStringLiteral("an object has an empty name"));
        base.kind = choice<ObjectKind>(o.value(QStringLiteral("kind")), where + QStringLiteral(" kind"),
                                       {{"text", ObjectKind::Text},
                                        {"picture", ObjectKind::Picture},
                                        {"line", ObjectKind::Line},
                                        {"rectangle", ObjectKind::Rectangle}});
        // "box" is required; the left and top may be negative, the width and height may not, and
        // all four are scaled to millimetres.
        const auto box = numbers(o.value(QStringLiteral("box")), 4, where + QStringLiteral(" box"));
        if (box[2] < 0 || box[3] < 0)
            fail(where + QStringLiteral(": negative size"));
        base.box = QRectF(box[0] * unit_, box[1] * unit_, box[2] * unit_, box[3] * unit_);

        auto has = [&o](const char* key) { return o.contains(QLatin1StringView(key)); };
        auto get = [&o](const char* key) { return o.value(QLatin1StringView(key)); };
        auto what = [&where](const char* key) { return where + u' ' + QLatin1StringView(key); };

        if (has("text"))
            base.text = string(get("text"), what("text"));
        // The font is read before "shrink", since shrink is checked against the font size this
        // sets.
        if (has("font"))
            readFont(get("font"), base.font, where);
        if (has("color"))
            base.foreground = colour(get("color"), what("color"));
        if (has("fill"))
            base.background = colour(get("fill"), what("fill"));
        if (has("align"))
            base.horizontal = choice<Qt::Alignment>(
                get("align"), what("align"),
                {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}});
        if (has("valign"))
            base.vertical = choice<Qt::Alignment>(
                get("valign"), what("valign"),
                {{"top", Qt::AlignTop}, {"center", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}});
        if (has("wrap"))
            base.wordWrap = boolean(get("wrap"), what("wrap"));
        if (has("clip"))
            base.clip = boolean(get("clip"), what("clip"));
        if (has("tags"))
            base.tags = boolean(get("tags"), what("tags"));
        if (has("flow"))
            base.flows = boolean(get("flow"), what("flow"));
        // Negative values clamp to 0; a line height of 0 makes text layout use each line's own
        // height.
        if (has("lineHeight"))
            base.lineHeight = std::max(0.0, number(get("lineHeight"), what("lineHeight")) * unit_);
        if (has("padding"))
            base.padding = std::max(0.0, number(get("padding"), what("padding")) * unit_);
        // For example, "shrink": 6 with a 10-point font passes; 12 fails, as does 3.
        if (has("shrink")) {
            base.minPointSize = number(get("shrink"), what("shrink"));
            if (base.minPointSize < 4 || base.minPointSize > base.font.pointSize)
                fail(where + QStringLiteral(": shrink must lie between 4 points and the font's size"));
        }
        if (has("grow"))
            base.grow = boolean(get("grow"), what("grow"));
        if (has("elastic"))
            base.elastic = boolean(get("elastic"), what("elastic"));
        // minPointSize > 0 is taken here as the sign that the object shrinks.
        if (base.elastic && !base.grow)
            fail(where + QStringLiteral(": only a growing text can be elastic"));
        if ((base.minPointSize > 0 || base.grow) && base.kind != ObjectKind::Text)
            fail(where + QStringLiteral(": only a text can shrink or grow"));
        if (has("oneLine"))
            base.oneLine = boolean(get("oneLine"), what("oneLine"));
        // Only an explicit "wrap": true conflicts; "wrap": false is accepted, and a wrap inherited
        // from ReportObject's values is forced off below.
        if (base.oneLine) {
            if (base.kind != ObjectKind::Text)
                fail(where + QStringLiteral(": only a text can keep to one line"));
            if ((has("wrap") && base.wordWrap) || base.minPointSize > 0 || base.grow || base.flows)
                fail(where + QStringLiteral(": a text that keeps to one line neither wraps, shrinks to a floor, "
                                            "grows nor flows"));
            base.wordWrap = false;
        }
        // The picture is loaded while the template is read, so a path that cannot be read fails
        // here.
        if (has("picture")) {
            const QString path = string(get("picture"), what("picture"));
            if (!base.picture.load(path))
                fail(where + QStringLiteral(": cannot read the picture \"%1\"").arg(path));
        }
        if (has("fit"))
            base.fit = choice<PictureFit>(get("fit"), what("fit"),
                                          {{"stretch", PictureFit::Stretch},
                                           {"keep", PictureFit::KeepTopLeft},
                                           {"centre", PictureFit::KeepCentred}});
        // A negative pen clamps to 0; the width is scaled by the unit.
        if (has("pen"))
            base.penWidth = std::max(0.0, number(get("pen"), what("pen")) * unit_);
        if (has("penColor"))
            base.penColor = colour(get("penColor"), what("penColor"));
        // Checked after every key is read, whether "flow" came from the object or from its style.
        if (base.flows && base.kind != ObjectKind::Text)
            fail(where + QStringLiteral(": only a text can flow"));

        // Without "repeat", "#" may not appear in a name, so it only ever marks a repeat number.
        if (!has("repeat")) {
            if (base.name.contains(u'#'))
                fail(where + QStringLiteral(": \"#\" in a name needs \"repeat\""));
            return {base};
        }
        const QJsonValue rv = get("repeat");
        if (!rv.isObject())
            fail(what("repeat") + QStringLiteral(" must be an object"));
        const QJsonObject r = rv.toObject();
        allowOnly(r, {QStringLiteral("count"), QStringLiteral("dx"), QStringLiteral("dy"), QStringLiteral("first")},
                  what("repeat"));
        // "count" is required; "first" defaults to 1, and "dx" and "dy" default to 0 and are in
        // template units.
        const double count = number(r.value(QStringLiteral("count")), what("repeat count"));
        const double first =
            r.contains(QStringLiteral("first")) ? number(r.value(QStringLiteral("first")), what("repeat first")) : 1.0;
        const double dx = r.contains(QStringLiteral("dx")) ? number(r.value(QStringLiteral("dx")), what("dx")) : 0.0;
        const double dy = r.contains(QStringLiteral("dy")) ? number(r.value(QStringLiteral("dy")), what("dy")) : 0.0;
        if (count < 1 || count > 999 || count != std::floor(count) || first < 0 || first != std::floor(first))
            fail(what("repeat") + QStringLiteral(" needs a whole count from 1 to 999 and a whole first number"));
        if (!base.name.contains(u'#'))
            fail(where + QStringLiteral(": a repeated object needs \"#\" in its name"));
        std::vector<ReportObject> copies;
        for (int i = 0; i < static_cast<int>(count); ++i) {
            ReportObject copy = base;
            // Every "#" is replaced, and the number is padded to at least two digits: "titCampo#"
            // with count 3 and first 9 gives titCampo09, titCampo10 and titCampo11; a first of 100
            // gives 100 unpadded.
            copy.name.replace(u'#', QStringLiteral("%1").arg(static_cast<int>(first) + i, 2, 10, QLatin1Char('0')));
            // Copy i moves i steps from the first: with "dy": 10 in mm, the third copy (i = 2)
            // sits 20 mm below the first.
            copy.box.translate(dx * unit_ * i, dy * unit_ * i);
            copies.push_back(std::move(copy));
        }
        return copies;
    }

    // Writes into `font` in place, so keys left out keep the values it already holds, such as
    // those from a style.
    void readFont(const QJsonValue& v, FontDesign& font, const QString& where)
    {
        if (!v.isObject())
            fail(where + QStringLiteral(" font must be an object"));
        const QJsonObject f = v.toObject();
        allowOnly(f,
                  {QStringLiteral("family"), QStringLiteral("size"), QStringLiteral("bold"), QStringLiteral("italic"),
                   QStringLiteral("underline")},
                  where + QStringLiteral(" font"));
        if (f.contains(QStringLiteral("family")))
            font.family = string(f.value(QStringLiteral("family")), where + QStringLiteral(" font family"));
        // The size must be above 0 and at most 500 points.
        if (f.contains(QStringLiteral("size"))) {
            font.pointSize = number(f.value(QStringLiteral("size")), where + QStringLiteral(" font size"));
            if (font.pointSize <= 0 || font.pointSize > 500)
                fail(where + QStringLiteral(": font size out of range"));
        }
        if (f.contains(QStringLiteral("bold")))
            font.bold = boolean(f.value(QStringLiteral("bold")), where + QStringLiteral(" bold"));
        if (f.contains(QStringLiteral("italic")))
            font.italic = boolean(f.value(QStringLiteral("italic")), where + QStringLiteral(" italic"));
        if (f.contains(QStringLiteral("underline")))
            font.underline = boolean(f.value(QStringLiteral("underline")), where + QStringLiteral(" underline"));
    }

    // Millimetres when "units" is absent.
    double unit_ = 1.0;
    // Empty unless "styles" is given, so any "style" then fails as unknown.
    QJsonObject styles_;
    // Every object name in the template, across all bands.
    QSet<QString> names_;
};

}  // namespace

// The parse error gives its byte offset in the text. A new Reader for each call means no units,
// styles or names carry over from an earlier template. `error` may be null, in which case the
// reason is dropped and only the empty optional remains.
std::optional<Template> readTemplate(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    try {
        if (parseError.error != QJsonParseError::NoError)
            fail(
                QStringLiteral("not valid JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
        if (!doc.isObject())
            fail(QStringLiteral("a template is a JSON object"));
        return Reader().read(doc.object());
    } catch (const FormatError& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return std::nullopt;
    }
}

}  // namespace platform::report
