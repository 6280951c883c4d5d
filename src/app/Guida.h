#pragma once
// The help window and contextual help (`GuidaContestuale`): every window's help
// button opens a fresh help window with a topic, a title and a text.
#include "ui/Windows.h"

#include <QString>

class QLabel;
class QPlainTextEdit;

namespace app {

class LinkLabel;

// A help topic: its title (written into lblTitolo) and its text, paragraphs
// separated by an empty line (CR LF CR LF).
struct HelpTopic {
    QString title;
    QString text;
};

// The topic kept in the resource ":/help/<name>.txt" (UTF-8): its first line is the
// title, then come the paragraphs, separated by empty lines; the lines of one
// paragraph are joined with a blank. A missing resource gives an empty topic.
HelpTopic helpTopic(const QString& name);

// The paragraphs of a topic text.
QStringList helpParagraphs(const QString& text);

// `TfrmGuida`: the topic's title and its read-only text, a link to the manual
// "Guida.pdf" in the program folder (written first when missing, app/Manual.h),
// and "Chiudi".
class TfrmGuida : public ui::FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner);

    void setTopic(const QString& title, const QString& text);

    void btnChiudiClick();
    void lnkWebClick();

private:
    QLabel* lblTitolo_;
    QPlainTextEdit* txtGuida_;
};

// `GuidaContestuale`: a new help window owned by `owner`, with the title and the
// text, shown modally and freed. The program installs it as ui::GuidaContestuale,
// which the register windows call.
void GuidaContestuale(QWidget* owner, const QString& title, const QString& text);
void GuidaContestuale(QWidget* owner, const HelpTopic& topic);

}  // namespace app
