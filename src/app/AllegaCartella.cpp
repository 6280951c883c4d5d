/*
 * Builds a fixed dialog with three attachment slots, each a read-only path field with browse, open
 * and clear buttons and a free description field. openAttachments copies six values from an
 * editor's hidden labels into the dialog's fields and stores the caller key; btnApplicaClick
 * copies the fields back into the window that key names. valuePairs supplies the same
 * label-to-field mapping for both directions. Browsing refuses paths with characters outside
 * Windows-1252 or longer than the stored field, and each slot's Open button follows whether its
 * path is blank through the textChanged signal.
 */
#include "app/AllegaCartella.h"

#include "app/CallerKeys.h"
#include "app/Pictures.h"
#include "app/ShellWidgets.h"
#include "core/Text.h"
#include "platform/OpenTarget.h"
#include "platform/Services.h"
#include "storage/RecordLayout.h"
#include "storage/Windows1252.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// Each key's target window, in the order the keys are tried.
constexpr CallerKey kTargets[] = {
    {u"flotta", u"frmFlotta"}, {u"clienti", u"frmClienti"},           {u"tariffario", u"frmTariffario"},
    {u"multe", u"frmMulte"},   {u"contrattinsc", u"frmContrattiNSC"}, {u"contrattincc", u"frmContrattiNCC"},
};

// Indexed by slot in the captions, so it holds one entry per slot.
const char* const kOrdinals[] = {"1°", "2°", "3°"};

// "01", "02", "03" for slots 0, 1, 2.
QString suffix(int slot) { return QStringLiteral("0%1").arg(slot + 1); }

// The editor's label and the dialog's field of each value, in the order they are written.
struct Pair {
    // Name of the hidden label in the editor.
    QString label;
    // Name of the control in this dialog.
    QString field;
};
// Slot by slot, the file pair comes before the description pair: slot 1 gives lblFile02/txtFile02
// at index 2 and lblDesc02/txtDesc02 at index 3.
std::array<Pair, 2 * TfrmAllegaCartella::kSlots> valuePairs()
{
    std::array<Pair, 2 * TfrmAllegaCartella::kSlots> pairs;
    for (int slot = 0; slot < TfrmAllegaCartella::kSlots; ++slot) {
        pairs[2 * slot] = {QStringLiteral("lblFile") + suffix(slot), QStringLiteral("txtFile") + suffix(slot)};
        pairs[2 * slot + 1] = {QStringLiteral("lblDesc") + suffix(slot), QStringLiteral("txtDesc") + suffix(slot)};
    }
    return pairs;
}

}  // namespace

// Looks the key up in kTargets.
QString attachmentTarget(const QString& key) { return valueForKey(kTargets, key); }

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : ui::FixedDialog(owner, ui::Frame::FixedCentredScreen, QSize(634, 534))
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));

    QVBoxLayout* layout = bandedBody(this, QStringLiteral("Allega file"), QStringLiteral("imgAllegati"),
                                     ui::Picture::Documents, QMargins(20, 10, 20, 12));
    // Every control of the dialog is created as a child of this body widget.
    QWidget* body = layout->parentWidget();
    layout->setSpacing(2);
    const char* lines[] = {
        "Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.",
        "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
        "Per aprire un file è sufficiente premere il pulsante Apri.",
    };
    for (int i = 0; i < 3; ++i)
        layout->addWidget(textLine(body, QStringLiteral("lblRigo0%1").arg(i + 1), QString::fromUtf8(lines[i]),
                                   {QStringLiteral("Verdana"), 8}));
    layout->addSpacing(8);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const TextStyle caption{QStringLiteral("Verdana"), 8, true, QColor(0x1F, 0x4E, 0x79)};
    for (int slot = 0; slot < kSlots; ++slot) {
        const QString ordinal = QString::fromUtf8(kOrdinals[slot]);
        // Each slot takes five grid rows: path caption, path row with its buttons, description
        // caption, description, spacer; slot 2 starts at row 10.
        const int row = slot * 5;
        Slot& s = slots_[slot];
        // Caption labels are numbered 2*slot+1 and 2*slot+2, so slot 0 has lblCampo01 and
        // lblCampo02 and slot 2 has lblCampo05 and lblCampo06.
        grid->addWidget(textLine(body, QStringLiteral("lblCampo0%1").arg(2 * slot + 1),
                                 QStringLiteral("Percorso ") + ordinal + QStringLiteral(" file allegato:"), caption),
                        row, 0, 1, 4);
        s.file = shellEdit(body, QStringLiteral("txtFile") + suffix(slot), QStringLiteral("Verdana"));
        // The user cannot type a path; it changes only through browsing, clearing or text set by
        // code.
        s.file->setReadOnly(true);
        s.file->setFocusPolicy(Qt::ClickFocus);
        s.file->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E6E6E6; color: #505050; }"));
        grid->addWidget(s.file, row + 1, 0);
        auto* browse = shellButton(body, QStringLiteral("btnSfoglia") + suffix(slot), QStringLiteral("Sfoglia..."), 90);
        s.open = shellButton(body, QStringLiteral("btnApri") + suffix(slot), QStringLiteral("Apri"), 70);
        // Starts disabled; txtFileChange enables it once the path is not blank.
        s.open->setEnabled(false);
        auto* clear = new ui::PictureButton(body, QStringLiteral("imgCancella") + suffix(slot), ui::Picture::Clear,
                                            QColor(0xC6, 0x28, 0x28), QSize(24, 24));
        grid->addWidget(browse, row + 1, 1);
        grid->addWidget(s.open, row + 1, 2);
        grid->addWidget(clear, row + 1, 3);
        grid->addWidget(textLine(body, QStringLiteral("lblCampo0%1").arg(2 * slot + 2),
                                 QStringLiteral("Descrizione ") + ordinal + QStringLiteral(" file allegato:"), caption),
                        row + 2, 0, 1, 4);
        s.description = shellEdit(body, QStringLiteral("txtDesc") + suffix(slot), QStringLiteral("Verdana"));
        grid->addWidget(s.description, row + 3, 0, 1, 4);
        // The spacer row goes only between slots, not after the last one.
        if (slot + 1 < kSlots)
            grid->setRowMinimumHeight(row + 4, 12);

        // Each lambda captures its slot by value, so every button acts on its own row.
        connect(browse, &QPushButton::clicked, this, [this, slot] { btnSfogliaClick(slot); });
        connect(s.open, &QPushButton::clicked, this, [this, slot] { btnApriClick(slot); });
        connect(clear, &QAbstractButton::clicked, this, [this, slot] { imgCancellaClick(slot); });
        // textChanged also fires for text set by code, so pre-filled paths enable their Open
        // buttons as well.
        connect(s.file, &QLineEdit::textChanged, this, [this, slot] { txtFileChange(slot); });
    }
    layout->addLayout(grid);
    layout->addStretch(1);

    auto* btnApplica = shellButton(body, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), 140);
    auto* btnAnnulla = shellButton(body, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 110);
    layout->addLayout(buttonRow({btnApplica, btnAnnulla}));
    ui::addMemoryLabel(body);

    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

