#pragma once

// The end mark of a start-up measurement, shared by the probe programs that
// the start-up benchmark starts. When the first window that `accepts` takes
// has been drawn for its first exposure and handed to the screen, the probe
// prints the monotonic clock (nanoseconds, the clock the benchmark reads
// before it starts the process) on standard output and ends the process at
// once: what follows the first picture is not part of starting.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

class FirstPaintProbe : public QObject {
public:
    using WindowTest = std::function<bool(QWidget &)>;

    // Watches every object of the running application; lives as long as it.
    static void install(WindowTest accepts)
    {
        auto *probe = new FirstPaintProbe(std::move(accepts));
        probe->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(probe);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        QWidget *widget = widgetOf(static_cast<QWindow *>(watched));
        if (!widget || !widget->isVisible() || !m_accepts(*widget))
            return false;
        // The window draws itself and its children and flushes the picture
        // while it handles the exposure: handled here, the picture is done
        // when the call returns.
        static_cast<QObject *>(watched)->event(event);
        report();
        return true;
    }

private:
    explicit FirstPaintProbe(WindowTest accepts) : m_accepts(std::move(accepts)) {}

    static QWidget *widgetOf(const QWindow *window)
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window)
                return widget;
        return nullptr;
    }

    static void report()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    WindowTest m_accepts;
};
