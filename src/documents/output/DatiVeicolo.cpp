#include "documents/output/DatiVeicolo.h"

#include "app/CallerKeys.h"
#include "app/ShellWidgets.h"
#include "core/Format.h"
#include "core/Text.h"
#include "documents/editor/DocumentEditor.h"
#include "storage/layouts/DocumentLayout.h"
#include "ui/Builders.h"
#include "ui/FieldConventions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace documents {

namespace {

// The editors that take the values back, by caller key, in the order the keys are tried.
constexpr app::CallerKey kTargets[] = {
    {u"preventivi", u"frmPreventivi"},
    {u"ndc", u"frmNDC"},
    {u"fatture", u"frmFatture"},
};

// Each box takes as many characters as the record field its label is saved in.
int capacityOf(const VehicleBox& box)
{
    const storage::Layout layout = storage::TSchedaDocumento;
    return layout.field(layout.indexOfControl(QLatin1String(box.label))).capacity;
}

QStringList boxNames()
{
    QStringList names;
    for (const VehicleBox& box : kVehicleBoxes)
        names << QLatin1String(box.edit);
    return names;
}

}  // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner)
    : ui::FixedDialog(owner, ui::Frame::FixedCentredOwner, QSize(560, 300)), fields_(new ui::FieldConventions(this))
{
    // FormCreate: the program's number and date format.
    core::applyProgramFormat();
    setObjectName(QStringLiteral("frmDatiVeicolo"));
    setWindowTitle(QStringLiteral(" Dati veicolo"));

    QVBoxLayout* layout = app::bandedBody(this, QStringLiteral("Dati veicolo"), QStringLiteral("imgVeicolo"),
                                          ui::Picture::Car, QMargins(22, 12, 22, 14));
    QWidget* body = layout->parentWidget();
    layout->addWidget(app::textLine(body, QStringLiteral("lblRigo01"),
                                    QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                                   "Salva per salvare le modifiche.")));
    body->findChild<QLabel*>(QStringLiteral("lblRigo01"))->setWordWrap(true);
    layout->addSpacing(6);

    // Two boxes a row, in Return order.
    QHBoxLayout* row = nullptr;
    for (std::size_t i = 0; i < std::size(kVehicleBoxes); ++i) {
        if (i % 2 == 0) {
            row = new QHBoxLayout;
            layout->addLayout(row);
        }
        const VehicleBox& box = kVehicleBoxes[i];
        ui::addEdit(row, QLatin1String(box.edit), QString::fromUtf8(box.caption), capacityOf(box));
    }
    layout->addStretch(1);

    auto* btnApplica = app::shellButton(body, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), 140);
    auto* btnAnnulla = app::shellButton(body, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 110);
    layout->addLayout(app::buttonRow({btnApplica, btnAnnulla}, true));
    ui::addMemoryLabel(body);

    fields_->highlight(boxNames());
    fields_->returnChain(boxNames(), true);
    fields_->foldOnRelease(QStringLiteral("txtTarga"), ui::Fold::Upper);

    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnAnnullaClick);
}

void TfrmDatiVeicolo::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    if (!event->spontaneous())
        findChild<QWidget*>(QStringLiteral("txtVeicolo"))->setFocus();
}

void TfrmDatiVeicolo::btnApplicaClick()
{
    const QString target = app::valueForKey(kTargets, ui::ChiaveChiamante(this));
    if (QWidget* editor = target.isEmpty() ? nullptr : ui::window(target)) {
        for (const VehicleBox& box : kVehicleBoxes)
            ui::setControlText(editor, QLatin1String(box.label),
                               core::platformTrim(ui::controlText(this, QLatin1String(box.edit))));
    }
    chiudi();
}

void openVehicleData(DocumentEditor& editor)
{
    ui::DialogoModale<TfrmDatiVeicolo>(&editor, [&editor](TfrmDatiVeicolo& dialog) {
        ui::setChiaveChiamante(&dialog, editor.kind().callerKey);
        for (const VehicleBox& box : kVehicleBoxes)
            ui::setControlText(&dialog, QLatin1String(box.edit),
                               core::platformTrim(ui::controlText(&editor, QLatin1String(box.label))));
    });
}

}  // namespace documents
