#pragma once
// The launcher of an RTF document (the extended contracts, the fine-appeal
// letter): a small dialog that explains what its button does; the button runs
// the document's writer when the caller key in lblMemory is the document's own,
// and then closes the dialog. With any other key it does nothing.
#include "ui/Windows.h"

#include <functional>

namespace ui {

struct RtfLauncherDesign {
    QString title;
    QString key;  // the caller key the writer runs for
    // The writer; it shows its own questions and messages, over `launcher`.
    std::function<void(QWidget* launcher)> writer;
    QSize size{388, 292};
};

class RtfLauncher : public FixedDialog {
    Q_OBJECT
public:
    RtfLauncher(QWidget* owner, RtfLauncherDesign design);

    void btnStampaClick();
    void btnAnnullaClick() { chiudi(); }

private:
    RtfLauncherDesign design_;
};

}  // namespace ui
