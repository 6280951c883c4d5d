// Every document kind printed to PDF through its editor's command with every
// field at its capacity in wide capitals and the amounts as long as Calcola
// makes them: read back as a reader sees the page, each value is whole, each
// word lies inside its own object's box (as grown and moved), and the page
// holds the whole document.
#include "QuoteFixture.h"
#include "app/Logo.h"
#include "documents/credit_notes/NDC.h"
#include "documents/delivery_notes/DDT.h"
#include "documents/invoices/Fatture.h"
#include "documents/output/StampaDocumento.h"
#include "support/LongValues.h"

#include <algorithm>
#include <map>

using namespace testing_support;
using platform::report::ObjectKind;
using platform::report::ReportObject;

namespace {

// A document kind: its editor and the table it is made from.
template <class EditorClass, const documents::DocumentKind& (*table)()>
struct KindOf {
    using Editor = EditorClass;
    static const documents::DocumentKind& kind() { return table(); }
};
using Kinds = ::testing::Types<
    KindOf<documents::TfrmPreventivi, documents::quoteKind>, KindOf<documents::TfrmFatture, documents::invoiceKind>,
    KindOf<documents::TfrmDDT, documents::deliveryNoteKind>, KindOf<documents::TfrmNDC, documents::creditNoteKind>>;

// The figures typed at their capacity (the largest quantity and price, a
// discount and a VAT rate with every decimal), by the start of the control's
// name; the amounts and totals are left to Calcola.
const std::pair<const char*, const char*> kFigures[] = {
    {"txtQuant", "999999"},    {"txtPrezzo", "9999999999"}, {"txtPercSconto", "9,9999"},
    {"txtPercIva", "99,9999"}, {"txtImporto", ""},          {"txtTot", ""},
};

// A text of `capacity` wide capitals, its first letters telling the field
// `index` apart: its number written in M (one) and W (nought).
QString wideCapitals(int capacity, int index)
{
    QString value(capacity, u'W');
    for (int bit = 0; bit < std::min(capacity, 8); ++bit)
        if (index & (1 << bit))
            value[bit] = u'M';
    return value;
}

// Words of capitals, as a long firm name or street, opening with the field's number.
QString capitalWords(int capacity, int index) { return longestValue(capacity, QString::number(index)); }

// How every text field is filled to its capacity, and the smallest size a
// wrapping text may then take.
struct Filling {
    const char* name;
    QString (*text)(int capacity, int index);
    double smallest;
};
const Filling kFillings[] = {
    // Each text steps down to 6 points at most, and grows where that is not enough.
    {"capital words", capitalWords, 6},
    // Too much for the page at 6 points: it lowers its floors, down to 4, to keep everything.
    {"wide capitals", wideCapitals, 4},
};

// What a text object shows as a reader reads it: its text without the tags
// it interprets and without blanks and line breaks.
QString shown(const ReportObject& o)
{
    QString text;
    for (const platform::report::TextRun& run : platform::report::parseTags(o.text, o.tags))
        text += run.text;
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

template <class Kind>
class WholePrintout : public DocumentEditorTest<typename Kind::Editor> {
protected:
    // The editor on its archive of 2025.
    WholePrintout()
        : DocumentEditorTest<typename Kind::Editor>(Kind::kind().variable,
                                                    QStringLiteral("2025") + Kind::kind().extension.toString())
    {}

    // Fills every text field and hidden block label of the kind's record: the
    // figures of kFigures, every other text at its capacity as `filling` says.
    // The values given.
    QStringList fillToCapacity(const Filling& filling)
    {
        QStringList given;
        int index = 0;
        for (const storage::Field& f : this->editor->kind().layout.fields()) {
            const QString control = QLatin1String(f.control.view().data(), qsizetype(f.control.view().size()));
            if (f.kind != storage::FieldKind::Text ||
                !(control.startsWith(QLatin1String("txt")) || control.startsWith(QLatin1String("mem"))))
                continue;
            QString value = filling.text(f.capacity, ++index);
            for (const auto& [start, figure] : kFigures)
                if (control.startsWith(QLatin1String(start)))
                    value = QLatin1String(figure);
            this->set(control.toLatin1().constData(), value);
            if (!value.isEmpty())
                given << value;
        }
        return given;
    }
};

TYPED_TEST_SUITE(WholePrintout, Kinds);

TYPED_TEST(WholePrintout, EveryValueAtItsCapacityPrintsWholeInsideItsBoxOnOnePage)
{
    const documents::DocumentKind& kind = this->editor->kind();
    for (const Filling& filling : kFillings) {
        SCOPED_TRACE(filling.name);
        QStringList values = this->fillToCapacity(filling);

        // Created through the editor's command, which computes the amounts first.
        this->h.messages.answers = {false};
        bool opened = false;
        this->h.dialogs.expect(kind.output.pdfWindow, [&](QDialog& d) {
            opened = true;
            d.show();
            click(find(&d, QStringLiteral("btnStampa")));
            click(find(&d, QStringLiteral("btnAnnulla")));
        });
        this->press("cmdPDF");
        ASSERT_TRUE(opened);
        const QString pdf = this->h.file(kind.output.pdfFile);
        ASSERT_EQ(pdfPages(pdf), 1);
        for (const char* amount :
             {"txtImporto01", "txtImporto30", "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotFattura"}) {
            const QString figure = this->text(amount);
            EXPECT_GE(figure.size(), 19) << amount << " " << figure.toStdString();
            values << figure;
        }

        // Every value the editor shows, whole, in the order drawn.
        const QString raw = pdfRawText(pdf);
        for (const QString& value : values)
            EXPECT_TRUE(containsWhole(raw, value)) << value.toStdString();

        // The page as laid out: one, inside the printable area.
        const platform::report::Report report =
            documents::fillDocumentReport(this->editor.get(), kind, app::defaultLogo());
        const auto pages = report.pages();
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<ReportObject>& objects = pages[0].objects;
        const QSizeF printable = report.layout().printableSize();
        for (const ReportObject& o : objects) {
            EXPECT_TRUE(o.box.left() >= 0 && o.box.top() >= 0 && o.box.right() <= printable.width() &&
                        o.box.bottom() <= printable.height())
                << describe(o);
            if (o.kind == ObjectKind::Text && (o.grow || o.minPointSize > 0)) {
                EXPECT_GE(o.font.pointSize, filling.smallest) << describe(o);
            }
        }

        // Each word lies in the box of a text object, and the words inside each
        // box, read line by line, are its whole text; a value kept to one line
        // stands on one line.
        const QPointF corner(report.layout().margins.left(), report.layout().margins.top());
        std::map<std::size_t, std::vector<PdfWord>> inBox;
        for (PdfWord word : pdfWords(pdf)) {
            word.box.translate(-corner);
            const auto owner = std::find_if(objects.begin(), objects.end(), [&](const ReportObject& o) {
                return o.kind == ObjectKind::Text && o.box.contains(word.box.center());
            });
            if (owner == objects.end()) {
                ADD_FAILURE() << "\"" << word.text.toStdString() << "\" lies in no text box at " << word.box.left()
                              << ", " << word.box.top();
                continue;
            }
            EXPECT_TRUE(owner->box.adjusted(-kTouch, -kFontReach, kTouch, kFontReach).contains(word.box))
                << describe(*owner) << " draws \"" << word.text.toStdString() << "\" past its box at "
                << word.box.left() << ", " << word.box.top() << ", " << word.box.width() << ", " << word.box.height();
            inBox[static_cast<std::size_t>(owner - objects.begin())].push_back(word);
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const ReportObject& o = objects[i];
            if (o.kind != ObjectKind::Text || o.text.isEmpty())
                continue;
            std::vector<PdfWord>& words = inBox[i];
            std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
                if (std::abs(a.box.center().y() - b.box.center().y()) > kFontReach)
                    return a.box.center().y() < b.box.center().y();
                return a.box.left() < b.box.left();
            });
            QString read;
            for (const PdfWord& word : words)
                read += word.text;
            EXPECT_EQ(read, shown(o)) << describe(o);
            if (o.oneLine && !words.empty()) {
                for (const PdfWord& word : words)
                    EXPECT_NEAR(word.box.center().y(), words.front().box.center().y(), kFontReach) << describe(o);
            }
        }
    }
}

}  // namespace
