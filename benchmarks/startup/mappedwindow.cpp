// libqttestability.so for the start-up benchmark: ends the program as soon as its first window is
// on the screen, mapped and painted, so that the time of the whole process is the time from exec
// to a window the user can see.
//
// QGuiApplication loads a library of this name, and calls its qt_testability_init(), when a
// program is started with -testability (LD_LIBRARY_PATH naming this library's folder): the
// program is timed as it is, with no hook of its own, and the bare window beside it the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <unistd.h>

namespace {

class EndWhenShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !ended_) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                ended_ = true;
                // Queued: the expose is handled first, which paints the window and hands it to
                // the window system.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] { ::_exit(0); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool ended_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT void qt_testability_init()
{
    QCoreApplication::instance()->installEventFilter(new EndWhenShown);
}
