/*
 * Wraps the layout's spacer view as an element, adding no behaviour of its own.
 */
#pragma once

#include "shell/Elements.h"
#include "ui/stack_layout.h"

namespace shell {

class MacosNsSpacer final : public ViewedAs<ui::SpacerView> {};

} // namespace shell
