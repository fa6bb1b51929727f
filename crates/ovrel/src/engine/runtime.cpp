/*
 * Drives the script by calls on its global `ovrel` object: `boot` defines the natives, evaluates
 * the prelude and then the bundle, and calls the script's own boot function, while `handle` turns
 * a message into one call. Both then settle, running timers in rounds until a round runs none.
 * Steps return results, and `note` is where a failure becomes an error line, so a failed call does
 * not stop the settling.
 */
#include "ovrel/engine/runtime.h"

#include "base/utf8.h"
#include "ovrel/engine/natives.h"
#include "ovrel/engine/scripts.h"

#include <fmt/core.h>

#include <algorithm>

namespace ovrel::engine {
namespace {

/// A script that keeps making work for itself must not hold up the messages behind it.
constexpr int most_settling_rounds = 11;

/// White space and line terminators as the script's own trim() knows them.
bool is_script_white_space(char16_t unit) {
    constexpr std::u16string_view white_space =
        u" \t\n\v\f\r\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
        u"\u2028\u2029\u202f\u205f\u3000\ufeff";
    return white_space.find(unit) != white_space.npos;
}

// Works on UTF-16 units, where each of the white space characters is a single unit. The backward
// search stops at `first`, so text of white space alone gives an empty result.
std::string trimmed(std::string_view text) {
    const std::u16string units = base::to_utf16(text);
    const auto first = std::ranges::find_if_not(units, is_script_white_space);
    const auto last = std::find_if_not(units.rbegin(), std::make_reverse_iterator(first), is_script_white_space);
    return base::to_utf8(std::u16string_view(first, last.base()));
}

/// The message of an error record, or failing that the text of whatever stands in its place.
js::Result<std::string> failure_text(const js::Value& error) {
    if (!error.is_object())
        return error.to_text();
    return error.property("message").and_then(
        [&](const js::Value& message) { return (message.is_text() ? message : error).to_text(); });
}

} // namespace

template <typename Success>
bool Runtime::note(const js::Result<Success>& step) {
    if (!step)
        turn_.push_line(CoreLevel::Error, step.error().text());
    return step.has_value();
}

bool Runtime::boot() {
    // The first failing step skips the rest of the chain, so the chain logs one error line at
    // most.
    const bool started = note(define_natives(context_, turn_)
                                  .and_then([&] { return context_.evaluate(prelude_script(), "prelude.js"); })
                                  .and_then([&](auto&&) { return context_.evaluate(bundle_script(), "bundle.js"); })
                                  .and_then([&](auto&&) { return call_ovrel("boot", {}); })
                                  .and_then([&](const js::Value& result) { return read_boot_result(result); }));
    // Runs even after a failed start, since scripts that did run may have left timers.
    const bool settled = note(settle());
    return started && settled;
}

void Runtime::handle(const Inbound& message) {
    note(std::visit([this](const auto& content) { return deliver(content); }, message));
    note(settle());
}

js::Result<js::Value> Runtime::deliver(const Event& event) {
    // A double holds ids exactly up to 2^53. An event without a value passes undefined, which the
    // script can tell from an empty text.
    return call_ovrel("sendEvent", {context_.number(static_cast<double>(event.id)), context_.text(event.event),
                                    event.value ? context_.text(*event.value) : context_.undefined()});
}

js::Result<js::Value> Runtime::deliver(const Answer& answer) {
    return call_ovrel("resolveCapability",
                      {context_.number(static_cast<double>(answer.id)), context_.text(answer.payload)});
}

// Looks the object and its member up afresh on each call, and returns a TypeError in place of
// calling something that is missing.
js::Result<js::Value> Runtime::call_ovrel(std::string_view name, std::initializer_list<js::Value> arguments) {
    const auto ovrel = context_.global().property("ovrel");
    if (!ovrel)
        return ovrel;
    if (!ovrel->is_object())
        return base::fail(context_.error("TypeError", "the bundle defines no ovrel object"));

    const auto member = ovrel->property(name);
    if (!member)
        return member;
    if (!member->is_callable())
        return base::fail(context_.error("TypeError", fmt::format("ovrel.{} is not callable", name)));
    return member->call(arguments);
}

/// Anything is a success but an object whose `ok` is exactly false.
js::Result<> Runtime::read_boot_result(const js::Value& result) {
    if (!result.is_object())
        return {};
    const auto ok = result.property("ok");
    if (!ok)
        return base::fail(ok.error());
    if (ok->as_flag() != false)
        return {};

    // With {ok: false, error: {message: " no window\n"}} the result is an Error with the text "no
    // window".
    const auto text = result.property("error").and_then(failure_text);
    return base::fail(text ? context_.error("Error", trimmed(*text)) : text.error());
}

/// Promise jobs need no step of their own: the context runs them as each call returns.
js::Result<> Runtime::settle() {
    // Success needs a round with no timers: ten busy rounds and an idle eleventh pass, while
    // eleven busy rounds give the error.
    for (int round = 0; round < most_settling_rounds; ++round) {
        const auto ran_any = flush_tasks();
        if (!ran_any)
            return base::fail(ran_any.error());
        if (!*ran_any)
            return {};
    }
    return base::fail(context_.error("Error", "the tasks did not settle"));
}

/// Whether any timer ran.
js::Result<bool> Runtime::flush_tasks() {
    return context_.global().property("__flushTasks").and_then([](const js::Value& flush) -> js::Result<bool> {
        // Without a callable `__flushTasks` there is nothing to run, which counts as settled.
        if (!flush.is_callable())
            return false;
        return flush.call().map([](const js::Value& count) { return count.as_number() >= 1; });
    });
}

} // namespace ovrel::engine
