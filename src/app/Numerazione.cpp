/*
 * Maps the six caller keys to their settings sections, turns typed start numbers into whole
 * numbers, reads a section's numbering and computes the number a numbered editor's New proposes.
 * The dialog loads its section when it is shown, using the caller key that ImpostaNumerazione
 * stores on it beforehand. It normalises the start field when the field is left and again on
 * apply. It writes both values back and closes only when saving succeeds or the key names no
 * section.
 */
#include "app/Numerazione.h"

#include "app/CallerKeys.h"
#include "app/Settings.h"
#include "app/ShellWidgets.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "ui/FieldConventions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace app {

namespace {

// Each key's settings section, in the order the keys are tried.
constexpr CallerKey kSections[] = {
    {u"fatture", u"Numerazione Fatture"},
    {u"preventivi", u"Numerazione Preventivi"},
    {u"ndc", u"Numerazione Note di Credito"},
    {u"ddt", u"Numerazione Documenti di Trasporto"},
    {u"contrattinsc", u"Numerazione Contratti NSC"},
    {u"contrattincc", u"Numerazione Contratti NCC"},
};

// This limits typing in the field; normalisedStart itself does not cut a longer value.
constexpr int kStartCapacity = 5;

}  // namespace

QString numberingSection(const QString& key) { return valueForKey(kSections, key); }

QString normalisedStart(const QString& text)
{
    // A blank text or one that does not parse gives the default start "1".
    if (core::isBlank(text))
        return QStringLiteral("1");
    const std::optional<double> value = core::parseNumber(text);
    if (!value)
        return QStringLiteral("1");
    // The value is rounded to zero decimals and written in general form, so "00250" becomes "250".
    const QString written = core::formatGeneral(core::Rounder(*value, 0));
    const QString trimmed = core::platformTrim(written);
    // A written form that is blank after trimming, or that begins or ends with a comma, is also
    // replaced by "1".
    if (trimmed.isEmpty() || trimmed.startsWith(u',') || trimmed.endsWith(u','))
        return QStringLiteral("1");
    return written;
}

std::optional<Numbering> readNumbering(QWidget* window, const QString& key)
{
    const QString section = numberingSection(key);
    const SettingsFile settings(window);
    // When the file is unreadable the caller gets nothing and New does not go on.
    if (!settings.isReadable())
        return std::nullopt;
    // Only a blank start is replaced; the year text is kept as read and is compared later, in
    // proposedNumber.
    Numbering numbering{settings.value(section, kNumberingStartKey), settings.value(section, kNumberingYearKey)};
    if (core::isBlank(numbering.start))
        numbering.start = QStringLiteral("1");
    return numbering;
}

std::optional<QString> proposedNumber(const Numbering& numbering, qint64 count, const QDate& today)
{
    // A whole number: an optional sign and digits, no more than a start can sensibly have.
    const QString start = core::platformTrim(numbering.start);
    // `digits` is the index of the first digit, which is 1 after a sign. A size not above it means
    // the start is empty or only a sign.
    const qsizetype digits = (start.startsWith(u'+') || start.startsWith(u'-')) ? 1 : 0;
    // At most 15 characters keeps the value well inside qint64, so toLongLong cannot overflow.
    if (start.size() <= digits || start.size() > 15)
        return std::nullopt;
    // After the optional sign only ASCII digits pass, so "12a" or "1.5" gives nothing.
    for (qsizetype i = digits; i < start.size(); ++i)
        if (start[i] < u'0' || start[i] > u'9')
            return std::nullopt;
    // For example, start "100" with 7 records gives "107".
    QString number = QString::number(start.toLongLong() + count);
    // The trimmed text must match exactly, so "Si" or "sì" add no year.
    if (core::platformTrim(numbering.year) == QStringLiteral("Sì"))
        number += u'/' + QString::asprintf("%04d", today.year());
    return number;
}

