/*
 * Owns a QAction marked as a separator, which a menu adds by address.
 */
#pragma once

#include "shell/Elements.h"

#include <QAction>

namespace shell {

class MacosNsMenuSeparator final : public Element {
public:
    MacosNsMenuSeparator() { item_.setSeparator(true); }

    QAction& item() { return item_; }

private:
    QAction item_;
};

} // namespace shell
