/*
 * Watches a window's activation and closes it when another window of the program takes over.
 * Losing activation only marks a check as pending; the check runs from the event loop, at once and
 * again whenever the focus window changes, until the window closes or becomes active again.
 */
#include "simulation/close_on_deactivation.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace talvek {

namespace {

bool anotherWindowTookOver(QWidget* window) {
    if (!window->isVisible() || window->isActiveWindow()) return false;
    if (QApplication::activeModalWidget()) return false;
    // Null while another application is active, so switching away does not count.
    QWidget* active = QApplication::activeWindow();
    return active && active != window && active->isWindow() && !window->isAncestorOf(active);
}

class DeactivationWatch : public QObject {
public:
    explicit DeactivationWatch(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        // The new window may become active a moment after this one lets go.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { checkLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == window_) {
            if (e->type() == QEvent::WindowActivate) {
                wasActive_ = true;
                pending_ = false;
            }
            // A window that was never active is left alone.
            if (e->type() == QEvent::WindowDeactivate && wasActive_) {
                pending_ = true;
                checkLater();
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void checkLater() {
        if (!pending_) return;
        // Deferred so that the activation change can finish first. Several checks may be queued;
        // the one that closes clears the mark for the rest.
        QTimer::singleShot(0, this, [this] {
            if (!pending_ || !window_ || !anotherWindowTookOver(window_)) return;
            pending_ = false;
            window_->close();
        });
    }

    QPointer<QWidget> window_;
    bool wasActive_ = false;
    bool pending_ = false;
};

}  // namespace

// The window is the watch's parent and deletes it.
void closeWhenAnotherWindowActivates(QWidget* window) { new DeactivationWatch(window); }

}  // namespace talvek
