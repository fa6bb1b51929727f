import assert from "node:assert/strict";
import { test } from "node:test";
import { createElement, type ReactNode } from "react";
import { Host } from "../support/host";

/** `render` gives the commands of one render, each as its values in a line. */
function mount() {
    const host = new Host();
    const root = host.script.createRenderRoot();
    function render(element: ReactNode): string[] {
        assert.equal(root.render(element).failed, false);
        return host.commands.splice(0).map((command) => Object.values(command).join(" "));
    }
    return { host, root, render };
}

test("children are made before their parent, and the root comes last", () => {
    const commands = mount().render(
        <macos_ns_stack_view spacing={2}>
            <macos_ns_button onPress={() => {}} title="Done" />
            text
        </macos_ns_stack_view>,
    );
    assert.deepEqual(commands, [
        "create 2 macos_ns_button",
        "attribute 2 title Done",
        "setupEventListener 2 press true",
        "create 3 #text",
        "attribute 3 text text",
        "create 4 macos_ns_stack_view",
        "attribute 4 spacing 2",
        "setChildren 4 2",
        "setChildren 4 2,3",
        "setChildren 1 ",
        "setChildren 1 4",
    ]);
});

test("an update sends the attributes whose text has changed, and the listeners again", () => {
    const cases: [before: object, after: object, commands: string[]][] = [
        [{ a: 20, b: [280] }, { a: "20", b: [280] }, []],
        [
            { a: 1, b: "x" },
            { b: null, c: { d: true } },
            ["attribute 2 b null", 'attribute 2 c {"d":true}', "attribute 2 a "],
        ],
        [{ a: undefined }, { a: undefined }, ["attribute 2 a "]],
        [{ helper() {} }, {}, []],
        [{ onPress() {} }, { onPress() {} }, ["setupEventListener 2 press false", "setupEventListener 2 press true"]],
        [{ online: "a" }, { online: "b" }, ["attribute 2 online b", "setupEventListener 2 line false"]],
    ];
    for (const [before, after, commands] of cases) {
        const { render } = mount();
        render(createElement("kind", before));
        assert.deepEqual(render(createElement("kind", after)), commands);
    }
});

test("an event reaches the latest handler, and none once the handler or the element has gone", () => {
    const { host, render } = mount();
    const heard: string[] = [];
    const slider = (name: string) => <macos_ns_slider onChange={(value) => void heard.push(name + value)} />;

    [slider("old"), slider("new"), <macos_ns_slider />, slider("last"), null].forEach((element, step) => {
        render(element);
        host.script.ovrel.sendEvent(2, "change", String(step));
        host.script.ovrel.sendEvent(2, "press");
    });
    assert.deepEqual(heard, ["old0", "new1", "last3"]);
});

test("a subtree leaves its parent's list first, then goes children first, each element once", () => {
    const { render } = mount();
    render(
        <macos_ns_overlay>
            <macos_ns_stack_view>
                <macos_ns_spacer />
                <macos_ns_spacer />
            </macos_ns_stack_view>
        </macos_ns_overlay>,
    );
    assert.deepEqual(render(<macos_ns_overlay />), ["setChildren 5 ", "remove 2", "remove 3", "remove 4"]);
});

test("an updated tree is the same as one built directly, and keeps the elements that stay", () => {
    const stacks = (names: string) =>
        [...names].map((name, place) => (
            <macos_ns_stack_view key={name} identifier={name}>
                {`place ${place}`}
                <macos_ns_spacer />
            </macos_ns_stack_view>
        ));
    const screen = (names: string) => [...stacks(names), <macos_ns_overlay key="">{stacks(names)}</macos_ns_overlay>];

    const updated = mount();
    for (const names of ["abc", "cab", "xcyabz", "zbaycx", "by", "", "ba"]) {
        const kept = updated.host.tree.find("b")?.id;
        updated.render(screen(names));
        const direct = mount();
        direct.render(screen(names));

        assert.equal(updated.host.tree.outline(), direct.host.tree.outline(), names);
        assert.equal(updated.host.tree.elements.size, direct.host.tree.elements.size, names);
        if (kept !== undefined && names.includes("b")) {
            assert.equal(updated.host.tree.find("b")?.id, kept, names);
        }
    }
});

test("an error that nothing catches fails that render only", () => {
    const { root, render } = mount();
    const Broken = () => assert.fail("broken");

    assert.equal(root.render(<Broken />).failed, true);
    assert.ok(render(<macos_ns_spacer />).includes("create 2 macos_ns_spacer"));
});
