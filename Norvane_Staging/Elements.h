#pragma once

#include "ui/hook.h"
#include "ui/owned.h"
#include "ui/view_layout.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class Element;
using Children = std::vector<std::shared_ptr<Element>>;

/// One native element, as the renderer drives it. Each operation does nothing unless a kind overrides it.
///
/// Elements die from the main queue, never inside a commit or an event handler, and their widgets with them. As a
/// `QObject` an element serves as the context of connections and of deferred work, which then end with it. It may keep
/// children of particular kinds (`ofKind`); of all others it only places the views, so no circle of owners can form.
class Element : public QObject {
public:
    virtual void setChildren(const Children&) {}
    virtual void setAttribute(std::string_view /*name*/, std::string_view /*value*/) {}

    /// Leaves the screen. The renderer's last call.
    virtual void remove() {}

    // The hook behind an event name, for the renderer to set and clear; null for an event that the kind does not send.
    virtual ui::Hook<>* hook(std::string_view /*event*/) { return nullptr; }
    virtual ui::Hook<std::string>* valueHook(std::string_view /*event*/) { return nullptr; }
};

/// An element with a view for its parent to place. Layouts give the view its `sizeHint` (or `heightForWidth`), squeeze
/// it towards its `minimumSizeHint` when room is short, and never stretch it beyond its maximum size.
class Viewed : public Element {
public:
    QWidget& view() const { return *view_; }

    void setAttribute(std::string_view name, std::string_view value) override { applyCommonAttribute(name, value); }
    void remove() override { removeView(); }

protected:
    explicit Viewed(ui::Owned<QWidget> view) : view_(std::move(view)) {}

    /// Takes "hidden", and "identifier", which means nothing to a view.
    void applyCommonAttribute(std::string_view name, std::string_view value);

    /// Takes the view out of its parent.
    void removeView();

private:
    ui::Owned<QWidget> view_;
};

/// A `Viewed` that makes its view, from the arguments given, and knows its type.
template <typename View>
class ViewedAs : public Viewed {
public:
    View& view() const { return static_cast<View&>(Viewed::view()); }

protected:
    template <typename... Arguments>
    explicit ViewedAs(Arguments&&... arguments) : Viewed(ui::makeOwned<View>(std::forward<Arguments>(arguments)...)) {}
};

template <typename Kind>
std::vector<std::shared_ptr<Kind>> ofKind(const Children& children) {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& child : children) {
        if (auto match = std::dynamic_pointer_cast<Kind>(child))
            found.push_back(std::move(match));
    }
    return found;
}

/// Null when no child is of that kind.
template <typename Kind>
std::shared_ptr<Kind> firstOfKind(const Children& children) {
    const auto found = ofKind<Kind>(children);
    return found.empty() ? nullptr : found.front();
}

/// The views of the children that have one.
ui::Views viewsOf(const Children& children);

/// Like `viewsOf`, but the first at most.
ui::Views firstViewOf(const Children& children);

} // namespace shell
