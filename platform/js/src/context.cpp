/*
 * Runs scripts in a JavaScriptCore context and lets them call C++ functions. Calls that may run
 * script code end in `outcome`, which turns a script's exception into a failed result. A C++
 * exception from a native cannot pass through the engine, so `Binding::call` keeps it in
 * `native_fault_` and throws null into the script, and the `outcome` of the call that entered the
 * script throws it again.
 */
#include "js/context.h"

#include "js/string_handle.h"

#include <JavaScriptCore/JavaScript.h>
#include <jsc/jsc.h>

#include <mutex>
#include <utility>
#include <vector>

namespace js {
namespace {

// Without DontDelete a script can still delete the property, as the language allows for the name
// and length of a function.
constexpr JSPropertyAttributes hidden_and_fixed = kJSPropertyAttributeReadOnly | kJSPropertyAttributeDontEnum;

/// Our scripts are small and mostly idle: a compiler would quadruple their memory, and their heap is marked sooner than
/// helper threads wake up. The options are set here and not in the environment, which child processes inherit.
void configure_engine() {
    jsc_options_set_boolean(JSC_OPTIONS_USE_JIT, false);
    jsc_options_set_boolean("useConcurrentGC", false);
    jsc_options_set_uint("numberOfGCMarkers", 1);
}

JSGlobalContextRef create_context() {
    static std::once_flag configured;
    // The options must be set before the engine starts. Threads that create their first contexts
    // at the same time wait here until one of them has done it.
    std::call_once(configured, configure_engine);
    return JSGlobalContextCreate(nullptr);
}

} // namespace

/// The engine's way into natives.
struct Context::Binding {
    static JSClassRef function_class() {
        static const JSClassRef shared = [] {
            JSClassDefinition definition = kJSClassDefinitionEmpty;
            // The engine would otherwise make a prototype for the class, but `define_function`
            // gives each object that of ordinary functions.
            definition.attributes = kJSClassAttributeNoAutomaticPrototype;
            definition.className = "Function";
            definition.callAsFunction = call;
            return JSClassCreate(&definition);
        }();
        return shared;
    }

    static JSValueRef call(JSContextRef handle, JSObjectRef function, JSObjectRef, std::size_t count,
                           const JSValueRef* handles, JSValueRef* exception) noexcept {
        auto& [context, native] = *static_cast<BoundNative*>(JSObjectGetPrivate(function));
        try {
            if (context.native_fault_) // the script has caught what stands in for the fault, and carries on
                std::rethrow_exception(context.native_fault_);
            std::vector<Value> arguments;
            arguments.reserve(count);
            for (const JSValueRef argument : std::span(handles, count))
                arguments.push_back(Value(context, argument));

            const Result<Value> result = native(arguments);
            if (result)
                return result->handle_;
            *exception = result.error().thrown.handle_;
        } catch (...) { // the engine's frames cannot be unwound
            // An older fault rethrown above arrives here too and is stored again, so the first
            // fault is the one that comes out.
            context.native_fault_ = std::current_exception();
            *exception = JSValueMakeNull(handle);
        }
        return nullptr;
    }
};

void Context::Release::operator()(OpaqueJSContext* handle) const {
    JSGlobalContextRelease(handle);
}

// `evaluate` already uses `handle_` and `native_fault_`, so `apply_` must stay the last member. It
// is then also destroyed first, while there is still a context in which to unprotect it.
Context::Context() : handle_(create_context()), apply_(*evaluate("Reflect.apply", "context")) {}

Value Context::global() {
    return {*this, JSContextGetGlobalObject(handle())};
}

Value Context::undefined() {
    return {*this, JSValueMakeUndefined(handle())};
}

Value Context::number(double number) {
    return {*this, JSValueMakeNumber(handle(), number)};
}

Value Context::text(std::string_view text) {
    return {*this, JSValueMakeString(handle(), StringHandle(text).get())};
}

// The engine makes a plain `Error`. Its own `name` hides the inherited one and changes the text,
// but the object is no instance of, say, `TypeError`. If the name cannot be set, the exception
// from that attempt is returned instead.
Exception Context::error(std::string_view kind, std::string_view message) {
    const Value argument = text(message);
    const Value error(*this, JSObjectMakeError(handle(), 1, &argument.handle_, nullptr));
    const auto named = define(error, "name", text(kind), kJSPropertyAttributeDontEnum);
    return named ? Exception{error} : named.error();
}

Result<Value> Context::evaluate(std::string_view source, std::string_view name) {
    JSValueRef exception = nullptr;
    const JSValueRef result =
        JSEvaluateScript(handle(), StringHandle(source).get(), nullptr, StringHandle(name).get(), 1, &exception);
    return outcome(result, exception);
}

// A step that fails skips the rest, so scripts find the function only once its name, length and
// prototype are in place.
Result<> Context::define_function(std::string_view name, int length, Native native) {
    // The function object keeps this address as its private data. Elements of a list don't move
    // when others are added, which a vector could not promise.
    BoundNative& bound = natives_.emplace_back(*this, std::move(native));
    const JSObjectRef object = JSObjectMake(handle(), Binding::function_class(), &bound);
    const Value function(*this, object);
    return define(function, "name", text(name), hidden_and_fixed)
        .and_then([&] { return define(function, "length", number(length), hidden_and_fixed); })
        .and_then([&] {
            // Only now, since the read-only name and length of `Function.prototype` would have refused ours.
            JSObjectSetPrototype(handle(), object, JSObjectGetPrototype(handle(), apply_.object()));
            return define(global(), name, function, kJSPropertyAttributeDontEnum);
        });
}

Result<> Context::define_constant(std::string_view name, const Value& value) {
    // Scripts can neither assign nor delete it, whereas they may do both to a function from
    // `define_function`.
    return define(global(), name, value, hidden_and_fixed | kJSPropertyAttributeDontDelete);
}

Result<> Context::define(const Value& object, std::string_view name, const Value& value, unsigned attributes) {
    JSValueRef exception = nullptr;
    JSObjectSetProperty(handle(), object.object(), StringHandle(name).get(), value.handle_, attributes, &exception);
    return outcome(exception);
}

Result<> Context::outcome(JSValueRef exception) {
    // Comes before the look at `exception`, because a script that caught the null leaves none. The
    // fault is cleared as it is thrown, so the context can be used again. Inside a native,
    // `Binding::call` catches it and stores it anew, and so it travels outwards one level at a
    // time.
    if (native_fault_)
        std::rethrow_exception(std::exchange(native_fault_, nullptr));
    if (exception)
        return base::fail(Exception{Value(*this, exception)});
    return {};
}

Result<Value> Context::outcome(JSValueRef result, JSValueRef exception) {
    // The engine gives a null result along with an exception, so the result is wrapped only on
    // success.
    return outcome(exception).map([&] { return Value(*this, result); });
}

} // namespace js
