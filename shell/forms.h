// The program's collection of windows: at most one instance of each window class.
// Reading a window that is not loaded loads it afresh, hidden, running its load handler.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>
#include <set>
#include <typeindex>
#include <vector>

namespace talvek {

struct AppContext;

class Forms {
public:
    Forms() = default;
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;
    /// Windows still waiting for deletion must not report back to a collection that is gone.
    ~Forms();

    void setContext(AppContext* ctx) { ctx_ = ctx; }
    /// The window every "with owner" window is shown with (the start window).
    void setOwner(QWidget* owner) { owner_ = owner; }
    QWidget* owner() const { return owner_; }

    template <class T> T* find() const {
        auto it = windows_.find(std::type_index(typeid(T)));
        return it == windows_.end() ? nullptr : static_cast<T*>(it->second.data());
    }
    template <class T> bool isLoaded() const { return find<T>() != nullptr; }

    /// The loaded window, or a fresh hidden one whose load handler has run.
    template <class T> T* get() {
        if (T* w = find<T>()) return w;
        T* w = new T(*ctx_);
        track(std::type_index(typeid(T)), w);
        w->formLoad();
        return w;
    }

    /// Closes the window (its unload handler runs); the next get() loads it afresh.
    template <class T> void unload() {
        if (T* w = find<T>()) closeWindow(w);
    }

    /// Modeless with the start window as owner / without owner. While every window is
    /// being closed for a new simulation these do nothing, so no window comes back.
    template <class T> T* showWithOwner() { return closingAll_ ? find<T>() : showIn(get<T>(), owner_); }
    template <class T> T* showWithoutOwner() { return closingAll_ ? find<T>() : showIn(get<T>(), nullptr); }

    /// Hides a window that only a command of the simulation may show again (the end of the
    /// simulation, a thinning's confirmation): a results window closing back to it leaves
    /// it hidden. Showing it by a command lifts this.
    void putAway(QWidget* w);

    /// A results window closing back to the window it came from: a loaded window is shown
    /// again unless it was put away; one that was closed is not loaded afresh.
    template <class T> void returnWithOwner() { returnTo(find<T>(), owner_); }
    template <class T> void returnWithoutOwner() { returnTo(find<T>(), nullptr); }

    /// Closes every loaded window except keep, hidden ones included.
    void closeAllExcept(QWidget* keep);

    /// Called by a window when it closes.
    void forget(QWidget* w);

private:
    void track(std::type_index type, QWidget* w);
    void closeWindow(QWidget* w);
    template <class T> T* showIn(T* w, QWidget* owner) {
        placeUnder(w, owner);
        return w;
    }
    void placeUnder(QWidget* w, QWidget* owner);
    void returnTo(QWidget* w, QWidget* owner);

    AppContext* ctx_ = nullptr;
    QWidget* owner_ = nullptr;
    bool closingAll_ = false;
    std::map<std::type_index, QPointer<QWidget>> windows_;
    std::vector<QWidget*> order_;  ///< load order, for closing all
    std::set<const QWidget*> putAway_;
    std::vector<QMetaObject::Connection> watches_;
};

}  // namespace talvek
