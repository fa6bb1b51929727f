#pragma once

#include "base/result.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

struct OpaqueJSValue;

namespace js {

class Context;
struct Exception;

/// What comes of anything that may run script code.
template <typename Success = void>
using Result = base::Result<Success, Exception>;

/// Keeps a script value from the collector. It must not outlive its context.
class Value {
public:
    Value(const Value& other);
    Value& operator=(Value other) noexcept;
    ~Value();

    bool is_object() const;
    bool is_callable() const;
    bool is_text() const;

    // The value, when it has that type.
    std::optional<double> as_number() const;
    std::optional<bool> as_flag() const;

    /// The language's ToString. A lone surrogate becomes U+FFFD.
    Result<std::string> to_text() const;

    /// Of an object.
    Result<Value> property(std::string_view name) const;

    /// With `this` undefined.
    Result<Value> call(std::initializer_list<Value> arguments = {}) const;

private:
    friend Context;
    Value(Context& context, const OpaqueJSValue* handle);

    OpaqueJSValue* object() const;

    Context* context_;
    const OpaqueJSValue* handle_;
};

struct Exception {
    Value thrown;

    /// Such as "TypeError: x is not a function".
    std::string text() const;
};

} // namespace js
