// Every long-lived window of the program and every dialog its commands open
// fits the 1016 x 713 client area the windows are designed for, and the
// fields that must show their values whole are wide enough in their font.
#include "app/Program.h"
#include "documents/ProgramWindows.h"
#include "support/Harness.h"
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

const char* const kLongLivedWindows[] = {
    "frmPassword",     "frmCambiaPassword", "frmAvvio",         "frmMenuContratti", "frmMenuPreventivi",
    "frmMenuFatture",  "frmMenuRiepilogo",  "frmClienti",       "frmFlotta",        "frmTariffario",
    "frmPrenotazioni", "frmMulte",          "frmScadenzario",   "frmContrattiNSC",  "frmContrattiNCC",
    "frmPreventivi",   "frmDDT",            "frmNDC",           "frmFatture",       "frmStatistiche",
};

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

// The size a window needs: what its layout asks for, or its fixed size.
QSize neededSize(QWidget* window)
{
    window->ensurePolished();
    QSize needed = window->minimumSize();
    if (QLayout* layout = window->layout()) {
        layout->activate();
        needed = needed.expandedTo(layout->totalMinimumSize());
    } else {
        needed = needed.expandedTo(window->minimumSizeHint());
    }
    // A frame drawn by the window manager (none on the test platform).
    if (window->isVisible())
        needed += window->frameGeometry().size() - window->geometry().size();
    return needed;
}

bool isCloser(const QString& name)
{
    return name.contains(QLatin1String("Esci")) || name == QLatin1String("btnChiudi")
           || name == QLatin1String("btnAnnulla") || name == QLatin1String("btnClose");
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
        program.create(&documents::createProgramWindows);
        grabFolder = qEnvironmentVariable("CORVESTA_GRAB_DIR");
        h.dialogs.always([this](QDialog& dialog) { dialogOpened(dialog); });
    }

    // Notes what `window` needs as it stands, and checks its fields at the
    // design size.
    void look(QWidget* window, const QString& name, const QString& state)
    {
        QApplication::processEvents();
        if (!grabFolder.isEmpty()) {
            // As the user sees it: a long-lived window as it opens, a dialog as shown.
            if (!qobject_cast<QDialog*>(window))
                ui::showWindow(window);
            QApplication::processEvents();
            QDir().mkpath(grabFolder);
            window->grab().save(grabFolder + u'/' + name + u'-' + state + QStringLiteral(".png"));
        }
        const QSize needed = neededSize(window);
        QSize& widest = needs[name];
        widest = widest.expandedTo(needed);
        if (window->isWindow() && window->maximumSize() != window->minimumSize()) {
            window->resize(kDesignArea.expandedTo(needed));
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
            if (edit->isVisibleTo(window) && edit->objectName().startsWith(QLatin1String("txtCodFisc"))
                && textRoom(edit) < QFontMetrics(edit->font()).horizontalAdvance(kWidestTaxCode))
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
    }

    app::Program program;
    QString grabFolder;
    std::map<QString, QSize> needs;
    std::set<QString> driven;
    std::set<QString> cut;
    int depth = 0;
};

TEST_F(WindowsFit, EveryWindowAndDialogFitsTheDesignAreaAndShowsItsValuesWhole)
{
    for (const char* variable : kLongLivedWindows) {
        const QString name = QLatin1String(variable);
        QWidget* window = ui::window(name);
        ASSERT_TRUE(window) << variable;
        reach(window);
        look(window, name, QStringLiteral("shown"));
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
    const bool report = qEnvironmentVariableIsSet("CORVESTA_WINDOW_SIZES");
    for (const auto& [name, size] : needs) {
        if (report)
            std::cout << name.toStdString() << ' ' << size.width() << 'x' << size.height() << '\n';
        EXPECT_LE(size.width(), kDesignArea.width()) << name.toStdString();
        EXPECT_LE(size.height(), kDesignArea.height()) << name.toStdString();
    }
}

}  // namespace
