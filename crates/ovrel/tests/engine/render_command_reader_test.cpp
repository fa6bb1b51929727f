/*
 * Gives the reader one text at a time and compares the command, or part of the error. A command
 * may be an object with its keys in any order, or an array that starts with the op and has its
 * values in a fixed order. The failing texts pin how strict the reader is about types, repeats and
 * leftovers.
 */
#include "ovrel/engine/render_command_reader.h"

#include <gmock/gmock.h>

namespace ovrel::engine {
namespace {

TEST(RenderCommandReader, ReadsEveryKindInBothForms) {
    // The id 18446744073709551615 is the largest that 64 bits hold, and a detour through a double
    // would round it. A key that the op does not use is skipped, even when it is repeated or has
    // an `id` and an `op` nested inside.
    const std::pair<std::string_view, RenderCommand> cases[] = {
        {R"({"op":"create","id":5,"kind":"macos_ns_button"})", Create{5, "macos_ns_button"}},
        {R"({"value":"","name":"title","id":2,"op":"attribute"})", Attribute{2, "title", ""}},
        {R"({"op":"setChildren","parent":1,"children":[3,2]})", SetChildren{1, {3, 2}}},
        {R"({"op":"setupEventListener","id":7,"event":"press","listening":true})",
         SetupEventListener{7, "press", true}},
        {R"( {"op":"remove","id":18446744073709551615} )", Remove{UINT64_MAX}},
        {R"({"op":"remove","id":4,"kind":null,"kind":[{"id":1,"op":2}]})", Remove{4}},
        {R"(["attribute",2,"title","Hi"])", Attribute{2, "title", "Hi"}},
        {R"(["setChildren",1,[]])", SetChildren{1, {}}},
    };
    for (const auto& [text, command] : cases)
        EXPECT_EQ(read_render_command(text), command) << text;
}

TEST(RenderCommandReader, SaysWhatIsWrongWithTheRest) {
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"op":"remove","id":4} x)", "syntax error"},
        {R"("remove")", "not string"},
        {R"({"id":4})", R"("op" is missing)"},
        {R"([])", R"("op" is missing)"},
        {R"({"op":4,"id":4})", R"("op" is not a string)"},
        {R"({"op":"Remove","id":4})", "create, attribute, setChildren, setupEventListener, remove"},
        {R"({"op":"remove","op":"remove","id":4})", R"("op" is repeated)"},
        {R"({"op":"remove","id":4,"\u0069d":4})", R"("id" is repeated)"},
        {R"({"op":"remove"})", R"("id" is missing)"},
        {R"({"op":"remove","id":-1})", R"("id" is not)"},
        {R"({"op":"remove","id":4.0})", R"("id" is not)"},
        {R"({"op":"remove","id":4e0})", R"("id" is not)"},
        {R"({"op":"remove","id":18446744073709551616})", R"("id" is not)"},
        {R"({"op":"attribute","id":2,"name":"title","value":3})", R"("value" is not)"},
        {R"({"op":"setChildren","parent":1,"children":[2,null]})", R"("children" is not)"},
        {R"({"op":"setChildren","parent":1,"children":2})", R"("children" is not)"},
        {R"({"op":"setupEventListener","id":7,"event":"press","listening":1})", R"("listening" is not)"},
        {R"(["create",5])", R"("kind" is missing)"},
        {R"(["remove",4,4])", "more than 2 elements"},
    };
    for (const auto& [text, fault] : cases) {
        const auto command = read_render_command(text);
        // An accepted text has no error to read, so the test has to stop here.
        ASSERT_FALSE(command) << text;
        EXPECT_THAT(command.error(), testing::HasSubstr(fault)) << text;
    }
}

} // namespace
} // namespace ovrel::engine
