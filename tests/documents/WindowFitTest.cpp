// Every long-lived window of the program and every dialog its commands open
// fits the 1016 x 713 client area the windows are designed for, and the
// fields that must show their values whole are wide enough in their font.
//
// To look at the windows: run this test on a display (an X server of
// 1024 x 768 or 1366 x 768) with CORVESTA_GRAB_DIR naming a folder; each
// window is saved there as a picture in every state the test drives it to.
// CORVESTA_WINDOW_SIZES prints the size each window needs.
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "documents/editor/DocumentEditor.h"
#include "storage/layouts/BookingLayout.h"
#include "storage/layouts/ContractNccLayout.h"
#include "storage/layouts/ContractNscLayout.h"
#include "storage/layouts/CustomerLayout.h"
#include "storage/layouts/DocumentLayout.h"
#include "storage/layouts/FineLayout.h"
#include "storage/layouts/RateLayout.h"
#include "storage/layouts/ScheduleLayout.h"
#include "storage/layouts/VehicleLayout.h"
#include "support/Harness.h"
#include "support/ProgramTables.h"
#include "support/Records.h"
#include "support/Widgets.h"
#include "ui/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <iostream>
#include <map>
#include <set>

using namespace testing_support;

namespace {

constexpr QSize kDesignArea(1016, 713);

// The worst tax code for the width of a field: sixteen characters, its letters
// the widest capitals.
const QString kWidestTaxCode = QStringLiteral("WWWWWW00W00W000W");

// The room a line edit leaves for its text: its contents less the text
// margins and the two pixels the edit keeps on either side.
int textRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// The size a window's contents need, with the frame the platform draws round it.
QSize neededSize(QWidget* window)
{
    window->ensurePolished();
    QSize needed = window->minimumSizeHint();
    if (QLayout* layout = window->layout()) {
        layout->activate();
        needed = layout->totalMinimumSize();
    }
    if (window->isVisible())
        needed += window->frameGeometry().size() - window->geometry().size();
    return needed;
}

bool isFixed(const QWidget* window) { return window->minimumSize() == window->maximumSize(); }

bool isCloser(const QString& name)
{
    return name.contains(QLatin1String("Esci")) || name == QLatin1String("btnChiudi") ||
           name == QLatin1String("btnAnnulla") || name == QLatin1String("btnClose");
}

// The command buttons a user can press in a window right now.
std::vector<QAbstractButton*> commands(QWidget* window)
{
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b))
            continue;
        if (b->objectName().isEmpty() || isCloser(b->objectName()) || !b->isVisibleTo(window) || !b->isEnabled())
            continue;
        found.push_back(b);
    }
    return found;
}

class WindowsFit : public HarnessTest {
protected:
    void SetUp() override
    {
        seedRegisters();
        program.create(&documents::createProgramWindows);
        grabFolder = qEnvironmentVariable("CORVESTA_GRAB_DIR");
        h.dialogs.always([this](QDialog& dialog) { dialogOpened(dialog); });
    }

    // Two records in every register and this year's archives, every text as
    // long as its field holds, so that lists show full lines.
    static void seedRegisters()
    {
        const std::pair<const char*, storage::Layout> files[] = {
            {"Clienti.wqk", storage::TSchedaCliente},    {"Flotta_Automezzi.wqk", storage::TSchedaAutomezzo},
            {"Tariffario.wqk", storage::TSchedaTariffa}, {"Multe.wqk", storage::TSchedaMulta},
            {"2025.car", storage::TSchedaPrenotazione},  {"2025.nsc", storage::TSchedaContrattoNSC},
            {"2025.ncc", storage::TSchedaContrattoNCC},  {"2025.sca", storage::TSchedaScadenza},
            {"2025.pre", storage::TSchedaDocumento},     {"2025.fat", storage::TSchedaDocumento},
            {"2025.ndc", storage::TSchedaDocumento},     {"2025.ddt", storage::TSchedaDDT},
        };
        for (const auto& [file, layout] : files) {
            std::vector<storage::Record> records;
            for (const char* tag : {"primo", "secondo"}) {
                std::map<QString, QString> dated;
                for (const char* field : {"Data", "TotImponibile", "TotImposta", "TotEsente", "TotFattura"})
                    if (layout.indexOf(QLatin1String(field)) >= 0)
                        dated[QLatin1String(field)] = QLatin1String(field) == QLatin1String("Data")
                                                          ? QStringLiteral("05/03/2025")
                                                          : QStringLiteral("123456,78");
                records.push_back(filledRecord(layout, QLatin1String(tag), dated));
            }
            appendRecords(QLatin1String(file), layout, records);
        }
    }

