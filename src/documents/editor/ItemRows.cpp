// The item rows of the document editor: six pages of five rows in the same
// place, the VAT rate, Calcola and the five totals below them, placed as the
// window is designed, and the handlers of every row field.
#include "core/Text.h"
#include "documents/editor/DocumentEditor.h"
#include "documents/editor/DocumentTotals.h"
#include "platform/Services.h"
#include "registers/rates/TrovaTariffa.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace documents {

namespace {

using storage::kDocumentRows;

// Six pages of five rows lay out rows 1 to 30: page p starts at row (p - 1) x 5 + 1, and row r
// lies on page (r - 1) / 5 + 1.
constexpr int kPages = 6;
constexpr int kRowsPerPage = 5;
// Height of each row's controls; rows are 32 pixels apart, leaving 10 pixels between them.
constexpr int kRowHeight = 22;

// Size of the area: the pages, then the totals.
constexpr QSize kAreaSize(972, 282);
// All six pages share this rectangle; only one of them is visible at a time.
constexpr QRect kPage(24, 0, 945, 230);

// A column of a row: its control prefix, x and width within the page.
struct Column {
    // Joined to the row by numbered to name the control, e.g. "txtPrezzo07".
    const char* prefix;
    // Used for the column header and, through rowCaption, for the field's name in messages.
    const char* caption;
    int x;
    int width;
    Qt::Alignment alignment;
};
constexpr Column kQuantity{"txtQuant", "Quant.", 44, 54, Qt::AlignCenter};
constexpr Column kCode{"txtCodice", "Codice articolo:", 108, 142, Qt::AlignLeft | Qt::AlignVCenter};
constexpr Column kDescription{"txtDesc", "Descrizione:", 260, 300, Qt::AlignLeft | Qt::AlignVCenter};
constexpr Column kPrice{"txtPrezzo", "Prezzo:", 570, 108, Qt::AlignRight | Qt::AlignVCenter};
constexpr Column kDiscount{"txtPercSconto", "% Sc.", 688, 54, Qt::AlignCenter};
// The order here is the order of the headers and of each row's Return chain.
constexpr Column kEditColumns[] = {kQuantity, kCode, kDescription, kPrice, kDiscount};
// The amount, the exempt box and the rate button are not edit fields, so they are placed apart
// from kEditColumns.
constexpr int kAmountX = 752, kAmountWidth = 108, kExemptX = 871, kRateButtonX = 910;

const QString kCream = QStringLiteral("#FDF1DA");
const QString kDarkBlue = QStringLiteral("#00008B");
const QString kMaroon = QStringLiteral("#800000");
const QString kCrimson = QStringLiteral("#DC143C");

// The letters that name the pages in the arrows (A for page 1).
QChar pageLetter(int page) { return QChar(u'A' + (page - 1)); }

// The last two characters of each name are the row or page, which focusField relies on when it
// reads a row back from a control name.
QString numbered(const char* prefix, int n) { return QString::asprintf("%s%02d", prefix, n); }

// A row field's name in messages: its column caption and the row ("Prezzo, riga 3").
QString rowCaption(const char* columnCaption, int n)
{
    // A trailing colon is dropped: "Prezzo:" and row 3 give "Prezzo, riga 3", while "% Sc." stays
    // whole.
    QString caption = QString::fromUtf8(columnCaption);
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption + QStringLiteral(", riga ") + QString::number(n);
}

QFont verdana(int points, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, const QString& colour,
              bool bold, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(verdana(8, bold));
    // A transparent ground lets the page colour show through; the page title strip overrides this
    // style after creation.
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    l->setAlignment(alignment);
    return l;
}

// A label that shows its whole text: a text wider than the label is drawn in a
// smaller font, stepped down half a point at a time from the design font until
// it fits (no floor that would cut it); a shorter text gets the design font
// back. Calcola may write an amount of up to 26 characters
// ("-4499541000004550000000,00"), which Save then refuses; it is shown whole
// all the same.
class WholeTextLabel final : public QLabel {
public:
    // The design font is kept so each fitting starts again from full size, and a shorter text
    // grows back to it; indent 0 leaves the whole width for the text.
    WholeTextLabel(const QString& text, const QFont& font, QWidget* parent) : QLabel(text, parent), designFont_(font)
    {
        setFont(font);
        setIndent(0);
    }

protected:
    // The text is set from many places (Calcola, browsing, clearing, fills):
    // the font is fitted to it as it is drawn.
    void paintEvent(QPaintEvent* event) override
    {
        const QFont fitted = fittedFont();
        // The font is set only when the fitted size differs from the current one.
        if (fitted.pointSizeF() != font().pointSizeF())
            setFont(fitted);
        QLabel::paintEvent(event);
    }

private:
    QFont fittedFont() const
    {
        constexpr qreal kStep = 0.5;
        const QString shown = text();
        // Room is the contents width less the margin on both sides.
        const int room = contentsRect().width() - 2 * margin();
        QFont candidate = designFont_;
        // With a 9-point design font the loop tries 9, 8.5, 8 and so on, stopping at the first
        // size whose text fits or at 0.5 points.
        while (candidate.pointSizeF() > kStep && QFontMetricsF(candidate).horizontalAdvance(shown) > room)
            candidate.setPointSizeF(candidate.pointSizeF() - kStep);
        return candidate;
    }

