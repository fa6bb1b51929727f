#pragma once

#include "shell/Elements.h"
#include "ui/overlay_layout.h"
#include "ui/stack_layout.h"

#include <QToolButton>

namespace shell {

class MacosNsButton;

/// One place in a toolbar: flexible space, a tool button that stands for a button child, or any other child's view.
class MacosNsToolbarItem final : public Element {
public:
    MacosNsToolbarItem();

    const QString& itemIdentifier() const { return itemIdentifier_; }
    bool isFlexibleSpace() const { return itemIdentifier_ == u"flexible-space"; }
    bool isCentered() const { return centered_; }

    /// The widget that shows the item as it is now.
    QWidget& refresh();

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;

    /// For the toolbar, which rebuilds itself.
    ui::Hook<> onChange;

private:
    ui::Owned<ui::SpacerView> space_ = ui::makeOwned<ui::SpacerView>();
    ui::Owned<QToolButton> tool_ = ui::makeOwned<QToolButton>();
    ui::Owned<QWidget> container_ = ui::makeOwned<QWidget>();
    ui::ViewLayout* containerLayout_ = new ui::OverlayLayout(*container_);
    std::shared_ptr<MacosNsButton> button_; ///< the content, when that is a button
    QString itemIdentifier_;
    QString label_;
    bool centered_ = false;
};

} // namespace shell