    // Notes what `window` needs as it stands, and checks its fields at the
    // design size.
    void look(QWidget* window, const QString& name, const QString& state)
    {
        QApplication::processEvents();
        if (!grabFolder.isEmpty()) {
            // As the user sees it: a window that fills the screen fills it.
            if (!isFixed(window))
                window->setGeometry(window->screen()->availableGeometry());
            QApplication::processEvents();
            QDir().mkpath(grabFolder);
            window->grab().save(grabFolder + u'/' + name + u'-' + state + QStringLiteral(".png"));
        }
        const QSize needed = neededSize(window);
        QSize& widest = needs[name];
        widest = widest.expandedTo(needed);
        if (isFixed(window)) {
            // A fixed frame holds all its contents, and is never larger than
            // the design area (or the screen, where a list widens to it).
            const QSize frame = window->frameGeometry().size() - window->geometry().size();
            const QSize fixed = window->minimumSize() + frame;
            if (needed.width() > fixed.width() || needed.height() > fixed.height())
                squeezed.insert(name);
            const QSize screen = window->screen()->availableGeometry().size();
            QSize& largest = fixedSizes[name];
            largest = largest.expandedTo(fixed);
            limits[name] = kDesignArea.expandedTo(screen);
        } else {
            window->resize(kDesignArea.expandedTo(needed));
            if (window->layout())
                window->layout()->activate();
        }
        checkFields(window, name);
    }

    // Notes every field of `window` that cannot show its value whole.
    void checkFields(QWidget* window, const QString& name)
    {
        const auto note = [&](const QWidget* field, const QString& text) {
            cut.insert(name + u' ' + field->objectName() + QStringLiteral(" cuts \"") + text + u'"');
        };
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (edit->isVisibleTo(window) && edit->objectName().startsWith(QLatin1String("txtCodFisc")) &&
                textRoom(edit) < QFontMetrics(edit->font()).horizontalAdvance(kWidestTaxCode))
                note(edit, kWidestTaxCode);
        }
        for (QComboBox* combo : window->findChildren<QComboBox*>()) {
            if (!combo->isVisibleTo(window) || !combo->lineEdit())
                continue;
            const QFontMetrics metrics(combo->lineEdit()->font());
            for (int i = 0; i < combo->count(); ++i)
                if (textRoom(combo->lineEdit()) < metrics.horizontalAdvance(combo->itemText(i)))
                    note(combo, combo->itemText(i));
        }
    }

    void dialogOpened(QDialog& dialog)
    {
        const QString name = QString::fromLatin1(dialog.metaObject()->className()).section(u':', -1);
        dialog.show();
        look(&dialog, name, QStringLiteral("shown"));
        // Each kind of dialog is also driven once through its own buttons.
        if (depth < 2 && driven.insert(name).second) {
            ++depth;
            for (QAbstractButton* button : commands(&dialog)) {
                if (!dialog.isVisible())
                    dialog.show();
                button->click();
                look(&dialog, name, button->objectName());
            }
            --depth;
        }
        dialog.hide();
    }

    // Shows a long-lived window as the user reaches it, alone; a yearly
    // editor opens the current year.
    void reach(QWidget* window)
    {
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != window && other->isVisible())
                other->hide();
        ui::showWindow(window);
        if (auto* open = window->findChild<QAbstractButton*>(QStringLiteral("btnApri")); open && open->isVisible())
            open->click();
        // A document editor is reached through its menu, which opens the year.
        if (auto* editor = qobject_cast<documents::DocumentEditor*>(window))
            documents::openArchiveYear(*editor, u"2025");
    }

    app::Program program;
    QString grabFolder;
    std::map<QString, QSize> needs;
    std::set<QString> driven;
    std::set<QString> cut;
    std::set<QString> squeezed;
    std::map<QString, QSize> fixedSizes;
    std::map<QString, QSize> limits;
    int depth = 0;
};