    QFont designFont_;
};

// A computed amount: a right-aligned label on its own tinted ground.
QLabel* amountLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& colour)
{
    // Starts at "0,00", the same text the row amounts start with.
    auto* l = new WholeTextLabel(QStringLiteral("0,00"), verdana(9, true), parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right padding keeps the digits off the border.
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid #C8B89A; padding-right: 3px;")
                         .arg(colour, kCream));
    return l;
}

QPushButton* arrow(QWidget* page, const QString& name, ui::Picture picture, const QPoint& at, bool active)
{
    QPushButton* button = ui::commandButton(page, name, QString(), picture, QSize(26, 18));
    // The button is moved 2 pixels up and left of the given point.
    button->move(at - QPoint(2, 2));
    button->setIconSize(QSize(14, 14));
    // An inactive arrow keeps its picture but gets an ordinary cursor and never takes focus;
    // wireItemRows connects no click to it.
    if (!active) {
        button->setCursor(Qt::ArrowCursor);
        button->setFocusPolicy(Qt::NoFocus);
    }
    return button;
}

}  // namespace

// Every control name given here is looked up again by readFigures, showFigures, wireItemRows and
// focusField, so a renamed control must be renamed in all of them.
void DocumentEditor::buildItemRows(QWidget* area)
{
    area->setFixedSize(kAreaSize);
    for (int p = 1; p <= kPages; ++p) {
        auto* page = new QFrame(area);
        page->setObjectName(numbered("grpPage", p));
        page->setGeometry(kPage);
        page->setFrameShape(QFrame::StyledPanel);
        // The selector names this frame only, so the ground colour does not reach the amount
        // grounds, which are QFrames inside the page.
        page->setStyleSheet(QStringLiteral("QFrame#%1 { background: #F4F6FA; }").arg(page->objectName()));

        // Arrows: the back arrow of page 1 and the forward arrow of page 6 do nothing.
        arrow(page, QStringLiteral("imgIndietro_") + pageLetter(p), ui::Picture::Previous, QPoint(20, 16), p > 1);
        arrow(page, QStringLiteral("imgAvanti_") + pageLetter(p), ui::Picture::Next, QPoint(902, 16), p < kPages);

        // Page 2 starts at row 6 and gets the title "Articoli da 6 a 10".
        const int first = (p - 1) * kRowsPerPage + 1;
        auto* strip = label(page, QStringLiteral("imgTitolo_") + pageLetter(p),
                            QStringLiteral("  Articoli da %1 a %2").arg(first).arg(first + kRowsPerPage - 1),
                            QRect(64, 8, 817, 30), QStringLiteral("white"), true);
        strip->setStyleSheet(
            QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                           "stop:0 #1F3F7A, stop:1 #7FA0D8); border-radius: 4px;"));

        for (const Column& c : kEditColumns)
            label(page, QString(), QString::fromUtf8(c.caption), QRect(c.x, 48, c.width + 10, 16), kDarkBlue, false);
        label(page, QString(), QStringLiteral("Importo tot."), QRect(kAmountX, 48, kAmountWidth, 16), kDarkBlue, false);
        label(page, QString(), QStringLiteral("Es."), QRect(kExemptX, 48, 30, 16), kDarkBlue, false);

        for (int r = 0; r < kRowsPerPage; ++r) {
            const int n = first + r;
            // Rows on a page sit at y = 66, 98, 130, 162 and 194.
            const int y = 66 + 32 * r;
            label(page, numbered("lblNum", n), QString::number(n) + u'.', QRect(6, y, 30, kRowHeight), kMaroon, true,
                  Qt::AlignRight | Qt::AlignVCenter);
            for (const Column& c : kEditColumns) {
                auto* edit = new QLineEdit(page);
                const QString name = numbered(c.prefix, n);
                edit->setObjectName(name);
                edit->setGeometry(c.x, y, c.width, kRowHeight);
                edit->setAlignment(c.alignment);
                edit->setFont(verdana(9, true));
                // Each edit takes the length that capacityOf gives for its control name.
                ui::setCapacity(edit, capacityOf(name.toLatin1().constData()));
            }
            // The ground is created before the amount label, so the label, as a later sibling, is
            // drawn on top of it.
            auto* ground = new QFrame(page);
            ground->setObjectName(numbered("shpImporto", n));
            ground->setGeometry(kAmountX, y, kAmountWidth, kRowHeight);
            ground->setStyleSheet(QStringLiteral("background: %1;").arg(kCream));
            auto* amount = new WholeTextLabel(QStringLiteral("0,00"), verdana(9, true), page);
            amount->setObjectName(numbered("txtImporto", n));
            // The label is inset 4 pixels on each side and 2 from the top of its ground.
            amount->setGeometry(kAmountX + 4, y + 2, kAmountWidth - 8, kRowHeight - 2);
            amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* exempt = new QCheckBox(page);
            exempt->setObjectName(numbered("chkEs", n));
            exempt->setGeometry(kExemptX + 4, y, 26, kRowHeight);
            exempt->setCursor(Qt::PointingHandCursor);
            QPushButton* rate = ui::commandButton(page, numbered("impMag", n), QString(), ui::Picture::Money,
                                                  QSize(kRowHeight, kRowHeight));
            rate->move(kRateButtonX, y);
            rate->setIconSize(QSize(16, 16));
        }
        // Only page 1 is visible at first; visiblePage reports the first page that is not hidden.
        page->setVisible(p == 1);
    }

    // Below the pages: captions at 234, values at 253.
    const struct {
        const char* name;
        const char* caption;
        int captionX;
    } totals[] = {
        {"TotImponibile", "Tot. imponibile:", 24},
        {"TotImposta", "Tot. imposta:", 232},
        {"TotIva", "Tot. IVA inclusa:", 360},
        {"TotEsente", "Tot. esente:", 490},
    };
    for (const auto& t : totals) {
        label(area, QStringLiteral("tit") + QLatin1String(t.name), QString::fromUtf8(t.caption),
              QRect(t.captionX, 234, 120, 16), kDarkBlue, false);
        amountLabel(area, QStringLiteral("txt") + QLatin1String(t.name), QRect(t.captionX + 5, 253, 110, 24),
                    QStringLiteral("black"));
    }
    label(area, QStringLiteral("titPercIva"), QStringLiteral("IVA:"), QRect(154, 234, 40, 16), kDarkBlue, false);
    auto* vat = new QLineEdit(area);
    vat->setObjectName(QStringLiteral("txtPercIva"));
    vat->setGeometry(154, 252, 47, 24);
    vat->setAlignment(Qt::AlignCenter);
    vat->setFont(verdana(9, true));
    ui::setCapacity(vat, capacityOf("txtPercIva"));
    label(area, QStringLiteral("lblPercIva"), QStringLiteral("%"), QRect(205, 252, 20, 24), kDarkBlue, true);

    QPushButton* calculate = ui::commandButton(area, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"),
                                               ui::Picture::Check, QSize(96, 35));
    calculate->move(624, 240);

    // The caption comes from the document kind, e.g. "TOTALE FATTURA:" for invoices.
    label(area, QStringLiteral("titTotFattura"), kind_.totalCaption, QRect(736, 250, 138, 24), kCrimson, true);
    amountLabel(area, QStringLiteral("txtTotFattura"), QRect(874, 248, 88, 28), kMaroon);
}

