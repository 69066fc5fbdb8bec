#include "korvelutils/collections/string_extension.hpp"

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace KorvelUtils::StringExtension;

TEST(StringExtension, SplitKeepsOrRemovesEmptyPieces) {
    EXPECT_EQ(Split("a;b;;c", {1, 3, 4}), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(Split("a;b;;c", {1, 3, 4}, SplitEmptyPieces::Remove),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Split(";x", {0}), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(Split("abc", {}), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(Split("", {}, SplitEmptyPieces::Remove), (std::vector<std::string>{}));
}

TEST(StringExtension, MergeAndFinding) {
    EXPECT_EQ(Merge(std::vector<std::string>{"ab", "c", ""}), "abc");
    EXPECT_EQ(Merge(std::list<std::string>{}), "");
    EXPECT_EQ(FindIndex("hello", 'l'), 2);
    EXPECT_EQ(FindIndex("hello", 'z'), -1);
    EXPECT_EQ(FindAllIndex("a1b22", [](char c) { return c >= '0' && c <= '9'; }),
              (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(CountAll("banana", 'a'), 3);
    EXPECT_EQ(SelectChars("abc", {2, 2, 0}), (std::vector<char>{'c', 'c', 'a'}));
    EXPECT_THROW((void)SelectChars("abc", {3}), std::out_of_range);
    std::string* absent = nullptr;
    std::string empty;
    EXPECT_TRUE(IsNullOrEmpty(absent));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty("x"));
}

TEST(StringExtension, RemovingCharacters) {
    auto plus = [](char c) { return c == '+'; };
    EXPECT_EQ(RemoveFirstIf("+5", plus), "5");
    EXPECT_EQ(RemoveFirstIf("++5", plus), "+5");
    EXPECT_EQ(RemoveFirstIf("", plus), "");
    EXPECT_EQ(RemoveFirstIf("5+", plus), "5+");
    EXPECT_EQ(RemoveLastIf("5+", plus), "5");
    EXPECT_EQ(Cleaned(" 1 + 2 ", ' '), "1+2");
    EXPECT_EQ(Cleaned("a-b_c", std::set<char>{'-', '_'}), "abc");
}

TEST(StringExtension, ParenthesisDepthAndMatchingClose) {
    EXPECT_EQ(ParenthesisDepthAt("(a(b))", 3), 2);
    EXPECT_EQ(ParenthesisDepthAt("(a(b))", 0), 0);
    EXPECT_EQ(ParenthesisDepthAt("(a(b))", 6), 0);
    EXPECT_EQ(ParenthesisDepthAt("[a]", 1, '[', ']'), 1);
    EXPECT_THROW((void)ParenthesisDepthAt("()", 3), std::out_of_range);
    EXPECT_EQ(Find0DepthCloseIndex("(a(b))c", 0), 5);
    EXPECT_EQ(Find0DepthCloseIndex("(a(b))c", 2), 4);
    EXPECT_EQ(Find0DepthCloseIndex("(a", 0), std::nullopt);
    EXPECT_THROW((void)Find0DepthCloseIndex("(a", 2), std::out_of_range);
}

TEST(StringExtension, RedundantParentheses) {
    struct Case {
        std::string in, border, nested;
    };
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
