#pragma once

#include "shell/elements/Control.h"
#include "ui/pop_up.h"

namespace shell {

/// Its "change" carries the chosen title.
class MacosNsPopUpButton final : public Control<ui::PopUp> {
public:
    MacosNsPopUpButton();

    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void applySelection();

    QString selected_; ///< the script's choice, which may come before the options and outlasts the user's
};

} // namespace shell
