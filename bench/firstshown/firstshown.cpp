// A generic Qt plugin for the start-up benchmark. A program started with
// QT_QPA_GENERIC_PLUGINS=benchfirstshown loads it while its application object
// is built; once the program's first window has been exposed and painted, it
// prints the monotonic clock in nanoseconds and ends the process. The program
// itself stays as it is shipped.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstShown : public QObject {
public:
    FirstShown() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                seen_ = true;
                // The window paints while it handles this event; the timer
                // fires once that is done.
                QTimer::singleShot(0, [] {
                    timespec now;
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

class FirstShownPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstshown.json")

public:
    QObject* create(const QString&, const QString&) override { return new FirstShown; }
};

#include "firstshown.moc"
