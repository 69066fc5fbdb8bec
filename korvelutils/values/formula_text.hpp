#pragma once
// A formula text read once before parsing, so that every level of the tree works on a range of it
// instead of a copy: the ignored characters and redundant nested pairs are gone (the same for every
// level), each parenthesis knows its partner, and running counts give the parentheses of any range.
// Together with split tables shared along a chain of operators, this keeps parsing linear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KorvelUtils::detail {

inline constexpr std::uint32_t kNoPartner = 0xFFFFFFFFu;

struct FormulaText {
    std::string text;
    std::vector<std::uint32_t> partner;  // for a matched "(" its ")"; else kNoPartner
    std::vector<std::uint32_t> opens;    // "(" among the first i characters, i = 0 .. size
    std::vector<std::uint32_t> closes;   // ")" likewise

    explicit FormulaText(std::string formula);
    /// Counted from `from`, the depth never drops below 0 in [from, to) and ends at 0 there.
    [[nodiscard]] bool Balanced(std::uint32_t from, std::uint32_t to) const;
    [[nodiscard]] bool SameCounts(std::uint32_t from, std::uint32_t to) const {
        return opens[to] - opens[from] == closes[to] - closes[from];
    }
};

/// The split points of one range, in order, with what finding the root of any prefix of them needs:
/// a level's leftmost operand is that prefix of its split points, so a chain like a-b*c-d*e reads
/// its split points once, not once per link.
template <typename Kind>
struct SplitTable {
    std::vector<std::uint32_t> at;
    std::vector<Kind> kind;
    std::vector<int> lowest;          // lowest precedence among the first k + 1 split points
    std::vector<std::uint32_t> root;  // the rightmost of those first k + 1 with that precedence

    void Add(std::uint32_t position, Kind k, int precedence) {
        const bool lower = lowest.empty() || precedence <= lowest.back();
        at.push_back(position);
        kind.push_back(k);
        lowest.push_back(lower ? precedence : lowest.back());
        root.push_back(lower ? static_cast<std::uint32_t>(at.size() - 1) : root.back());
    }
};

/// The first `count` split points of a table, or none known (`table` empty).
template <typename Kind>
struct KnownSplits {
    std::shared_ptr<const SplitTable<Kind>> table;
    std::size_t count = 0;
};

}  // namespace KorvelUtils::detail
