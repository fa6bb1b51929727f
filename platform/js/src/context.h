#pragma once

#include "js/value.h"

#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <string_view>

struct OpaqueJSContext;

namespace js {

/// A function that scripts can call. Its failure is thrown into the script.
using Native = std::function<Result<Value>(std::span<const Value> arguments)>;

/// A global object with the standard built-ins and a heap of its own, for one thread.
///
/// Pending promise jobs run whenever the outermost call into the script returns, and never inside a native. A C++
/// exception from a native travels round the script, and is thrown again by the call that entered it.
class Context {
public:
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Value global();
    Value undefined();
    Value number(double number);

    /// Bytes that are not UTF-8 become U+FFFD.
    Value text(std::string_view text);

    /// An error whose text is `kind`, a colon and `message`.
    Exception error(std::string_view kind, std::string_view message);

    /// Runs a classic script. `name` stands for it in stack traces.
    Result<Value> evaluate(std::string_view source, std::string_view name);

    // Each adds a property to the global object.
    Result<> define_function(std::string_view name, int length, Native native);
    Result<> define_constant(std::string_view name, const Value& value);

private:
    friend Value;
    struct Binding;

    struct Release {
        void operator()(OpaqueJSContext* handle) const;
    };

    /// A native, as the function object that stands for it finds it.
    struct BoundNative {
        Context& context;
        Native native;
    };

    OpaqueJSContext* handle() const { return handle_.get(); }
    Result<> define(const Value& object, std::string_view name, const Value& value, unsigned attributes);

    /// Ends every call that may have run script code.
    Result<> outcome(const OpaqueJSValue* exception);
    Result<Value> outcome(const OpaqueJSValue* result, const OpaqueJSValue* exception);

    std::unique_ptr<OpaqueJSContext, Release> handle_;
    std::list<BoundNative> natives_;
    std::exception_ptr native_fault_;
    Value apply_; ///< `Reflect.apply`, taken before any script can replace it
};

} // namespace js
