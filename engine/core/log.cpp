/*
 * Keeps log lines in one process-wide list that Add alone appends to, after the public calls have
 * put on their prefix.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace {
constexpr std::size_t kMaxLines = 50000;
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}
bool g_echo = false;
}  // namespace

void Log::Add(std::string line, bool toStderr) {
    auto& lines = Store();
    // Dropping 5000 lines at once means the costly shift of the rest happens once per 5000
    // additions, not on each one.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 10);
    if (toStderr || g_echo) std::fprintf(stderr, "%s\n", line.c_str());
    lines.push_back(std::move(line));
}

void Log::Info(std::string_view line) { Add(std::string(line), false); }
void Log::Warning(std::string_view line) { Add("Warning: " + std::string(line), false); }
void Log::Error(std::string_view line) { Add("Error: " + std::string(line), true); }
const std::vector<std::string>& Log::Lines() { return Store(); }
void Log::Clear() { Store().clear(); }
void Log::SetEcho(bool echo) { g_echo = echo; }

// Counts lines, not occurrences, and the prefixes are searched too.
int Log::CountContaining(std::string_view text) {
    int n = 0;
    for (const auto& l : Store())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}