void TfrmAllegaCartella::btnSfogliaClick(int slot)
{
    const QString path = platform::fileDialogs().openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                                          QString(), QStringLiteral("Tutti i file (*)"));
    // An empty path means the file dialog was cancelled; the slot keeps its old path.
    if (path.isEmpty())
        return;
    // A path stored with "?" in place of a character could never be opened again.
    if (const QStringList outside = storage::outsideWindows1252(path); !outside.isEmpty()) {
        // The characters the check returns are listed in the warning, separated by spaces.
        platform::warning(this, QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri che non "
                                               "possono essere salvati in archivio: %1\n\r\n\rIl file non è stato "
                                               "allegato. Rinominarlo, o spostarlo in una cartella il cui nome non "
                                               "contenga tali caratteri, e sceglierlo di nuovo.")
                                    .arg(outside.join(u' ')));
        return;
    }
    // Nor could a path cut to the length its field holds.
    constexpr int kPathCapacity = storage::kAttachmentFields[0].capacity;
    // After the Windows-1252 check every character is a single UTF-16 unit, so size() is the
    // character count.
    if (path.size() > kPathCapacity) {
        platform::warning(this, QStringLiteral("Attenzione: il percorso del file scelto è lungo %1 caratteri e "
                                               "l'archivio ne può contenere al massimo %2.\n\r\n\rIl file non è "
                                               "stato allegato. Spostarlo in una cartella dal percorso più breve, "
                                               "e sceglierlo di nuovo.")
                                    .arg(path.size())
                                    .arg(kPathCapacity));
        return;
    }
    // Setting the text fires txtFileChange, which enables this slot's Open button.
    slots_[slot].file->setText(path);
}

void TfrmAllegaCartella::btnApriClick(int slot)
{
    const QString path = core::platformTrim(slots_[slot].file->text());
    // A blank path does nothing; otherwise the trimmed path is passed to TMisc::Open wrapped in
    // double quotes.
    if (!path.isEmpty())
        platform::TMisc::Open(u'"' + path + u'"', this);
}

// Clearing fires txtFileChange, which disables the Open button again.
void TfrmAllegaCartella::imgCancellaClick(int slot) { slots_[slot].file->clear(); }

void TfrmAllegaCartella::txtFileChange(int slot)
{
    // A path of only blanks counts as empty, so Open stays disabled for it.
    slots_[slot].open->setEnabled(!core::isBlank(slots_[slot].file->text()));
}

void TfrmAllegaCartella::btnApplicaClick()
{
    // The caller key was stored by openAttachments; an unknown key yields an empty target and the
    // dialog returns without writing or closing.
    const QString target = attachmentTarget(ui::ChiaveChiamante(this));
    if (target.isEmpty())
        return;
    QWidget* editor = ui::window(target);
    for (const Pair& pair : valuePairs())
        ui::setControlText(editor, pair.label, core::platformTrim(ui::controlText(this, pair.field)));
    // Closes only after every value has been written.
    chiudi();
}

void TfrmAllegaCartella::btnAnnullaClick() { chiudi(); }

void openAttachments(QWidget* editor, const QString& key)
{
    // The callback stores the key before copying values, so btnApplicaClick can later find the
    // target window; the copied paths enable their Open buttons through textChanged.
    ui::DialogoModale<TfrmAllegaCartella>(editor, [&](TfrmAllegaCartella& dialog) {
        ui::setChiaveChiamante(&dialog, key);
        for (const Pair& pair : valuePairs())
            ui::setControlText(&dialog, pair.field, core::platformTrim(ui::controlText(editor, pair.label)));
    });
}

}  // namespace app