// Must run after buildItemRows, because every control is found by the name given there.
void DocumentEditor::wireItemRows()
{
    ui::FieldConventions& f = fields();
    for (int n = 1; n <= kDocumentRows; ++n) {
        QStringList row;
        for (const Column& c : kEditColumns)
            row << numbered(c.prefix, n);
        f.highlight(row);
        // Return moves through the row's five edits and then to its exempt box, without wrapping
        // back to the first.
        f.returnChain(row + QStringList{numbered("chkEs", n)}, /*ring=*/false);
        for (const char* prefix : {kQuantity.prefix, kPrice.prefix, kDiscount.prefix}) {
            const QString name = numbered(prefix, n);
            f.keys(name, ui::Keys::Amount);
            // Any key in quantity, price or discount empties that row's amount and all totals, so
            // amounts shown never belong to older inputs; only Calcola fills them again.
            f.onAnyKey(name, [this, n](int) { emptyAmounts(n); });
        }
        for (const char* prefix : {kQuantity.prefix, kDiscount.prefix, kPrice.prefix})
            f.numberExit(numbered(prefix, n), prefix == kPrice.prefix ? ui::amountRule(QString()) : ui::quantityRule());
        // Messages name a row's field by its column and the row.
        for (const Column& c : kEditColumns)
            ui::setCaption(findChild<QWidget*>(numbered(c.prefix, n)), rowCaption(c.caption, n));
        // The amount label also gets a caption, so a fault on txtImportoNN is named as "Importo
        // tot., riga N".
        ui::setCaption(findChild<QWidget*>(numbered("txtImporto", n)), rowCaption("Importo tot.", n));
        f.hint(numbered("impMag", n), QStringLiteral("Importa i dati dal Tariffario."));
        f.hint(numbered("chkEs", n), QStringLiteral("Contrassegna come articolo esente da IVA."));
        connect(findChild<QPushButton*>(numbered("impMag", n)), &QPushButton::clicked, this,
                [this, n] { impMagClick(n); });
    }

    const QString vat = QStringLiteral("txtPercIva");
    f.highlight({vat});
    f.returnChain({vat, QStringLiteral("txtNote")}, /*ring=*/false);
    f.keys(vat, ui::Keys::Amount);
    // Row 0 empties only the totals: a rate change leaves the row amounts as they are, since they
    // do not depend on it.
    f.onAnyKey(vat, [this](int) { emptyAmounts(0); });
    f.numberExit(vat, vatRateExit);

    // For pages 1 to 5, the forward arrow of page p shows p + 1 and the back arrow of page p + 1
    // shows p; the back arrow of page 1 and the forward arrow of page 6 stay unconnected.
    for (int p = 1; p < kPages; ++p) {
        const QString forward = QStringLiteral("imgAvanti_") + pageLetter(p);
        const QString back = QStringLiteral("imgIndietro_") + pageLetter(p + 1);
        connect(findChild<QPushButton*>(forward), &QPushButton::clicked, this, [this, p] { pageArrowClick(p + 1); });
        connect(findChild<QPushButton*>(back), &QPushButton::clicked, this, [this, p] { pageArrowClick(p); });
        f.hint(forward, QStringLiteral("Visualizza i prossimi cinque articoli."));
        f.hint(back, QStringLiteral("Visualizza i cinque articoli precedenti."));
    }
}

