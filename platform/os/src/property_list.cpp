#include "os/property_list.h"

#include "base/utf8.h"

#include <QXmlStreamReader>

#include <cstdint>
#include <stdexcept>

namespace os {
namespace {

std::optional<PropertyTexts> textsOfXml(std::string_view bytes) {
    QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const auto enter = [&](QStringView element) { return xml.readNextStartElement() && xml.name() == element; };
    if (!enter(u"plist") || !enter(u"dict"))
        return std::nullopt;

    PropertyTexts texts;
    while (enter(u"key")) {
        const std::string key = xml.readElementText().toStdString();
        if (enter(u"string"))
            texts[key] = xml.readElementText().toStdString();
        else
            xml.skipCurrentElement();
    }
    const bool endedWithDictionary = !xml.hasError() && xml.isEndElement() && xml.name() == u"dict";
    return endedWithDictionary ? std::optional(std::move(texts)) : std::nullopt;
}

/// Reads forward from an offset. Reading past the end throws `std::out_of_range`.
class Cursor {
public:
    Cursor(std::string_view bytes, std::uint64_t offset) : rest_(bytes.substr(offset)) {}

    std::string_view take(std::uint64_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_ = rest_.substr(count);
        return taken;
    }

    std::uint64_t bigEndian(std::uint64_t width) {
        if (width == 0 || width > sizeof(std::uint64_t))
            throw std::out_of_range("the width of a number");
        std::uint64_t number = 0;
        for (const unsigned char byte : take(width))
            number = number << 8 | byte;
        return number;
    }

private:
    std::string_view rest_;
};

/// The binary form: objects that refer to each other by number, a table of their offsets, and a trailer.
class BinaryList {
public:
    static constexpr std::string_view signature = "bplist00";

    explicit BinaryList(std::string_view bytes) : bytes_(bytes) {
        Cursor trailer(bytes, bytes.size() - trailerBytes);
        offsetWidth_ = trailer.bigEndian(1);
        referenceWidth_ = trailer.bigEndian(1);
        objectCount_ = trailer.bigEndian(8);
        top_ = trailer.bigEndian(8);
        offsetTable_ = trailer.bigEndian(8);
    }

    std::optional<PropertyTexts> texts() const {
        auto [kind, count, keys] = object(top_);
        if (kind != Kind::Dictionary)
            return std::nullopt;
        Cursor values = keys;
        values.take(count * referenceWidth_);

        PropertyTexts texts;
        for (std::size_t textBytes = 0; count > 0; --count) {
            const auto key = text(keys.bigEndian(referenceWidth_));
            const auto value = text(values.bigEndian(referenceWidth_));
            textBytes += key.value_or("").size() + value.value_or("").size();
            if (textBytes > mostTextBytes)
                return std::nullopt;
            if (key && value)
                texts[*key] = *value;
        }
        return texts;
    }

private:
    static constexpr std::size_t trailerBytes = 26;       // without its padding
    static constexpr std::size_t mostTextBytes = 1 << 24; // entries can share one text any number of times

    enum class Kind : std::uint8_t { Ascii = 0x5, Utf16 = 0x6, Dictionary = 0xD };

    struct Object {
        Kind kind;
        std::uint64_t count;
        Cursor content;
    };

    /// A marker holds the kind and a count of up to 14. A larger count follows it as an integer of 2^n bytes.
    Object object(std::uint64_t number) const {
        if (number >= objectCount_)
            throw std::out_of_range("the number of an object");
        Cursor content(bytes_, Cursor(bytes_, offsetTable_ + number * offsetWidth_).bigEndian(offsetWidth_));
        const std::uint64_t marker = content.bigEndian(1);
        std::uint64_t count = marker & 0xF;
        if (count == 0xF)
            count = content.bigEndian(1U << (content.bigEndian(1) & 0xF));
        return {static_cast<Kind>(marker >> 4), count, content};
    }

    std::optional<std::string> text(std::uint64_t number) const {
        auto [kind, count, content] = object(number);
        if (kind == Kind::Ascii)
            return std::string(content.take(count));
        if (kind != Kind::Utf16)
            return std::nullopt;
        std::u16string units;
        while (count-- > 0)
            units += static_cast<char16_t>(content.bigEndian(2));
        return base::to_utf8(units);
    }

    std::string_view bytes_;
    std::uint64_t offsetWidth_;
    std::uint64_t referenceWidth_;
    std::uint64_t objectCount_;
    std::uint64_t top_;
    std::uint64_t offsetTable_;
};

} // namespace

std::optional<PropertyTexts> topLevelTexts(std::string_view bytes) {
    if (!bytes.starts_with(BinaryList::signature))
        return textsOfXml(bytes);
    try {
        return BinaryList(bytes).texts();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace os
