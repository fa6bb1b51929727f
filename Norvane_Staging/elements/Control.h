#pragma once

#include "shell/Elements.h"

namespace shell {

/// An element whose view has a value, and that sends "change" with it when the user sets it.
template <typename View>
class Control : public ViewedAs<View> {
public:
    void remove() override {
        onChange.clear();
        this->removeView();
    }

    ui::Hook<std::string>* valueHook(std::string_view event) override {
        return event == "change" ? &onChange : nullptr;
    }

    ui::Hook<std::string> onChange;
};

} // namespace shell
