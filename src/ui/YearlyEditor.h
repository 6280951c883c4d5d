#pragma once
// The register editor of a yearly register (`ArchivioAnnuale`): each time it is
// shown it opens on its start panel `panAvvio` (the year field `txtAnno` with
// the current year, the open button `btnApri`, the help and exit images
// `imgGuida` and `imgEsci`) with its base title; an accepted year
// (`SceltaAnnoArchivio`) puts the year's path into the hidden label `lblFile`,
// adds " anno " and the year to the title, swaps the start panel for the work
// panel `panContainer` and clears the form for a new record. The previous
// `lblFile` stays in force until a new year is accepted.
#include "ui/RegisterEditor.h"
#include "ui/YearChooser.h"

#include <vector>

class QHBoxLayout;
class QLineEdit;

namespace ui {

// A line of text of the start panel: its label's name and its text.
struct StartLine {
    QString name;
    QString text;
};

struct YearlyEditorDesign {
    QString extension;  // ".car"
    // The picture of the start panel and its lines above the year field.
    Picture picture = Picture::Calendar;
    std::vector<StartLine> startLines = {
        {QStringLiteral("lblRigo01"), QStringLiteral("Indicare l'anno solare e premere Apri.")}};
    // The width of the year card (narrower where areas stand beside it).
    int cardWidth = 420;
};

class YearlyRegisterEditor : public RegisterEditor {
    Q_OBJECT
public:
    YearlyRegisterEditor(RegisterEditorDesign design, YearlyEditorDesign yearly, QWidget* parent = nullptr);

    void btnApriClick();

    QWidget* panAvvio() const { return panAvvio_; }
    QWidget* panContainer() const { return panContainer_; }
    QLineEdit* txtAnno() const { return txtAnno_; }
    // The row in the middle of the start panel that holds the year card; a
    // window adds areas of its own beside the card (the schedule's calendar).
    QHBoxLayout* startRow() const { return startRow_; }

protected:
    // Lays out the start panel and, in the work panel, the editor's frame (see
    // RegisterEditor::buildFrame); returns the layout that takes the sections.
    QVBoxLayout* buildYearlyFrame(const std::vector<Command>& commands, const QString& initialHint,
                                  bool commandsOnTop = false);
    // The window's own steps once a year is accepted, after lblFile and the
    // title and before the panels change (the year labels of the bookings).
    virtual void yearOpened(const ArchivioAnnuale& archive) {}
    void FormShow() override;

private:
    YearlyEditorDesign yearly_;
    QWidget* panAvvio_ = nullptr;
    QWidget* panContainer_ = nullptr;
    QLineEdit* txtAnno_ = nullptr;
    QHBoxLayout* startRow_ = nullptr;
};

}  // namespace ui
