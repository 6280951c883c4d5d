#pragma once
#include <QApplication>

namespace platform {

// The program's application object. An exception that escapes an event handler
// is caught here, once, and shown as a plain message: the program goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The text shown for an exception that escaped an event handler.
QString unexpectedErrorText(const char* what);

}  // namespace platform
