/*
 * Holds script values for C++ code, and inspects, converts and calls them. Each `Value` has one
 * protection against the collector, taken by its constructor and given back by its destructor; the
 * engine counts them, so copies are independent. Conversions to text, property reads and calls may
 * run script code and hand their exception to `Context::outcome`, while the type checks run none.
 */
#include "js/value.h"

#include "js/context.h"
#include "js/string_handle.h"

#include <JavaScriptCore/JavaScript.h>

#include <array>
#include <cassert>
#include <utility>
#include <vector>

namespace js {

Value::Value(Context& context, JSValueRef handle) : context_(&context), handle_(handle) {
    JSValueProtect(context_->handle(), handle_);
}

Value::Value(const Value& other) : Value(*other.context_, other.handle_) {}

// The parameter is a copy with its own protection. After the swap it carries the old value and
// unprotects it on return, which also makes self-assignment harmless.
Value& Value::operator=(Value other) noexcept {
    std::swap(context_, other.context_);
    std::swap(handle_, other.handle_);
    return *this;
}

Value::~Value() {
    JSValueUnprotect(context_->handle(), handle_);
}

JSObjectRef Value::object() const {
    assert(is_object());
    // The engine's object handle is its value handle without the const, so the cast holds only for
    // objects.
    return const_cast<JSObjectRef>(handle_);
}

bool Value::is_object() const {
    return JSValueIsObject(context_->handle(), handle_);
}

bool Value::is_callable() const {
    // The type is checked first because `object()` accepts nothing but objects.
    return is_object() && JSObjectIsFunction(context_->handle(), object());
}

bool Value::is_text() const {
    return JSValueIsString(context_->handle(), handle_);
}

std::optional<double> Value::as_number() const {
    if (!JSValueIsNumber(context_->handle(), handle_))
        return std::nullopt;
    // A number converts without running script code, so there is no exception to ask for.
    return JSValueToNumber(context_->handle(), handle_, nullptr);
}

std::optional<bool> Value::as_flag() const {
    if (!JSValueIsBoolean(context_->handle(), handle_))
        return std::nullopt;
    return JSValueToBoolean(context_->handle(), handle_);
}

Result<std::string> Value::to_text() const {
    JSValueRef exception = nullptr;
    // The string is null when the conversion throws, as for a symbol, so `text()` is called only
    // after `outcome` has found no exception.
    const StringHandle string(JSValueToStringCopy(context_->handle(), handle_, &exception));
    return context_->outcome(exception).map([&] { return string.text(); });
}

Result<Value> Value::property(std::string_view name) const {
    JSValueRef exception = nullptr;
    const JSValueRef result = JSObjectGetProperty(context_->handle(), object(), StringHandle(name).get(), &exception);
    return context_->outcome(result, exception);
}

Result<Value> Value::call(std::initializer_list<Value> arguments) const {
    const JSContextRef context = context_->handle();
    std::vector<JSValueRef> handles;
    for (const Value& argument : arguments)
        handles.push_back(argument.handle_);
    // Third argument of `Reflect.apply(function, undefined, list)`; for a call with 1.5 and "two"
    // it is the array [1.5, "two"].
    const Value list(*context_, JSObjectMakeArray(context, handles.size(), handles.data(), nullptr));

    // Called directly, a function would find the global object in place of an undefined `this`.
    const std::array applied{handle_, JSValueMakeUndefined(context), list.handle_};
    JSValueRef exception = nullptr;
    const JSValueRef result =
        JSObjectCallAsFunction(context, context_->apply_.object(), nullptr, applied.size(), applied.data(), &exception);
    return context_->outcome(result, exception);
}

std::string Exception::text() const {
    // Converting the thrown value can throw in turn, as `Symbol()` does, and that second exception
    // is dropped for a fixed text.
    return thrown.to_text().value_or("the script threw a value that has no text");
}

} // namespace js
