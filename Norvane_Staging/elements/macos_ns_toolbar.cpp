/*
 * Builds a toolbar from child items, and rebuilds it whole when the children are set or one of the
 * items changes. The bar gets the views in the order of the children.
 */
#include "shell/elements/macos_ns_toolbar.h"

#include "shell/elements/macos_ns_toolbar_item.h"

#include <QPointer>
#include <QSet>
#include <QUuid>

namespace shell {

MacosNsToolbar::MacosNsToolbar() {
    // A random UUID gives each toolbar a name of its own.
    bar_->setObjectName("ovrel.toolbar." + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

void MacosNsToolbar::setChildren(const Children& children) {
    items_ = ofKind<MacosNsToolbarItem>(children);
    for (const auto& item : items_) {
        // Items are shared and may outlive the toolbar. QPointer turns null once it is destroyed,
        // so a late change does nothing.
        item->onChange.set([toolbar = QPointer(this)] {
            if (toolbar)
                toolbar->rebuild();
        });
    }
    rebuild();
}

void MacosNsToolbar::rebuild() {
    ui::Views views;
    ui::Views centered;
    QSet<QString> identifiers;
    for (const auto& item : items_) {
        // An identifier names one item, but any number of them may be flexible space.
        if (!item->isFlexibleSpace() && identifiers.contains(item->itemIdentifier()))
            continue;
        identifiers.insert(item->itemIdentifier());
        views.push_back(&item->refresh());
        // A centred item goes into both lists.
        if (item->isCentered())
            centered.push_back(views.back());
    }
    bar_->setItems(views, centered);
}

} // namespace shell
