#pragma once
// The end of a start measure: the process prints "drawn" and ends as soon as
// the window it watches has been painted once (the frame is complete when the
// events queued during the paint have run). Qt only, so that the bare
// reference program can use it too.
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <unistd.h>

namespace bench_support {

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                static const char line[] = "drawn\n";
                [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, line, sizeof line - 1);
                ::_exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace bench_support
