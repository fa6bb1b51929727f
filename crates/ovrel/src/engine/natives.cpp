/*
 * Exposes C++ functions to the script as globals, bound to one context and one turn. Logs and
 * commits go to the turn, while a blocking capability request bypasses it and enters the outgoing
 * queue at once. A failed conversion in a log or commit is returned as an error before the turn is
 * touched.
 */
#include "ovrel/engine/natives.h"

#include "base/build_settings.h"

#include <array>

namespace ovrel::engine {
namespace {

using Arguments = std::span<const js::Value>;

js::Result<std::string> text_at(Arguments arguments, std::size_t index) {
    return index < arguments.size() ? arguments[index].to_text() : "undefined";
}

js::Result<js::Value> push_joined(js::Context& context, Turn& turn, CoreLevel level, Arguments parts) {
    std::string message;
    for (const js::Value& part : parts) {
        const auto text = part.to_text();
        if (!text)
            return base::fail(text.error());
        // The first part is told by its address, so "a" and "b" join as "a b" with no leading
        // space.
        message += &part == parts.data() ? *text : ' ' + *text;
    }
    turn.push_line(level, std::move(message));
    return context.undefined();
}

js::Result<js::Value> log(js::Context& context, Turn& turn, Arguments arguments) {
    return push_joined(context, turn, CoreLevel::Debug, arguments);
}

js::Result<js::Value> console_log(js::Context& context, Turn& turn, Arguments arguments) {
    if (arguments.empty())
        return push_joined(context, turn, CoreLevel::Info, {});
    // The first argument names the level and never enters the message: (7, "a", "b") gives an info
    // line "a b", as 7 is not text.
    const auto level = arguments[0].is_text() ? base::parse_level(arguments[0].to_text().value_or("")) : std::nullopt;
    return push_joined(context, turn, level.value_or(CoreLevel::Info), arguments.subspan(1));
}

js::Result<js::Value> commit(js::Context& context, Turn& turn, Arguments arguments) {
    return text_at(arguments, 0).map([&](const std::string& text) {
        turn.commit(text);
        return context.undefined();
    });
}

// Conversion failures become empty text here, so the request is sent all the same.
Capability read_request(Arguments arguments) {
    return {.name = text_at(arguments, 0).value_or(""), .payload = text_at(arguments, 1).value_or("")};
}

/// The request goes ahead of its own turn, which cannot end without the answer.
js::Result<js::Value> capability(js::Context& context, Turn&, Arguments arguments) {
    auto [reply, replies] = base::make_channel<std::string>();
    Capability request = read_request(arguments);
    request.reply = std::move(reply);
    queue_outgoing(std::move(request));
    // Blocks the script's thread until `drain` answers. If the request is destroyed unanswered,
    // say because the callback threw, the channel closes and the script gets the text "null".
    return context.text(replies.receive().value_or("null"));
}

js::Result<js::Value> start_capability(js::Context& context, Turn& turn, Arguments arguments) {
    Capability request = read_request(arguments);
    // The answer comes in a later turn with this number, which a double holds exactly up to 2^53.
    return context.number(static_cast<double>(turn.start_capability(std::move(request.name), request.payload)));
}

struct NamedNative {
    std::string_view name;
    js::Result<js::Value> (*function)(js::Context&, Turn&, Arguments);
};

constexpr std::array natives{
    NamedNative{"log", log},
    NamedNative{"__consoleLog", console_log},
    NamedNative{"__commit", commit},
    NamedNative{"__capability", capability},
    NamedNative{"__startCapability", start_capability},
};

} // namespace

js::Result<> define_natives(js::Context& context, Turn& turn) {
    for (const auto& [name, function] : natives) {
        auto defined = context.define_function(name, 1, std::bind_front(function, std::ref(context), std::ref(turn)));
        if (!defined)
            return defined;
    }
    return context.define_constant("__artifactHost", context.text(base::build_settings().artifact_host));
}

} // namespace ovrel::engine
