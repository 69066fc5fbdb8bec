/*
 * Pins down string helpers that cut, join, search and trim text by character position, with
 * parenthesis matching on top. Inputs are UTF-8 byte strings, while positions, counts and
 * predicates work on decoded characters, so the plain ASCII cases come first and accented, emoji
 * and malformed inputs repeat the same calls later. Searches report a missing result as -1 or an
 * empty optional, whereas positions outside the text throw std::out_of_range. The tests share no
 * state and can run in any order.
 */
#include "korvelutils/collections/string_extension.hpp"

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace KorvelUtils::StringExtension;

// The numbers are positions of separators, which are dropped from the output. Cutting "a;b;;c" at
// 1, 3 and 4 leaves characters 0, 2 and 5 as pieces, plus an empty piece between the neighbouring
// cuts 3 and 4.
TEST(StringExtension, SplitKeepsOrRemovesEmptyPieces) {
    EXPECT_EQ(Split("a;b;;c", {1, 3, 4}), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(Split("a;b;;c", {1, 3, 4}, SplitEmptyPieces::Remove),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Split(";x", {0}), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(Split("abc", {}), (std::vector<std::string>{"abc"}));
    // Text without cuts is a single piece, here an empty one, so Remove leaves an empty list.
    EXPECT_EQ(Split("", {}, SplitEmptyPieces::Remove), (std::vector<std::string>{}));
}

TEST(StringExtension, MergeAndFinding) {
    EXPECT_EQ(Merge(std::vector<std::string>{"ab", "c", ""}), "abc");
    EXPECT_EQ(Merge(std::list<std::string>{}), "");
    EXPECT_EQ(FindIndex("hello", 'l'), 2);
    EXPECT_EQ(FindIndex("hello", 'z'), -1);
    EXPECT_EQ(FindAllIndex("a1b22", [](char32_t c) { return c >= '0' && c <= '9'; }),
              (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(CountAll("banana", 'a'), 3);
    // The result follows the order of the requested positions and repeats duplicates, rather than
    // following the text.
    EXPECT_EQ(SelectChars("abc", {2, 2, 0}), (std::vector<char32_t>{'c', 'c', 'a'}));
    EXPECT_THROW((void)SelectChars("abc", {3}), std::out_of_range);
    std::string* absent = nullptr;
    std::string empty;
    EXPECT_TRUE(IsNullOrEmpty(absent));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty("x"));
}

TEST(StringExtension, RemovingCharacters) {
    auto plus = [](char32_t c) { return c == '+'; };
    EXPECT_EQ(RemoveFirstIf("+5", plus), "5");
    EXPECT_EQ(RemoveFirstIf("++5", plus), "+5");
    EXPECT_EQ(RemoveFirstIf("", plus), "");
    // The predicate is tried on the first character alone; a match further along is left in place.
    EXPECT_EQ(RemoveFirstIf("5+", plus), "5+");
    EXPECT_EQ(RemoveLastIf("5+", plus), "5");
    EXPECT_EQ(Cleaned(" 1 + 2 ", ' '), "1+2");
    EXPECT_EQ(Cleaned("a-b_c", std::set<char>{'-', '_'}), "abc");
}

TEST(StringExtension, ParenthesisDepthAndMatchingClose) {
    // Depth counts the brackets before the position, so an opening bracket at the position itself
    // does not count yet. Position 3 has the opens at 0 and 2 before it, giving 2.
    EXPECT_EQ(ParenthesisDepthAt("(a(b))", 3), 2);
    EXPECT_EQ(ParenthesisDepthAt("(a(b))", 0), 0);
    // A position equal to the length is accepted and sees the whole text: two opens minus two
    // closes is 0.
    EXPECT_EQ(ParenthesisDepthAt("(a(b))", 6), 0);
    EXPECT_EQ(ParenthesisDepthAt("[a]", 1, '[', ']'), 1);
    EXPECT_THROW((void)ParenthesisDepthAt("()", 3), std::out_of_range);
    EXPECT_EQ(Find0DepthCloseIndex("(a(b))c", 0), 5);
    EXPECT_EQ(Find0DepthCloseIndex("(a(b))c", 2), 4);
    EXPECT_EQ(Find0DepthCloseIndex("(a", 0), std::nullopt);
    // Unlike the depth query, the search needs a real character to start from, so a position equal
    // to the length throws.
    EXPECT_THROW((void)Find0DepthCloseIndex("(a", 2), std::out_of_range);
}

TEST(StringExtension, RedundantParentheses) {
    struct Case {
        std::string in, border, nested;
    };
    // The border form strips one pair, and just when the first bracket closes at the last
    // character: in "(a)+(b)" it closes at 2, so nothing goes. The nested form folds pairs that
    // wrap another pair directly, so "(((a)))" becomes "(a)", while "((a)+(b))" stays because its
    // inner pair closes at 3, not right before the outer close.
    const std::vector<Case> cases{
        {"(a+b)", "a+b", "(a+b)"},
        {"((a))", "(a)", "(a)"},
        {"(a)+(b)", "(a)+(b)", "(a)+(b)"},
        {"x*((a+b))", "x*((a+b))", "x*(a+b)"},
        {"(((a)))", "((a))", "(a)"},
        {"((a)+(b))", "(a)+(b)", "((a)+(b))"},
        {"2*((3)+(4))", "2*((3)+(4))", "2*((3)+(4))"},
        {"()", "", "()"},
        {"(())", "()", "()"},
        {"", "", ""},
        {"(a", "(a", "(a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveBorderParenthesis(c.in), c.border) << c.in;
        EXPECT_EQ(RemoveDirectlyNestedParenthesis(c.in), c.nested) << c.in;
    }
    EXPECT_EQ(RemoveDirectlyNestedParenthesis("[[x]]", '[', ']'), "[x]");
}

// Portuguese text: positions count characters, a character may be any Unicode one, and no piece or
// removal ever leaves half a character behind.
TEST(StringExtension, PositionsCountCharactersNotBytes) {
    EXPECT_EQ(FindIndex("ação", 'o'), 3);
    EXPECT_EQ(FindIndex("ação", U'ç'), 1);
    EXPECT_EQ(FindIndex("ação", U'ã'), 2);
    // Four letters and a space precede the emoji, giving 5; counted in bytes it would be 7, as ç
    // and ã take two bytes each.
    EXPECT_EQ(FindIndex("maçã 🧼 sabão", U'🧼'), 5);
    EXPECT_EQ(CountAll("pé, pé e mãos", U'é'), 2);
    EXPECT_EQ(CharCount("ação"), 4);
    EXPECT_EQ(FindAllIndex("água e sabão", [](char32_t c) { return c == U'ã' || c == U'á'; }),
              (std::vector<int>{0, 10}));
    EXPECT_EQ(SelectChars("ação", {3, 1}), (std::vector<char32_t>{'o', U'ç'}));
    EXPECT_THROW((void)SelectChars("ação", {4}), std::out_of_range);

    struct SplitCase {
        std::string text;
        std::vector<int> points;
        std::vector<std::string> pieces;
    };
    const std::vector<SplitCase> splits{
        {"é;é", {1}, {"é", "é"}},
        {"café", {3}, {"caf", ""}},
        {"olá;ação;fim", {3, 8}, {"olá", "ação", "fim"}},
        {"a🧼b", {1}, {"a", "b"}},
    };
    for (const SplitCase& c : splits) EXPECT_EQ(Split(c.text, c.points), c.pieces) << c.text;

    auto isCedilla = [](char32_t c) { return c == U'ç'; };
    EXPECT_EQ(RemoveFirstIf("çé", isCedilla), "é");
    EXPECT_EQ(RemoveLastIf("aç", isCedilla), "a");
    EXPECT_EQ(RemoveLastIf("çé", isCedilla), "çé");
    EXPECT_EQ(Cleaned("ação", U'ç'), "aão");
    EXPECT_EQ(Cleaned("pão e maçã", std::vector<char32_t>{U'ã', ' '}), "poemaç");
    EXPECT_EQ(ParenthesisDepthAt("«a«ç»»", 3, U'«', U'»'), 2);
    EXPECT_EQ(Find0DepthCloseIndex("(ã(é))c", 0), 5);
    EXPECT_EQ(RemoveBorderParenthesis("«ação»", U'«', U'»'), "ação");
    EXPECT_EQ(RemoveDirectlyNestedParenthesis("x«««é»»»", U'«', U'»'), "x«é»");
    EXPECT_EQ(RemoveDirectlyNestedParenthesis("((ã))+(é)"), "(ã)+(é)");
}

// Bytes that are no well-formed UTF-8 count as one character each and are kept as they are.
TEST(StringExtension, MalformedBytesAreCharactersOfTheirOwn) {
    const std::string broken = "a\xC3(\xE7\xA7)";  // a lone lead byte; a cut-off three-byte form
    // a, C3, the open bracket, E7, A7 and the close bracket make six: the cut-off form counts as
    // two characters, not one.
    EXPECT_EQ(CharCount(broken), 6);
    EXPECT_EQ(FindIndex(broken, '('), 2);
    EXPECT_EQ(RemoveBorderParenthesis("(\xE7\xA7)"), "\xE7\xA7");
    EXPECT_EQ(Split(broken, {2}), (std::vector<std::string>{"a\xC3", "\xE7\xA7)"}));
    // A malformed byte reaches the predicate as U+FFFD, yet the text keeps its original byte. One
    // byte of the two is removed, since each is its own character.
    EXPECT_EQ(RemoveLastIf("\xA7\xA7", [](char32_t c) { return c == 0xFFFD; }), "\xA7");
    EXPECT_EQ(FindIndex("\xED\xA0\x80x", 'x'), 3);  // an encoded surrogate is three bad bytes
}
