#pragma once

#include "shell/elements/Control.h"
#include "ui/double_slider.h"

namespace shell {

/// Its "change" carries the number, again and again during a drag.
class MacosNsSlider final : public Control<ui::DoubleSlider> {
public:
    MacosNsSlider();

    void setAttribute(std::string_view name, std::string_view value) override;
};

} // namespace shell
