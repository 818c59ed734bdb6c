/*
 * Keeps track of the loaded windows and shows, hides and closes them. A window enters through
 * track and leaves through forget, which may run several times for the same window and must find
 * nothing to do after the first.
 */
#include "shell/forms.h"

#include <algorithm>

namespace talvek {

void Forms::track(std::type_index type, QWidget* w) {
    windows_[type] = w;
    order_.push_back(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Catches a window deleted without a close, such as a child going with its parent. The lambda
    // has no receiver object, so the destructor has to disconnect it.
    watches_.push_back(QObject::connect(w, &QObject::destroyed, [this, w] { forget(w); }));
}

Forms::~Forms() {
    for (const QMetaObject::Connection& c : watches_) QObject::disconnect(c);
}

void Forms::forget(QWidget* w) {
    for (auto it = windows_.begin(); it != windows_.end();) {
        // When destroyed arrives the QPointer is already null, so a comparison with w alone would
        // leave the entry behind.
        if (it->second.data() == w || it->second.isNull()) it = windows_.erase(it);
        else ++it;
    }
    order_.erase(std::remove(order_.begin(), order_.end(), w), order_.end());
    putAway_.erase(w);
    if (owner_ == w) owner_ = nullptr;
}

void Forms::closeWindow(QWidget* w) {
    // Forgotten first, so that a get() from the unload handler makes a new window instead of
    // finding the closing one.
    forget(w);
    w->close();  // runs the unload handler; deleted once control returns to the event loop
}

void Forms::closeAllExcept(QWidget* keep) {
    const bool outer = closingAll_;  // a window's unload may close all again
    closingAll_ = true;
    // A copy, newest first, because each close edits order_; the search below skips windows that
    // an earlier close already took away.
    std::vector<QWidget*> all(order_.rbegin(), order_.rend());
    for (QWidget* w : all)
        if (w != keep && std::find(order_.begin(), order_.end(), w) != order_.end()) closeWindow(w);
    closingAll_ = outer;
}

void Forms::putAway(QWidget* w) {
    w->hide();
    putAway_.insert(w);
}

void Forms::returnTo(QWidget* w, QWidget* owner) {
    if (w && !closingAll_ && putAway_.count(w) == 0) placeUnder(w, owner);
}

void Forms::placeUnder(QWidget* w, QWidget* owner) {
    putAway_.erase(w);
    if (w->parentWidget() != owner) {
        // setParent replaces the window flags and hides the widget, so Qt::Window is passed again
        // and show() must follow.
        const Qt::WindowFlags flags = w->windowFlags() | Qt::Window;
        w->setParent(owner, flags);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace talvek
