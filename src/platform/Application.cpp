#include "platform/Application.h"

#include "platform/Services.h"
#include "storage/LockWait.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QThread>
#include <QTranslator>

#include <exception>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The program ends only where it says so, never because a window closed.
    setQuitOnLastWindowClosed(false);
    // A window without a title of its own shows the program's name, not the
    // executable's. (The display name is left alone: on X11 it would be added
    // to every window's title.)
    setApplicationName(QStringLiteral("Corvesta"));
    installQtTranslation(*this);
    // Only while a lock is actually waited for, never around an action that
    // finds it free; the cursor belongs to this thread (a part of a register
    // read on a worker waits without it).
    const auto here = [] { return QThread::currentThread() == QCoreApplication::instance()->thread(); };
    storage::setLockWaitHooks({[here] {
                                   if (here())
                                       QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                               },
                               [here] {
                                   if (here())
                                       QGuiApplication::restoreOverrideCursor();
                               }});
}

Application::~Application() { storage::setLockWaitHooks({}); }

bool installQtTranslation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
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
