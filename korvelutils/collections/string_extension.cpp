#include "korvelutils/collections/string_extension.hpp"

#include <algorithm>
#include <stdexcept>

namespace KorvelUtils::StringExtension {

namespace {
/// Throws unless 0 <= index < size (or <= size when the end itself is allowed).
void CheckPosition(int index, std::size_t size, const char* operation, bool endAllowed = false) {
    if (index < 0 || static_cast<std::size_t>(index) > size ||
        (!endAllowed && static_cast<std::size_t>(index) == size))
        throw std::out_of_range(std::string(operation) + ": position " + std::to_string(index) +
                                " is outside a text of " + std::to_string(size) + " characters");
}

/// Every character of s, in order, with the byte where each starts (and one past the last).
struct DecodedText {
    std::vector<char32_t> chars;
    std::vector<std::size_t> starts;
    explicit DecodedText(std::string_view s) {
        for (std::size_t at = 0; at < s.size();) {
            starts.push_back(at);
            chars.push_back(detail::NextChar(s, at));
        }
        starts.push_back(s.size());
    }
};

/// Which of `count` characters belong to a pair that directly wraps the whole content of its
/// enclosing pair. An open's match is the first close where the depth counted from it returns to
/// zero, which a stack of opens finds in one pass; a pair is redundant when the character before
/// its open is an open whose match comes right after its own close.
template <typename At>
std::vector<bool> RedundantPairs(std::size_t count, At at, char32_t open, char32_t close) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> match(count, kNone), opens;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = at(i);
        if (c == open) {
            opens.push_back(i);
        } else if (c == close && !opens.empty()) {
            match[opens.back()] = i;
            opens.pop_back();
        }
    }
    std::vector<bool> drop(count, false);
    for (std::size_t i = 1; i < count; ++i)
        if (match[i] != kNone && match[i - 1] != kNone && match[i - 1] == match[i] + 1)
            drop[i] = drop[match[i]] = true;
    return drop;
}

bool IsAscii(char32_t c) { return c < 0x80; }
}  // namespace

int CharCount(std::string_view s) {
    int n = 0;
    for (std::size_t at = 0; at < s.size(); ++n) (void)detail::NextChar(s, at);
    return n;
}

std::vector<char32_t> SelectChars(std::string_view s, const std::vector<int>& indices) {
    const DecodedText text(s);
    std::vector<char32_t> out;
    out.reserve(indices.size());
    for (int i : indices) {
        CheckPosition(i, text.chars.size(), "SelectChars");
        out.push_back(text.chars[static_cast<std::size_t>(i)]);
    }
    return out;
}

int FindIndex(std::string_view s, char32_t c) {
    int i = 0;
    for (std::size_t at = 0; at < s.size(); ++i)
        if (detail::NextChar(s, at) == c) return i;
    return -1;
}

int CountAll(std::string_view s, char32_t charToCount) {
    int n = 0;
    for (std::size_t at = 0; at < s.size();) n += detail::NextChar(s, at) == charToCount;
    return n;
}

bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }
bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

std::string Cleaned(std::string_view s, char32_t charToRemove) {
    return detail::RemoveCharsIf(s, [charToRemove](char32_t c) { return c == charToRemove; });
}

int ParenthesisDepthAt(std::string_view s, int index, char32_t open, char32_t close) {
    CheckPosition(index, static_cast<std::size_t>(CharCount(s)), "ParenthesisDepthAt", true);
    int depth = 0;
    std::size_t at = 0;
    for (int i = 0; i < index; ++i) {
        const char32_t c = detail::NextChar(s, at);
        depth += (c == open) - (c == close && c != open);
    }
    return depth;
}

std::optional<int> Find0DepthCloseIndex(std::string_view s, int openIndex, char32_t open, char32_t close) {
    CheckPosition(openIndex, static_cast<std::size_t>(CharCount(s)), "Find0DepthCloseIndex");
    std::size_t at = 0;
    for (int i = 0; i <= openIndex; ++i) (void)detail::NextChar(s, at);
    int n = 0;
    for (int i = openIndex + 1; at < s.size(); ++i) {
        const char32_t c = detail::NextChar(s, at);
        if (c == open) {
            ++n;
        } else if (c == close) {
            if (n == 0) return i;
            --n;
        }
    }
    return std::nullopt;
}

std::string RemoveBorderParenthesis(std::string s, char32_t open, char32_t close) {
    if (s.empty()) return s;
    std::size_t at = 0;
    if (detail::NextChar(s, at) != open) return s;
    const std::size_t firstEnd = at;
    int n = 0;
    while (at < s.size()) {
        const std::size_t start = at;
        const char32_t c = detail::NextChar(s, at);
        if (c == open) {
            ++n;
        } else if (c == close && n-- == 0) {
            // The match of the first open: the text is one group only when it is the last character.
            if (at == s.size()) return s.substr(firstEnd, start - firstEnd);
            break;
        }
    }
    return s;
}

std::string RemoveDirectlyNestedParenthesis(std::string s, char32_t open, char32_t close) {
    std::string out;
    out.reserve(s.size());
    if (IsAscii(open) && IsAscii(close)) {
        // An ASCII byte is always a whole character in UTF-8, so the bytes can stand for them.
        auto drop = RedundantPairs(
            s.size(), [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); },
            open, close);
        for (std::size_t i = 0; i < s.size(); ++i)
            if (!drop[i]) out.push_back(s[i]);
        return out;
    }
    const DecodedText text(s);
    auto drop = RedundantPairs(
        text.chars.size(), [&](std::size_t i) { return text.chars[i]; }, open, close);
    for (std::size_t i = 0; i < text.chars.size(); ++i)
        if (!drop[i]) out.append(s, text.starts[i], text.starts[i + 1] - text.starts[i]);
    return out;
}

std::vector<std::string> Split(std::string_view s, const std::vector<int>& splitPoints,
                               SplitEmptyPieces options) {
    std::vector<int> points = splitPoints;
    std::ranges::sort(points);
    std::vector<std::string> result;
    std::string piece;
    auto closePiece = [&] {
        if (!(options == SplitEmptyPieces::Remove && piece.empty())) result.push_back(piece);
        piece.clear();
    };
    for (std::size_t at = 0, i = 0; at < s.size(); ++i) {
        const std::size_t start = at;
        (void)detail::NextChar(s, at);
        if (std::ranges::binary_search(points, static_cast<int>(i)))
            closePiece();
        else
            piece.append(s.substr(start, at - start));
    }
    closePiece();
    return result;
}

}  // namespace KorvelUtils::StringExtension
