#pragma once
#include <QApplication>

namespace platform {

// The program's application object: Qt's own texts in Italian, the program's
// name for untitled windows, the busy cursor while a lock held by another
// workstation is waited for (storage/LockWait.h). An exception that escapes an
// event handler is caught here, once, and shown as a plain message: the program
// goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Loads Qt's own Italian texts (buttons of the message boxes, the print
// dialog...) from the platform's translations. False when they are missing:
// those texts then stay English.
bool installQtTranslation(QCoreApplication& application);

// The text shown for an exception that escaped an event handler.
QString unexpectedErrorText(const char* what);

}  // namespace platform
