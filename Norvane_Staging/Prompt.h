#pragma once

#include <functional>
#include <optional>
#include <string>

// Alerts, as sheets on the frontmost window or on the sheets that it already has. Both return at once, and call back
// when the alert is gone, whoever ended it. Main thread only.
namespace shell::Prompt {

enum class Echo { Plain, Masked };

/// Answers none when the user cancels, and at once when there is no window.
void ask(const std::string& title, const std::string& message, const std::string& placeholder, Echo echo,
         std::function<void(std::optional<std::string>)> answered);

/// Without a window, the alert is a dialog of its own.
void notice(const std::string& title, const std::string& message, std::function<void()> dismissed);

} // namespace shell::Prompt
