#pragma once
// StringExtension: finding, counting and removing characters, splitting at positions and merging,
// and the parenthesis handling that formula parsing needs. Texts are UTF-8; positions are 0-based
// character indices (one per Unicode character, so "ação" has 4), and a character is a char32_t,
// so 'o' and U'ç' both pass. Nothing ever cuts a character in half.
#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "korvelutils/collections/list_concepts.hpp"
#include "korvelutils/collections/utf8.hpp"

namespace KorvelUtils::StringExtension {

/// What Split does with pieces that come out empty.
enum class SplitEmptyPieces { Keep = 0, Remove = 1 };

/// The characters at the given positions, in that order; a position outside s is out of range.
[[nodiscard]] std::vector<char32_t> SelectChars(std::string_view s, const std::vector<int>& indices);
/// The position of the first c, or -1.
[[nodiscard]] int FindIndex(std::string_view s, char32_t c);
/// How many characters equal charToCount.
[[nodiscard]] int CountAll(std::string_view s, char32_t charToCount);
/// How many characters s holds.
[[nodiscard]] int CharCount(std::string_view s);
/// True for an absent (nullptr) or empty string.
[[nodiscard]] bool IsNullOrEmpty(const std::string* s);
[[nodiscard]] bool IsNullOrEmpty(std::string_view s);

/// Positions of the characters that pass, ascending.
template <typename P>
requires std::predicate<P&, char32_t>
[[nodiscard]] std::vector<int> FindAllIndex(std::string_view s, P predicate) {
    std::vector<int> out;
    for (std::size_t at = 0, i = 0; at < s.size(); ++i)
        if (std::invoke(predicate, detail::NextChar(s, at))) out.push_back(static_cast<int>(i));
    return out;
}

/// s without its first character when that character passes; otherwise s unchanged.
template <typename P>
requires std::predicate<P&, char32_t>
[[nodiscard]] std::string RemoveFirstIf(std::string s, P predicate) {
    std::size_t end = 0;
    if (!s.empty() && std::invoke(predicate, detail::NextChar(s, end))) s.erase(0, end);
    return s;
}

/// s without its last character when that character passes; otherwise s unchanged.
template <typename P>
requires std::predicate<P&, char32_t>
[[nodiscard]] std::string RemoveLastIf(std::string s, P predicate) {
    if (s.empty()) return s;
    std::size_t start = detail::LastCharStart(s, s.size()), at = start;
    if (std::invoke(predicate, detail::NextChar(s, at))) s.erase(start);
    return s;
}

/// s with every charToRemove removed.
[[nodiscard]] std::string Cleaned(std::string_view s, char32_t charToRemove);

/// s with every character of charsToRemove removed.
template <Collection C>
requires std::convertible_to < ElementOf<C>,
char32_t > [[nodiscard]] std::string Cleaned(std::string_view s, const C& charsToRemove) {
    return detail::RemoveCharsIf(s, [&](char32_t c) {
        return std::ranges::any_of(charsToRemove,
                                   [c](const auto& r) { return static_cast<char32_t>(r) == c; });
    });
}

/// Opens minus closes before `index` (the character at index is not counted); index must lie in
/// 0 .. length, else it is out of range.
[[nodiscard]] int ParenthesisDepthAt(std::string_view s, int index, char32_t open = U'(',
                                     char32_t close = U')');

/// The position of the close that matches the open at openIndex, or absent when the text ends
/// first. The character at openIndex itself is not examined; it must lie inside s.
[[nodiscard]] std::optional<int> Find0DepthCloseIndex(std::string_view s, int openIndex, char32_t open = U'(',
                                                      char32_t close = U')');

/// s without one pair that encloses all of it: (a+b) gives a+b, (a)+(b) stays.
[[nodiscard]] std::string RemoveBorderParenthesis(std::string s, char32_t open = U'(', char32_t close = U')');

/// Removes every pair that directly wraps the whole content of its enclosing pair: ((x)) gives (x).
/// One pass, so long texts cost time in proportion to their length.
[[nodiscard]] std::string RemoveDirectlyNestedParenthesis(std::string s, char32_t open = U'(',
                                                          char32_t close = U')');

/// Pieces of s cut at the given character positions, whose characters are dropped. Keeping empty
/// pieces, k points inside s always give k + 1 pieces.
[[nodiscard]] std::vector<std::string> Split(std::string_view s, const std::vector<int>& splitPoints,
                                             SplitEmptyPieces options = SplitEmptyPieces::Keep);

/// The strings joined in order; no strings give the empty string.
template <Sequence L>
requires std::convertible_to<RefOf<L>, std::string_view>
[[nodiscard]] std::string Merge(L&& list) {
    std::string out;
    for (auto&& s : list) out += std::string_view(s);
    return out;
}

}  // namespace KorvelUtils::StringExtension
