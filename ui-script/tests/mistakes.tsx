// Never run: the type check fails if it lets any of these through.
import { capability, startCapability } from "../src/runtime/capabilities";

// @ts-expect-error: no such kind
void (<div />);
// @ts-expect-error: no such attribute
void (<macos_ns_button titel="Done" />);
// @ts-expect-error: no such value
void (<macos_ns_stack_view orientation="sideways" />);
// @ts-expect-error: another kind's event
void (<macos_ns_check_box onPress={() => {}} />);
// @ts-expect-error: a control shows no children
void (<macos_ns_button>Done</macos_ns_button>);

// @ts-expect-error: an asynchronous capability
capability("delay", { milliseconds: 1 });
// @ts-expect-error: no such field
void startCapability("fetchText", { address: "" });
