#include "korvelutils/values/formula_parser.hpp"

#include <charconv>
#include <cmath>

namespace KorvelUtils::detail {

std::size_t MatchingParen(const std::string& s, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == '(')
            ++depth;
        else if (s[i] == ')' && --depth == 0)
            return i;
    }
    return std::string::npos;
}

std::string CleanFormula(std::string s, bool (*isOperator)(char)) {
    std::erase_if(s, IsIgnoredChar);
    // "((...))" where both pairs close together: the inner pair adds nothing.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        while (s[i] == '(' && i + 1 < s.size() && s[i + 1] == '(') {
            std::size_t outer = MatchingParen(s, i), inner = MatchingParen(s, i + 1);
            if (outer == std::string::npos || inner == std::string::npos || inner + 1 != outer) break;
            s.erase(inner, 1);
            s.erase(i + 1, 1);
        }
    }
    if (!s.empty() && s.front() == '(' && MatchingParen(s, 0) == s.size() - 1) s = s.substr(1, s.size() - 2);
    if (!s.empty() && isOperator(s.front()) && s.front() != '-') s.erase(0, 1);
    if (!s.empty() && isOperator(s.back())) s.pop_back();
    return s;
}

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

std::optional<float> ReadFloat(const std::string& s) {
    auto text = NumberText(s);
    if (!text) return std::nullopt;
    float v = 0;
    auto res = std::from_chars(text->data(), text->data() + text->size(), v);
    if (res.ec == std::errc::result_out_of_range) return (*text)[0] == '-' ? -HUGE_VALF : HUGE_VALF;
    if (res.ec != std::errc() || res.ptr != text->data() + text->size()) return std::nullopt;
    return v;
}

std::optional<int> ReadInt(const std::string& s) {
    auto text = NumberText(s);
    if (!text) return std::nullopt;
    double v = 0;
    auto res = std::from_chars(text->data(), text->data() + text->size(), v);
    if (res.ec != std::errc() || res.ptr != text->data() + text->size()) return std::nullopt;
    // Whole numbers only, within range ("1e3" is 1000, "2.5" is no integer).
    if (!std::isfinite(v) || v != std::trunc(v) || v < -2147483648.0 || v > 2147483647.0) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace KorvelUtils::detail