void DocumentEditor::showPage(int page)
{
    // A page number outside 1 to 6 hides every page.
    for (int p = 1; p <= kPages; ++p)
        findChild<QWidget*>(numbered("grpPage", p))->setVisible(p == page);
}

int DocumentEditor::visiblePage() const
{
    for (int p = 1; p <= kPages; ++p) {
        const auto* page = findChild<QWidget*>(numbered("grpPage", p));
        // isHidden reads the page's own flag, not its parents', so the answer holds even while the
        // editor itself is not shown; 0 means every page is hidden.
        if (!page->isHidden())
            return p;
    }
    return 0;
}

void DocumentEditor::pageArrowClick(int page)
{
    showPage(page);
    // Focus goes to the page's first quantity: page 3 gives "txtQuant11".
    if (QWidget* quantity = findChild<QWidget*>(numbered("txtQuant", (page - 1) * kRowsPerPage + 1)))
        quantity->setFocus();
}

void DocumentEditor::impMagClick(int row)
{
    // The key is the kind's prefix and the two-digit row, e.g. "fat_art_07" for row 7 of an
    // invoice.
    const QString key = kind_.rateKeyPrefix + QString::asprintf("%02d", row);
    ui::DialogoModale<registers::TfrmTrovaTariffa>(
        this, [&key](registers::TfrmTrovaTariffa& search) { ui::setChiaveChiamante(&search, key); });
}

