#pragma once

#include "shell/elements/Control.h"
#include "ui/check_box.h"

namespace shell {

/// Its "change" carries "1" or "0".
class MacosNsCheckBox final : public Control<ui::CheckBox> {
public:
    MacosNsCheckBox();

    void setAttribute(std::string_view name, std::string_view value) override;
};

} // namespace shell
