#pragma once
// The engine log: plain lines, kept for the run's report and echoed to stderr when asked.
#include <string>
#include <string_view>
#include <vector>

/// The engine log: plain lines, kept for the run's report and echoed to stderr when asked.
class Log {
  public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    /// Every line so far, oldest first (the oldest are dropped past a large cap).
    static const std::vector<std::string>& Lines();
    static void Clear();
    /// Echo lines to stderr as they come (errors are always echoed).
    static void SetEcho(bool echo);
    /// How many lines contain `text`; tests use it.
    static int CountContaining(std::string_view text);

  private:
    static void Add(std::string line, bool toStderr);
};
