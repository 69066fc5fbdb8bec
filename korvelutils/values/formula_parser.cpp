/*
 * Prepares formula text for the range parser and reads its number leaves. FormulaText strips the
 * text once and records parenthesis partners and running counts, so later levels can work on
 * positions alone. Numbers go through NumberText first, which checks the spelling and rewrites it
 * for std::from_chars. ReadFloat converts that result directly and needs SplitDecimal only when
 * the value is out of range, while ReadInt works on the decimal digits throughout.
 */
#include "korvelutils/values/formula_parser.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "korvelutils/collections/string_extension.hpp"

namespace KorvelUtils::detail {

FormulaText::FormulaText(std::string formula) {
    std::erase_if(formula, IsIgnoredChar);
    // Must come before the tables below, since their positions index the shortened text.
    text = StringExtension::RemoveDirectlyNestedParenthesis(std::move(formula));
    const auto size = static_cast<std::uint32_t>(text.size());
    partner.assign(size, kNoPartner);
    // One entry more than the text, so the count in [from, to) is opens[to] - opens[from]; "(a)"
    // gives 0, 1, 1, 1.
    opens.assign(size + 1, 0);
    closes.assign(size + 1, 0);
    std::vector<std::uint32_t> open;
    for (std::uint32_t i = 0; i < size; ++i) {
        opens[i + 1] = opens[i] + (text[i] == '(');
        closes[i + 1] = closes[i] + (text[i] == ')');
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            // The innermost open parenthesis is matched first. A stray ")" is skipped, and an
            // unclosed "(" keeps kNoPartner.
            partner[open.back()] = i;
            open.pop_back();
        }
    }
}

// Equal counts are not enough: ")(" has one of each but drops to -1 at its first character, so it
// is not balanced.
bool FormulaText::Balanced(std::uint32_t from, std::uint32_t to) const {
    long depth = 0;
    for (std::uint32_t i = from; i < to; ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth < 0) return false;
    }
    return depth == 0;
}

// Returns lower-case text without separators or a leading "+", which std::from_chars would not
// accept: "+1,234.5E3" becomes "1234.5e3".
std::optional<std::string> NumberText(const std::string& s) {
    if (s.empty()) return std::nullopt;
    std::string lower;
    for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t signLen = (lower[0] == '-' || lower[0] == '+') ? 1 : 0;
    const std::string sign = (signLen && lower[0] == '-') ? "-" : "";
    std::string body = lower.substr(signLen);
    if (body == "infinity") return sign + "inf";
    if (body == "nan") return std::string("nan");
    // Whole part with group separators, then an optional fraction and exponent.
    std::string clean = sign;
    std::size_t i = 0;
    bool digits = false;
    // A comma counts only after a digit, and group sizes are not checked: ",5" is refused, "1,2"
    // reads as 12.
    while (i < body.size() &&
           (std::isdigit(static_cast<unsigned char>(body[i])) || (body[i] == ',' && digits))) {
        if (body[i] != ',') clean += body[i], digits = true;
        ++i;
    }
    if (i < body.size() && body[i] == '.') {
        clean += body[i++];
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])))
            clean += body[i++], digits = true;
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass but "." does not.
    if (!digits) return std::nullopt;
    if (i < body.size() && body[i] == 'e') {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) exp += body[j++];
        std::size_t start = j;
        while (j < body.size() && std::isdigit(static_cast<unsigned char>(body[j]))) exp += body[j++];
        if (j == start) return std::nullopt;
        clean += exp;
        i = j;
    }
    if (i != body.size()) return std::nullopt;
    return clean;
}

namespace {

/// A cleaned decimal number as value = digits × 10^exponent, with the exponent saturated far beyond
/// any float or int; nothing for "inf" and "nan".
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    long long exponent = 0;
};

// "0.05" gives digits "5" and exponent -2: zeros before the first significant digit are not
// stored, yet those after the point still lower the exponent.
std::optional<Decimal> SplitDecimal(const std::string& text) {
    constexpr long long kSaturated = 1'000'000'000'000LL;
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
    bool fraction = false, any = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        any = true;
        if (!d.digits.empty() || text[i] != '0') d.digits += text[i];
        if (fraction) --d.exponent;
    }
    if (!any) return std::nullopt;
    if (i < text.size()) {  // the exponent NumberText left: "e", an optional sign, digits
        bool negative = text[++i] == '-';
        if (text[i] == '-' || text[i] == '+') ++i;
        long long e = 0;
        // Capping at every step keeps e * 10 from overflowing, however long the exponent is.
        for (; i < text.size(); ++i) e = std::min(kSaturated, e * 10 + (text[i] - '0'));
        d.exponent += negative ? -e : e;
    }
    return d;
}

}  // namespace

std::optional<float> ReadFloat(const std::string& s) {
    auto text = NumberText(s);
    if (!text) return std::nullopt;
    float v = 0;
    auto res = std::from_chars(text->data(), text->data() + text->size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range is either too large (infinity) or too small for the smallest subnormal,
        // which rounds to zero: the power of ten of the first significant digit tells which.
        auto d = SplitDecimal(*text);
        if (!d) return std::nullopt;
        // For "1e-60" this is 1 - 1 - 60 = -60, so the result is zero; for "1e60" it is 60, so the
        // result is infinity.
        const bool tiny = static_cast<long long>(d->digits.size()) - 1 + d->exponent < 0;
        if (tiny) return d->negative ? -0.0f : 0.0f;
        return d->negative ? -HUGE_VALF : HUGE_VALF;
    }
    if (res.ec != std::errc() || res.ptr != text->data() + text->size()) return std::nullopt;
    return v;
}

// Trailing zeros move into the exponent before the whole-number test: "2.50e1" starts as 250 with
// exponent -1 and becomes 25 with exponent 0.
std::optional<int> ReadInt(const std::string& s) {
    auto text = NumberText(s);
    if (!text) return std::nullopt;
    // Read as decimal text, never through a double: 0.99999999999999999 is no whole number.
    auto d = SplitDecimal(*text);
    if (!d) return std::nullopt;
    while (!d->digits.empty() && d->digits.back() == '0') d->digits.pop_back(), ++d->exponent;
    // Zero leaves here whatever its exponent, so "0e99" is 0 and not out of range.
    if (d->digits.empty()) return 0;
    // Whole numbers only ("1e3" is 1000, "2.5" is none), within range.
    if (d->exponent < 0 || static_cast<long long>(d->digits.size()) + d->exponent > 10) return std::nullopt;
    // The check above allows at most 10 decimal digits, so v fits a long long and the int range
    // can be tested afterwards.
    long long v = 0;
    for (char c : d->digits) v = v * 10 + (c - '0');
    for (long long k = 0; k < d->exponent; ++k) v *= 10;
    if (d->negative) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace KorvelUtils::detail
