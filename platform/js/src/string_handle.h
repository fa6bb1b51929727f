#pragma once

#include "base/utf8.h"

#include <JavaScriptCore/JavaScript.h>

#include <string>
#include <string_view>

namespace js {

/// Owns a string of the engine. Text goes through UTF-16, since the engine's own UTF-8 functions stop at a NUL or at a
/// lone surrogate.
class StringHandle {
public:
    explicit StringHandle(JSStringRef adopted) : string_(adopted) {}
    explicit StringHandle(std::string_view text) : StringHandle(create(base::to_utf16(text))) {}
    StringHandle(const StringHandle&) = delete;
    StringHandle& operator=(const StringHandle&) = delete;

    ~StringHandle() {
        if (string_)
            JSStringRelease(string_);
    }

    JSStringRef get() const { return string_; }

    std::string text() const {
        return base::to_utf8(
            {reinterpret_cast<const char16_t*>(JSStringGetCharactersPtr(string_)), JSStringGetLength(string_)});
    }

private:
    static JSStringRef create(std::u16string_view units) {
        return JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(units.data()), units.size());
    }

    JSStringRef string_;
};

} // namespace js
