#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace shell {

class Element;

/// A new element of that kind; a stack view for a kind that is not known.
std::shared_ptr<Element> makeElement(std::string_view kind);

std::vector<std::string_view> elementKinds();

} // namespace shell
