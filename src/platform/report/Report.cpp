/*
 * Loads a report template from the program's resources, lets the program fill its named objects,
 * and turns the filled template into pages for printing, preview, page images or PDF export. Every
 * output goes through pages(), which lays the template out afresh with today's date on each call,
 * and paintPage draws the result. Lookups search the page's own objects before the bands' objects
 * and take the first matching name. A missing template or object is a programming error that
 * throws in debug builds and is only logged in release builds, leaving an empty report or an unset
 * object.
 */
#include "platform/report/Report.h"

#include "core/Dates.h"
#include "platform/Services.h"
#include "platform/report/Renderer.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/TemplateReader.h"
#include "storage/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace platform::report {

namespace {

// A mistake in the program (a template that does not load, an object name the
// template lacks): loud while developing, harmless for the user.
void programmingError(const QString& text)
{
#ifndef NDEBUG
    throw std::logic_error(text.toStdString());
#else
    // Release builds only log and go on, so callers still handle the empty report or null object
    // that follows.
    qWarning("%s", qPrintable(text));
#endif
}

// Escapes <, >, & and double quotes, so a title or producer cannot break the XML below.
QString xmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

// The document's XMP metadata: title, subject, author, creator and producer.
QByteArray xmpMetadata(const QString& title)
{
    const QString producer = xmlEscaped(pdfProducer());
    const QString t = xmlEscaped(title);
    // %1, the title, fills both title and description; %2, the producer, fills creator, creator
    // tool and producer.
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
            " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
            "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
            "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
            "   <dc:format>application/pdf</dc:format>\n"
            "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
            "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:description>\n"
            "   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
            "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n"
            "   <pdf:Producer>%2</pdf:Producer>\n"
            "  </rdf:Description>\n"
            " </rdf:RDF>\n"
            "</x:xmpmeta>\n"
            "<?xpacket end=\"w\"?>")
            .arg(t, producer);
    return xmp.toUtf8();
}

}  // namespace

QString pdfProducer() { return QStringLiteral("Corvesta 2.0"); }

const QString kPrintFailedText = QStringLiteral(
    "Attenzione: la stampa non può essere eseguita.\r\n\r\nVerificare che una stampante sia installata e "
    "disponibile.");

bool printReport(QWidget* parent, const Report& report)
{
    // The page count lets the dialog offer pages 1 to that number; computing it lays the report
    // out once more.
    const std::optional<platform::PrintChoice> choice =
        platform::printDialog().ask(parent, report.name(), 1, report.pageCount());
    // A cancelled dialog returns false with no message; only a failed print warns the user.
    if (!choice)
        return false;
    if (report.print(*choice))
        return true;
    platform::warning(parent, kPrintFailedText);
    return false;
}

// A report built from a template is valid; the default-constructed one is not, and its outputs
// come out empty or false.
Report::Report(Template tpl) : tpl_(std::move(tpl)), valid_(true) {}

Report Report::load(const QString& name)
{
    QFile file(QStringLiteral(":/reports/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        programmingError(QStringLiteral("report template \"%1\" not found").arg(name));
        // In release builds this returns the default, invalid report.
        return {};
    }
    QString error;
    std::optional<Template> tpl = readTemplate(file.readAll(), &error);
    if (!tpl) {
        programmingError(QStringLiteral("report template \"%1\": %2").arg(name, error));
        return {};
    }
    return Report(std::move(*tpl));
}

// With duplicate names the first found wins, so a band object is unreachable when a page object
// shares its name.
ReportObject* Report::find(const QString& name)
{
    for (ReportObject& o : tpl_.objects)
        if (o.name == name)
            return &o;
    for (Band& band : tpl_.bands)
        for (ReportObject& o : band.objects)
            if (o.name == name)
                return &o;
    return nullptr;
}

// Reuses the non-const search and hands the pointer back as const, so callers cannot change the
// object.
const ReportObject* Report::object(const QString& name) const { return const_cast<Report*>(this)->find(name); }

ReportObject* Report::fillable(const QString& name, ObjectKind kind)
{
    ReportObject* o = find(name);
    if (o && o->kind == kind)
        return o;
    // The message names only text or picture, the two kinds this is called with.
    programmingError(
        QStringLiteral("report \"%1\" has no %2 object \"%3\"")
            .arg(tpl_.reportName, kind == ObjectKind::Text ? QStringLiteral("text") : QStringLiteral("picture"), name));
    return nullptr;
}

bool Report::setText(const QString& name, const QString& text)
{
    ReportObject* o = fillable(name, ObjectKind::Text);
    if (!o)
        return false;
    o->text = text;
    o->filled = true;
    return true;
}

