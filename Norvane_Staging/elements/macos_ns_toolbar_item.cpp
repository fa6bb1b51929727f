/*
 * Gives a toolbar the widget for one item. Children and attributes are stored, then onChange lets
 * the toolbar rebuild, which calls refresh to choose between spacer, container and tool button. A
 * button child stays the source: its icon, title and enabled state are copied to the tool button,
 * and clicks are passed back to it.
 */
#include "shell/elements/macos_ns_toolbar_item.h"

#include "shell/attributes.h"
#include "shell/elements/macos_ns_button.h"
#include "ui/plain_text.h"

#include <QPointer>
#include <QUuid>

namespace shell {

// A random identifier keeps items that are given none from counting as duplicates of each other.
MacosNsToolbarItem::MacosNsToolbarItem() : itemIdentifier_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    connect(tool_.get(), &QToolButton::clicked, this, [this] {
        if (button_)
            button_->view().click();
    });
}

QWidget& MacosNsToolbarItem::refresh() {
    if (isFlexibleSpace())
        return *space_;
    if (!button_) {
        container_->setAccessibleName(label_);
        return *container_;
    }
    const ui::PushButton& button = button_->view();
    tool_->setIcon(button.icon());
    tool_->setText(ui::plainTitle(label_.isEmpty() ? button.title() : label_)); // shown only for want of an icon
    tool_->setToolTip(ui::plainToolTip(button.title()));
    tool_->setEnabled(button.isEnabled());
    return *tool_;
}

void MacosNsToolbarItem::setChildren(const Children& children) {
    // Holds the first child at most; the test for empty avoids stepping past the end.
    const Children first(children.begin(), children.begin() + (children.empty() ? 0 : 1));
    // Without this, a replaced button that lives on elsewhere would still set off rebuilds.
    if (button_)
        button_->onChange.clear();
    button_ = firstOfKind<MacosNsButton>(first);
    if (button_) {
        button_->onChange.set([item = QPointer(this)] {
            if (item)
                item->onChange();
        });
    }
    containerLayout_->setViews(viewsOf(first));
    onChange();
}

void MacosNsToolbarItem::setAttribute(std::string_view name, std::string_view value) {
    if (name == "identifier")
        itemIdentifier_ = readText(value);
    else if (name == "label")
        label_ = readText(value);
    else if (name == "centered")
        centered_ = readFlag(value);
    else
        return;
    onChange();
}

} // namespace shell
