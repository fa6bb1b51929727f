#pragma once

#include <QWidget>

#include <memory>
#include <utility>

namespace ui {

/// Deletes a widget, but not the owned widgets inside it: those are taken out first and stay with their own owners.
struct DeleteOwned {
    void operator()(QWidget* widget) const;
};

/// A widget with one owner, whichever Qt parent it has for the moment. It may only be put inside other owned widgets,
/// and never handed to a Qt call that deletes what it replaces (`setWidget`, `setCentralWidget` and the like).
template <typename Widget>
using Owned = std::unique_ptr<Widget, DeleteOwned>;

void markOwned(QWidget& widget);

template <typename Widget, typename... Arguments>
Owned<Widget> makeOwned(Arguments&&... arguments) {
    Owned<Widget> widget(new Widget(std::forward<Arguments>(arguments)...));
    markOwned(*widget);
    return widget;
}

} // namespace ui