void DocumentEditor::emptyAmounts(int row)
{
    // Row 0 stands for no row, so only the totals are emptied.
    if (row > 0)
        ui::setControlText(this, numbered("txtImporto", row), QString());
    for (const char* total : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        ui::setControlText(this, QLatin1String(total), QString());
}

void DocumentEditor::cmdCalcolaClick() { computeFigures(); }

void DocumentEditor::focusField(const QString& control)
{
    // A row's field: its page comes into sight first.
    const int row = control.size() > 2 ? control.right(2).toInt() : 0;
    const QString prefix = control.chopped(std::min<qsizetype>(2, control.size()));
    const bool inRow = prefix == QLatin1String("txtImporto") ||
                       std::any_of(std::begin(kEditColumns), std::end(kEditColumns),
                                   [&](const Column& c) { return prefix == QLatin1String(c.prefix); });
    if (inRow && row >= 1 && row <= kDocumentRows)
        showPage((row - 1) / kRowsPerPage + 1);
    ui::RegisterEditor::focusField(control);
}

bool DocumentEditor::computeFigures()
{
    // Returns whether the totals were computed; the figures are shown even on failure, so defaults
    // and the amounts already computed appear.
    DocumentFigures figures = readFigures(this);
    QString fault;
    const bool computed = computeTotals(figures, &fault);
    showFigures(this, figures);
    if (computed)
        return true;
    // Focus moves to the faulting control, bringing its page into view, before the warning is
    // shown; the warning quotes that control's text as shown after the write-back.
    focusField(fault);
    platform::warning(this, QStringLiteral("Attenzione: il valore \"%2\" indicato nel campo \"%1\" non è un numero: "
                                           "non è possibile calcolare i totali.\n\r\n\r"
                                           "Correggere il valore e ripetere l'operazione.")
                                .arg(ui::fieldCaption(this, fault), core::platformTrim(ui::controlText(this, fault))));
    return false;
}

}  // namespace documents