TEST_F(WindowsFit, EveryWindowAndDialogFitsTheDesignAreaAndShowsItsValuesWhole)
{
    for (const char* variable : kLongLivedWindows) {
        const QString name = QLatin1String(variable);
        QWidget* window = ui::window(name);
        ASSERT_TRUE(window) << variable;
        // As it opens (a yearly editor on its year panel), then reached for work.
        ui::showWindow(window);
        look(window, name, QStringLiteral("shown"));
        reach(window);
        look(window, name, QStringLiteral("reached"));
        std::vector<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : commands(window))
            buttons.emplace_back(b);
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (!button)
                continue;
            if (!window->isVisible() || !button->isVisibleTo(window))
                reach(window);
            if (!button->isVisibleTo(window))
                continue;
            button->click();
            if (window->isVisible())
                look(window, name, button->objectName());
        }
        window->hide();
    }

    // The long-list dialogs, searches and imports were among those measured.
    for (const char* dialog : {"TfrmListino", "TfrmRiepAnnuale", "TfrmRiepMensile", "TfrmRiepTrimestrale",
                               "TfrmTrovaClienti", "DocumentSearch", "TfrmImpContrattiNSC", "TfrmImportaPreventivi"})
        EXPECT_EQ(needs.count(QLatin1String(dialog)), 1u) << dialog;
    for (const QString& field : cut)
        ADD_FAILURE() << field.toStdString();
    for (const QString& window : squeezed)
        ADD_FAILURE() << window.toStdString() << " squeezes its contents into its fixed frame";
    for (const auto& [name, size] : fixedSizes) {
        EXPECT_LE(size.width(), limits[name].width()) << name.toStdString();
        EXPECT_LE(size.height(), limits[name].height()) << name.toStdString();
    }
    const bool report = qEnvironmentVariableIsSet("CORVESTA_WINDOW_SIZES");
    for (const auto& [name, size] : needs) {
        if (report)
            std::cout << name.toStdString() << ' ' << size.width() << 'x' << size.height() << '\n';
        EXPECT_LE(size.width(), kDesignArea.width()) << name.toStdString();
        EXPECT_LE(size.height(), kDesignArea.height()) << name.toStdString();
    }
}

// Pointing at a control writes its hint into the hint line, and clicking into a
// field shows its highlight: at the design size nothing in any long-lived
// window moves for either, so the control under the pointer stays there.
TEST_F(WindowsFit, AHintOrAHighlightShownMovesNothing)
{
    for (const char* variable : kLongLivedWindows) {
        SCOPED_TRACE(variable);
        QWidget* window = ui::window(QLatin1String(variable));
        ASSERT_TRUE(window);
        reach(window);
        look(window, QLatin1String(variable), QStringLiteral("reached"));
        QApplication::processEvents();
        const auto places = [window] {
            std::map<QWidget*, QRect> at;
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->isVisibleTo(window))
                    at[w] = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
            return at;
        };
        const std::map<QWidget*, QRect> before = places();
        for (const auto& [w, place] : before) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w, &enter);
            if (w->focusPolicy() & Qt::ClickFocus)
                w->setFocus(Qt::MouseFocusReason);
            if (window->layout())
                window->layout()->activate();
            QApplication::processEvents();
            for (const auto& [other, was] : places())
                if (before.count(other) && before.at(other) != was)
                    ADD_FAILURE() << variable << ": pointing at " << w->objectName().toStdString() << " moves "
                                  << other->objectName().toStdString();
        }
        window->hide();
    }
}

}  // namespace
