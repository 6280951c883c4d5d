#pragma once
// `FinestraElenco`, the result list of every list window: the list box of
// summary lines `lstRecords`, the quick find (`txtTrova`, `btnTrova`), the
// printout (`btnStampa`), `btnChiudi`, the three hint texts and, in search
// windows, the result count `lblTrovate`.
//
// `ListWindow` is a fixed list: a dialog whose whole body is a FinestraElenco,
// filled when shown with the lines of the records its filter lets through (the
// customers to call back, the available vehicles...). A double-click reloads
// the chosen record through a fill table (`RichiamaScheda`).
#include "platform/Services.h"
#include "ui/Fill.h"
#include "ui/ListSource.h"
#include "ui/QuickFind.h"
#include "ui/SummaryLine.h"
#include "ui/Windows.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QShowEvent;

namespace ui {

class FieldConventions;

// A plain button of the list windows ("Trova", "Stampa", "Chiudi", "Cerca").
QPushButton* listButton(QWidget* parent, const char* name, const QString& text);
// A fixed text of the list windows, word-wrapped, in a colour when one is named.
QLabel* addListText(QWidget* parent, QBoxLayout* into, const char* name, const QString& text,
                    const char* colour = nullptr);
// A row of buttons (objectName, caption) at the right edge, after `left` when given.
std::vector<QPushButton*> addButtonRow(QWidget* parent, QBoxLayout* into, QWidget* left,
                                       std::initializer_list<std::pair<const char*, const char*>> buttons);
// The font of the quick-find and criteria edits: Verdana 12 bold.
QFont criterionFont();
// The point sizes of the list fonts (ListDesign::pointSize).
inline constexpr int kListPointSizes[] = {11, 12};
// What the first list, summary, chart or export window would otherwise make
// for itself, to be made while the program waits for the user after start: the
// worker threads, each with the block memory its scans read into, and the
// calling thread's too (storage::prepareKeptBlock); Qt's own painting threads
// (the style paints a tall scroll bar through them), kept from then on; and
// the list windows' fonts, each looked up and every character a line or a
// window's text may show drawn in it, as the lists draw them. Steps of a few
// milliseconds each, in order: the program takes one per turn of its event
// loop, so that the user's keys are served between them.
std::vector<std::function<void()>> listWorkSteps();
// Every step at once (the benchmarks, before their first opening).
void prepareListWork();

struct ListDesign {
    const RigaRiepilogo* line = nullptr;
    QString reportTitle;     // the printout's title ("Riepilogo Clienti")
    bool sorted = true;      // off: the lines stay in file order
    int pointSize = 11;      // one of kListPointSizes
    bool showCount = false;  // the count label of the search windows
    // The count label's words before the number (some registers say "elenco").
    QString countLead = QStringLiteral("Il presente riepilogo contiene ");
    // Box of the empty-list notice of the quick find.
    platform::MessageKind emptyFindKind = platform::MessageKind::Plain;
    // Lists without a double-click recall (the price-list view) leave out its
    // hint lblRigo03 and ignore double-clicks.
    bool recall = true;
    // The buttons under the list: the printout's caption, the closing button's
    // name and caption.
    const char* printCaption = "Stampa";
    const char* closeName = "btnChiudi";
    const char* closeCaption = "Chiudi";
    // The printout of the lines (with the report title); none: `StampaElenco`.
    std::function<void(QWidget* owner, const QString& title, const QStringList& lines)> print = {};
};

class FinestraElenco : public QWidget {
    Q_OBJECT
public:
    FinestraElenco(QWidget* parent, const ListDesign& design);

    SummaryListModel& model() { return *model_; }
    QListView* lstRecords() const { return list_; }
    QLineEdit* txtTrova() const { return txtTrova_; }
    const ListDesign& design() const { return design_; }

    // Empty lines to fill for this list (ready to be sorted when it sorts).
    SummaryLines newLines() const { return SummaryLines(design_.sorted); }
    // Replaces the lines (sorted when the list is) and shows the count.
    void setLines(SummaryLines lines);
    // On show: forget the last quick-find text, select item 0, empty txtTrova.
    void resetQuickFind();
    int selectedRow() const;
    void selectRow(int row);

    void setReportTitle(const QString& title) { design_.reportTitle = title; }
    // Lines printed after the list's own (a total, for instance).
    void setPrintTrailer(const QStringList& lines) { trailer_ = lines; }

    void btnTrovaClick();
    void btnStampaClick();

    // countLead + N + " schede." ("Il presente riepilogo contiene N schede.")
    QString countText(int count) const;

Q_SIGNALS:
    void lineChosen();      // a double-click on a line
    void closeRequested();  // btnChiudi

protected:
    // Lines wrap to the width of the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitRows();

    ListDesign design_;
    SummaryListModel* model_;
    QListView* list_;
    QLineEdit* txtTrova_;
    QLabel* lblTrovate_ = nullptr;
    FieldConventions* fields_;
    TrovaSuccessivo find_;
    QStringList trailer_;
};

struct ListWindowDesign {
    QString title;
    QSize size{862, 560};
    ListSource source;
    ListDesign list;
    // What a double-click writes, and the key it writes with when the window
    // has no caller key of its own.
    const FillTable* fills = nullptr;
    QString fixedKey;
    // Fixed lists: the records listed when the window is shown.
    std::function<bool(const storage::RecordView&)> filter;
};

// The width of a list window that shows the lines of `line` whole in `font`
// where the screen (`available` pixels wide) has room: from `designWidth` up
// to the width the fixed part of a line and a dozen characters of its last
// value need; `chrome` is what the window takes beside the text.
int listWindowWidth(const RigaRiepilogo& line, const QFont& font, int designWidth, int available, int chrome);

class ListWindow : public FixedDialog {
    Q_OBJECT
public:
    ListWindow(QWidget* owner, ListWindowDesign design);

    FinestraElenco* elenco() const { return elenco_; }
    const ListWindowDesign& design() const { return design_; }

    // Reloads the record of the chosen line into the caller, then closes.
    void lstRecordsDblClick();

protected:
    // The key the fill is applied with.
    virtual QString fillKey() const;
    void showEvent(QShowEvent* event) override;
    virtual void FormShow();
    virtual void FormClose();
    // Shows the archive-access failure in a plain box, with its cause (another
    // workstation holding the file) when there is one.
    void archiveFailure(const storage::FileStatus& status = {});

private:
    // Lists the records the filter lets through; the failure of the file, if any.
    storage::FileStatus fillList();

    ListWindowDesign design_;
    FinestraElenco* elenco_ = nullptr;
};

}  // namespace ui
