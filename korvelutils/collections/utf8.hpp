#pragma once
// Reading UTF-8 text one character at a time, for the string operations whose positions count
// characters, not bytes. A byte that does not start a well-formed sequence is one character of its
// own, read as U+FFFD, so every byte belongs to exactly one character and nothing is ever skipped.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace KorvelUtils::detail {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

/// The character that starts at byte `at`; moves `at` past it.
[[nodiscard]] inline char32_t NextChar(std::string_view s, std::size_t& at) noexcept {
    const auto lead = static_cast<unsigned char>(s[at]);
    if (lead < 0x80) return ++at, lead;
    std::size_t size = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        size = 2, c = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF)
        size = 3, c = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        size = 4, c = lead & 0x07u;
    if (size == 0 || at + size > s.size()) return ++at, kReplacementChar;
    for (std::size_t k = 1; k < size; ++k) {
        const auto b = static_cast<unsigned char>(s[at + k]);
        if ((b & 0xC0u) != 0x80u) return ++at, kReplacementChar;
        c = (c << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const bool valid = size == 2 || (size == 3 && c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) ||
                       (size == 4 && c >= 0x10000 && c <= 0x10FFFF);
    if (!valid) return ++at, kReplacementChar;
    at += size;
    return c;
}

/// The byte where the last character of s[0, end) starts (end > 0).
[[nodiscard]] inline std::size_t LastCharStart(std::string_view s, std::size_t end) noexcept {
    // A character is at most 4 bytes: try the longest well-formed one that ends exactly at `end`.
    for (std::size_t back = end < 4 ? end : 4; back > 1; --back) {
        std::size_t at = end - back;
        (void)NextChar(s, at);
        if (at == end) return end - back;  // a lead byte is never a continuation of another
    }
    return end - 1;
}

/// s without the characters that pass `remove`, the others kept byte for byte in order.
template <typename P>
[[nodiscard]] std::string RemoveCharsIf(std::string_view s, P&& remove) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t start = at;
        if (!std::invoke(remove, NextChar(s, at))) out.append(s.substr(start, at - start));
    }
    return out;
}

}  // namespace KorvelUtils::detail
