#pragma once
// Number to text the way player texts show them.
#include <charconv>
#include <string>

/// Decimal, a leading "-" for negatives, no grouping.
inline std::string IntToText(int v) { return std::to_string(v); }

/// The shortest text that reads back to the same float ("0.5", "42", "1e+20").
inline std::string FloatToText(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
