#pragma once
// StringExtension: finding, counting and removing characters, splitting at positions and merging,
// and the parenthesis handling that formula parsing needs. Positions are 0-based char indices.
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "korvelutils/collections/list_concepts.hpp"

namespace KorvelUtils::StringExtension {

/// What Split does with pieces that come out empty.
enum class SplitEmptyPieces { Keep = 0, Remove = 1 };

/// The characters at the given positions, in that order; a position outside s is out of range.
[[nodiscard]] std::vector<char> SelectChars(std::string_view s, const std::vector<int>& indices);
/// The position of the first c, or -1.
[[nodiscard]] int FindIndex(std::string_view s, char c);
/// How many characters equal charToCount.
[[nodiscard]] int CountAll(std::string_view s, char charToCount);
/// True for an absent (nullptr) or empty string.
[[nodiscard]] bool IsNullOrEmpty(const std::string* s);
[[nodiscard]] bool IsNullOrEmpty(std::string_view s);

/// Positions of the characters that pass, ascending.
template <typename P>
requires std::predicate<P&, char>
[[nodiscard]] std::vector<int> FindAllIndex(std::string_view s, P predicate) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::invoke(predicate, s[i])) out.push_back(static_cast<int>(i));
    return out;
}

/// s without its first character when that character passes; otherwise s unchanged.
template <typename P>
requires std::predicate<P&, char>
[[nodiscard]] std::string RemoveFirstIf(std::string s, P predicate) {
    if (!s.empty() && std::invoke(predicate, s.front())) s.erase(0, 1);
    return s;
}

/// s without its last character when that character passes; otherwise s unchanged.
template <typename P>
requires std::predicate<P&, char>
[[nodiscard]] std::string RemoveLastIf(std::string s, P predicate) {
    if (!s.empty() && std::invoke(predicate, s.back())) s.pop_back();
    return s;
}

/// s with every charToRemove removed.
[[nodiscard]] std::string Cleaned(std::string_view s, char charToRemove);

/// s with every character of charsToRemove removed.
template <Collection C>
requires std::convertible_to < ElementOf<C>,
char > [[nodiscard]] std::string Cleaned(std::string_view s, const C& charsToRemove) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (std::ranges::find(charsToRemove, c) == std::ranges::end(charsToRemove)) out.push_back(c);
    return out;
}

/// Opens minus closes before `index` (the character at index is not counted); index must lie in
/// 0 .. length, else it is out of range.
[[nodiscard]] int ParenthesisDepthAt(std::string_view s, int index, char open = '(', char close = ')');

/// The position of the close that matches the open at openIndex, or absent when the text ends
/// first. The character at openIndex itself is not examined; it must lie inside s.
[[nodiscard]] std::optional<int> Find0DepthCloseIndex(std::string_view s, int openIndex, char open = '(',
                                                      char close = ')');

/// s without one pair that encloses all of it: (a+b) gives a+b, (a)+(b) stays.
[[nodiscard]] std::string RemoveBorderParenthesis(std::string s, char open = '(', char close = ')');

/// Removes every pair that directly wraps the whole content of its enclosing pair: ((x)) gives (x).
[[nodiscard]] std::string RemoveDirectlyNestedParenthesis(std::string s, char open = '(', char close = ')');

/// Pieces of s cut at the given positions, whose characters are dropped. Keeping empty pieces, k
/// points inside s always give k + 1 pieces.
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
