/*
 * Runs short scripts and compares the text that comes out. `run` gives either the text of a
 * script's value or "threw " and the text of the exception, so most expectations are a single
 * string. Each test has a fresh context, and within a test its globals last from one run to the
 * next.
 */
#include "js/context.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace js {
namespace {

using namespace std::string_literals;
using testing::StartsWith;

class Script : public testing::Test {
protected:
    /// The text of the script's value, or of what it throws.
    std::string run(std::string_view source) {
        // A value whose `toString` throws is reported like a script that throws.
        const auto text = context_.evaluate(source, "test").and_then(&Value::to_text);
        return text ? *text : "threw " + text.error().text();
    }

    Context context_;
};

TEST_F(Script, DescribesWhatIsThrown) {
    EXPECT_THAT(run("let let"), StartsWith("threw SyntaxError: "));
    // Recursion without end must run into the engine's stack limit and come back as an exception.
    EXPECT_THAT(run("(function deeper() { return 1 + deeper() })()"), StartsWith("threw RangeError: "));
    EXPECT_EQ(run("throw undefined"), "threw undefined");
    EXPECT_EQ(run("throw Symbol()"), "threw the script threw a value that has no text");
    EXPECT_EQ(context_.error("TypeError", "wrong").text(), "TypeError: wrong");
}

TEST_F(Script, CarriesTextWholeInBothDirections) {
    // The `s` literal keeps the NUL inside the text, where a plain literal would end it. The byte
    // 0xff is not UTF-8 and arrives as U+FFFD.
    ASSERT_TRUE(context_.define_constant("given", context_.text("a\0😀\xff-z"s)));
    // Outside strict mode the assignment and the deletion fail silently, so the script reaches the
    // comparison.
    EXPECT_EQ(run(R"(given = "changed"; delete given; given === "a\0\u{1f600}\ufffd-z")"), "true");
    EXPECT_EQ(run(R"("a\0\u{1f600}\ud83dz")"), "a\0😀\ufffdz"s);
    EXPECT_EQ(run("''"), "");
}

TEST_F(Script, CallsWithoutThisEvenAfterTheBuiltInsWereReplaced) {
    // In a strict function an undefined `this` is not replaced by the global object, so `typeof
    // this` shows what was passed.
    const auto function = context_.evaluate(
        "'use strict'; Reflect.apply = null; (function (...given) { return [typeof this, ...given] })", "test");
    EXPECT_EQ(function->call({context_.number(1.5), context_.text("two")})->to_text(), "undefined,1.5,two");
}

TEST_F(Script, NativesAreOrdinaryFunctionsThatMayThrow) {
    ASSERT_TRUE(context_.define_function("shout", 1, [&](std::span<const Value> arguments) {
        return arguments.back().to_text().map([&](const std::string& text) { return context_.text(text + "!"); });
    }));
    // The native uses its last argument, so the list [1, 2] gives "2!".
    EXPECT_EQ(run("[typeof shout, shout.name, shout.length, shout.apply(null, [1, 2])]"), "function,shout,1,2!");
    // The object thrown by `toString` passes through the native's failed result and must reach the
    // script as the same object, not a copy.
    EXPECT_EQ(run("const own = {}; try { shout({toString() { throw own }}) } catch (error) { error === own }"), "true");
}

TEST_F(Script, AFaultOfANativeComesOutOfTheCallEvenIfTheScriptCatchesIt) {
    int calls = 0;
    ASSERT_TRUE(context_.define_function("faulty", 0, [&](auto) -> Result<Value> {
        ++calls;
        throw std::length_error("fault");
    }));
    // The first round stores the fault and the script catches the null. In the second,
    // `Binding::call` throws again before it reaches the native, so the count stays at 1.
    EXPECT_THROW(run("for (const _ of [1, 2]) try { faulty() } catch {}"), std::length_error);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(run("1 + 1"), "2");
}

TEST_F(Script, PromiseJobsWaitForTheOutermostCall) {
    ASSERT_TRUE(context_.define_function("reenter", 0, [&](auto) { return context_.evaluate("0", "inner"); }));
    // The inner `evaluate` returns while the outer script still runs, so the job must not have set
    // `done` yet.
    EXPECT_EQ(run("var done = false; Promise.resolve().then(() => done = true); reenter(); done"), "false");
    EXPECT_EQ(run("done"), "true");
}

TEST_F(Script, ValuesOnTheHeapSurviveCollections) {
    // The vector keeps its elements on the C++ heap, where the collector does not look, so only
    // their protection keeps the objects alive.
    std::vector<Value> kept;
    for (int index = 0; index < 100; ++index)
        kept.push_back(*context_.evaluate("({mark: 'kept'})", "test"));
    // Makes enough garbage to bring on collections.
    run("for (let count = 0; count < 500000; ++count) globalThis.last = {mark: [count, count, count, count]}");
    for (const Value& value : kept)
        ASSERT_EQ(value.property("mark")->to_text(), "kept");
}

} // namespace
} // namespace js