bool Report::setPicture(const QString& name, const QImage& picture)
{
    ReportObject* o = fillable(name, ObjectKind::Picture);
    if (!o)
        return false;
    o->picture = picture;
    return true;
}

bool Report::setFill(const QString& name, const QColor& fill)
{
    // Any kind of object is accepted, unlike setText and setPicture; text and rectangle drawing
    // use the background as their fill.
    ReportObject* o = find(name);
    if (!o) {
        programmingError(QStringLiteral("report \"%1\" has no object \"%2\"").arg(tpl_.reportName, name));
        return false;
    }
    o->background = fill;
    return true;
}

QString Report::text(const QString& name) const
{
    const ReportObject* o = object(name);
    return o ? o->text : QString();
}

std::vector<TextRun> Report::runs(const QString& name) const
{
    const ReportObject* o = object(name);
    return o ? parseTags(o->text, o->tags) : std::vector<TextRun>{};
}

std::vector<Page> Report::pages() const
{
    // Each call lays the report out anew with the clock's date, so two calls either side of
    // midnight can differ.
    if (!valid_)
        return {};
    return layoutPages(tpl_, core::formatDate(platform::clock().today()));
}

bool Report::paint(QPagedPaintDevice& device, platform::PageRange range) const
{
    // Pages count from 1 in the range: with range 2 to 3 and five pages, the pages at indexes 1
    // and 2 are drawn.
    std::vector<Page> chosen;
    const std::vector<Page> all = pages();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (range.contains(static_cast<int>(i) + 1))
            chosen.push_back(all[i]);
    // An empty selection returns false before the device is touched.
    if (chosen.empty())
        return false;
    const DeviceGeometry geometry = preparePagedDevice(device, tpl_, tpl_.orientation);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // newPage is called only between pages; on failure the painter is ended before returning
        // false.
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        paintPage(painter, chosen[i], geometry);
    }
    // The result of ending the painter decides success, since the job ends with it.
    return painter.end();
}

QImage Report::pageImage(int page, double dpi) const
{
    const std::vector<Page> all = pages();
    // Pages count from 0 here, unlike PageRange.
    if (page < 0 || static_cast<std::size_t>(page) >= all.size() || dpi <= 0)
        return {};
    QSizeF paper = tpl_.pageSize.size(QPageSize::Millimeter);
    if (tpl_.orientation == QPageLayout::Landscape)
        paper.transpose();
    // The image covers the whole sheet: A4, 210×297 mm at 96 dpi, gives 794×1123 pixels.
    QImage image(qRound(paper.width() * dpi / 25.4), qRound(paper.height() * dpi / 25.4),
                 QImage::Format_ARGB32_Premultiplied);
    // Dots per metre is dpi divided by 0.0254: 96 dpi records as 3780.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    DeviceGeometry geometry;
    geometry.dpiX = dpi;
    geometry.dpiY = dpi;
    // The origin is just the margins, as an image has no unprintable edge.
    geometry.origin = QPointF(tpl_.margins.left() * dpi / 25.4, tpl_.margins.top() * dpi / 25.4);
    QPainter painter(&image);
    paintPage(painter, all[static_cast<std::size_t>(page)], geometry);
    painter.end();
    return image;
}

bool Report::print(const platform::PrintChoice& choice) const
{
    if (!valid_)
        return false;
    // Each copy's job is named after the report and paints only the chosen pages.
    return platform::printCopies(choice, tpl_.reportName, tpl_.orientation,
                                 [this, &choice](QPagedPaintDevice& job) { return paint(job, choice.pages); });
}

void Report::preview(QWidget* parent) const
{
    if (!valid_)
        return;
    ReportPreview dialog(*this, parent);
    platform::dialogHost().exec(dialog);
}

bool Report::exportPdf(const QString& path) const
{
    // An invalid report or an empty path writes nothing.
    if (!valid_ || path.isEmpty())
        return false;
    // Drawn into memory first, then saved whole: the PDF writer's own writes
    // are never checked, and a short file must not pass for a document.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The writer is scoped to this block so it is gone before the buffer is closed and saved.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setTitle(pdfTitle());
        writer.setCreator(pdfProducer());
        // The XMP metadata carries the same title and producer as the document information.
        writer.setDocumentXmpMetadata(xmpMetadata(pdfTitle()));
        // No range is given, so every page is painted.
        painted = paint(writer);
    }
    buffer.close();
    // The file is saved only when painting succeeded, and the save itself must report ok.
    return painted && storage::saveWholeFile(path, QByteArrayView(pdf)).ok();
}

}  // namespace platform::report