TfrmNumerazione::TfrmNumerazione(QWidget* owner) : ui::FixedDialog(owner, ui::Frame::FixedCentredOwner, QSize(420, 373))
{
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));

    QVBoxLayout* layout = bandedBody(this, QStringLiteral("Numerazione"), QStringLiteral("imgNumerazione"),
                                     ui::Picture::Documents, QMargins(22, 12, 22, 14));
    QWidget* body = layout->parentWidget();
    layout->setSpacing(2);

    const TextStyle firebrick{QStringLiteral("Verdana"), 9, false, kFirebrick};
    const char* lines[] = {"Utilizzare la presente funzione se si vuole", "far partire la numerazione automatica dei",
                           "documenti da un numero superiore a 1.",       "Attenzione: per sfruttare la numerazione",
                           "automatica bisogna premere il pulsante",      "Nuovo prima di compilare il documento."};
    // The first three lines use the default style. The last three come after an 8-pixel gap in
    // firebrick, and the objects are named lblRigo01 to lblRigo06.
    for (int i = 0; i < 6; ++i) {
        if (i == 3)
            layout->addSpacing(8);
        layout->addWidget(textLine(body, QStringLiteral("lblRigo0%1").arg(i + 1), QString::fromUtf8(lines[i]),
                                   i < 3 ? TextStyle{} : firebrick));
    }
    layout->addSpacing(10);

    auto* grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), body);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    auto* group = new QHBoxLayout(grpNumerazione);
    group->setContentsMargins(12, 10, 12, 10);
    txtInizio_ = shellEdit(grpNumerazione, QStringLiteral("txtInizio"), QStringLiteral("Verdana"));
    // This "1" shows until showEvent loads the section.
    txtInizio_->setText(QStringLiteral("1"));
    txtInizio_->setAlignment(Qt::AlignCenter);
    txtInizio_->setFixedWidth(110);
    group->addStretch(1);
    group->addWidget(txtInizio_);
    group->addStretch(1);
    layout->addWidget(grpNumerazione);
    layout->addSpacing(6);

    chkTipo_ = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), body);
    chkTipo_->setObjectName(QStringLiteral("chkTipo"));
    QFont checkFont(QStringLiteral("Arial"));
    checkFont.setPointSize(8);
    checkFont.setBold(true);
    chkTipo_->setFont(checkFont);
    layout->addWidget(chkTipo_);
    layout->addStretch(1);

    auto* btnApplica = shellButton(body, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), 140);
    auto* btnAnnulla = shellButton(body, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 110);
    layout->addLayout(buttonRow({btnApplica, btnAnnulla}, true));
    ui::addMemoryLabel(body);

    // FormCreate: the field takes at most five digits.
    ui::setCapacity(txtInizio_, kStartCapacity, ui::Keys::Digits);
    auto* conventions = new ui::FieldConventions(this);
    conventions->highlight({QStringLiteral("txtInizio")});
    conventions->keys(QStringLiteral("txtInizio"), ui::Keys::Digits);
    // Return moves the focus to the apply button instead of applying at once.
    conventions->onReturn(QStringLiteral("txtInizio"), [btnApplica] { btnApplica->setFocus(Qt::TabFocusReason); });
    conventions->onExit(QStringLiteral("txtInizio"), [this] { txtInizioExit(); });

    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
}

void TfrmNumerazione::showEvent(QShowEvent* event)
{
    ui::FixedDialog::showEvent(event);
    // Show events that come from the window system, such as a restore, do not reload the values,
    // so edits that were typed but not applied stay.
    if (event->spontaneous())
        return;
    const QString section = numberingSection(ui::ChiaveChiamante(this));
    // An unknown key leaves the field as it is; a blank field then falls back to "1" below.
    if (!section.isEmpty()) {
        const SettingsFile settings(this);
        txtInizio_->setText(settings.value(section, kNumberingStartKey));
        // The box is ticked only for an exact, untrimmed "Sì".
        chkTipo_->setChecked(settings.value(section, kNumberingYearKey) == QStringLiteral("Sì"));
    }
    if (core::isBlank(txtInizio_->text()))
        txtInizio_->setText(QStringLiteral("1"));
    txtInizio_->setFocus();
}

void TfrmNumerazione::txtInizioExit() { txtInizio_->setText(normalisedStart(txtInizio_->text())); }

void TfrmNumerazione::btnApplicaClick()
{
    // The field's exit has run when the focus left it; a start never left is
    // normalised here, so the file always holds a whole number.
    txtInizioExit();
    const QString section = numberingSection(ui::ChiaveChiamante(this));
    // With an unknown key nothing is written and the dialog still closes.
    if (!section.isEmpty()) {
        SettingsFile settings(this);
        settings.setValue(section, kNumberingStartKey, core::platformTrim(txtInizio_->text()));
        settings.setValue(section, kNumberingYearKey,
                          chkTipo_->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No"));
        // A failed save leaves the dialog open, with its values, so the user can try again or
        // cancel.
        if (!settings.save())
            return;
    }
    chiudi();
}

void TfrmNumerazione::btnAnnullaClick() { chiudi(); }

void ImpostaNumerazione(QWidget* owner, const QString& key, const QString& title)
{
    // The key must be in place before the dialog is shown, because showEvent reads it to choose
    // the section.
    ui::DialogoModale<TfrmNumerazione>(owner, [&](TfrmNumerazione& dialog) {
        ui::setChiaveChiamante(&dialog, key);
        dialog.setWindowTitle(title);
    });
}

}  // namespace app
