#include "platform/Application.h"

#include "platform/Services.h"

#include <exception>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The program ends only where it says so, never because a window closed.
    setQuitOnLastWindowClosed(false);
}

QString unexpectedErrorText(const char* what)
{
    QString text = QStringLiteral("Attenzione: si è verificato un errore imprevisto.");
    if (what && *what)
        text += u' ' + QString::fromLocal8Bit(what);
    return text;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        plain(nullptr, unexpectedErrorText(e.what()));
    } catch (...) {
        plain(nullptr, unexpectedErrorText(nullptr));
    }
    return false;
}

}  // namespace platform
