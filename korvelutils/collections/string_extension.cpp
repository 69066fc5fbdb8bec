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
}  // namespace

std::vector<char> SelectChars(std::string_view s, const std::vector<int>& indices) {
    std::vector<char> out;
    out.reserve(indices.size());
    for (int i : indices) {
        CheckPosition(i, s.size(), "SelectChars");
        out.push_back(s[static_cast<std::size_t>(i)]);
    }
    return out;
}

int FindIndex(std::string_view s, char c) {
    auto at = s.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int CountAll(std::string_view s, char charToCount) {
    return static_cast<int>(std::ranges::count(s, charToCount));
}

bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }
bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

std::string Cleaned(std::string_view s, char charToRemove) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != charToRemove) out.push_back(c);
    return out;
}

int ParenthesisDepthAt(std::string_view s, int index, char open, char close) {
    CheckPosition(index, s.size(), "ParenthesisDepthAt", true);
    int depth = 0;
    for (int i = 0; i < index; ++i) {
        char c = s[static_cast<std::size_t>(i)];
        if (c == open)
            ++depth;
        else if (c == close)
            --depth;
    }
    return depth;
}

std::optional<int> Find0DepthCloseIndex(std::string_view s, int openIndex, char open, char close) {
    CheckPosition(openIndex, s.size(), "Find0DepthCloseIndex");
    int n = 0;
    for (std::size_t i = static_cast<std::size_t>(openIndex) + 1; i < s.size(); ++i) {
        if (s[i] == open) {
            ++n;
        } else if (s[i] == close) {
            if (n == 0) return static_cast<int>(i);
            --n;
        }
    }
    return std::nullopt;
}

std::string RemoveBorderParenthesis(std::string s, char open, char close) {
    if (s.empty() || s.front() != open) return s;
    auto c = Find0DepthCloseIndex(s, 0, open, close);
    if (c && static_cast<std::size_t>(*c) == s.size() - 1) return s.substr(1, s.size() - 2);
    return s;
}

std::string RemoveDirectlyNestedParenthesis(std::string s, char open, char close) {
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != open) {
            ++i;
            continue;
        }
        auto c = Find0DepthCloseIndex(s, static_cast<int>(i), open, close);
        if (!c) {
            ++i;
            continue;
        }
        auto inner = i + 1, innerClose = static_cast<std::size_t>(*c) - 1;
        if (inner < innerClose && s[inner] == open &&
            Find0DepthCloseIndex(s, static_cast<int>(inner), open, close) == static_cast<int>(innerClose)) {
            // Drop the later character first so that the earlier position stays valid.
            s.erase(innerClose, 1);
            s.erase(inner, 1);
            continue;  // the same open may now wrap another redundant pair
        }
        ++i;
    }
    return s;
}

std::vector<std::string> Split(std::string_view s, const std::vector<int>& splitPoints,
                               SplitEmptyPieces options) {
    std::vector<int> points = splitPoints;
    std::ranges::sort(points);
    std::vector<std::string> result;
    std::string piece;
    auto close = [&] {
        if (!(options == SplitEmptyPieces::Remove && piece.empty())) result.push_back(piece);
        piece.clear();
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::ranges::binary_search(points, static_cast<int>(i)))
            close();
        else
            piece.push_back(s[i]);
    }
    close();
    return result;
}

}  // namespace KorvelUtils::StringExtension
