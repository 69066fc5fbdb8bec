#include "korvelutils/values/formatted_text.hpp"

#include <stdexcept>

#include "engine/ui/text.hpp"

namespace KorvelUtils {

namespace {

/// Every occurrence of `word`, left to right without overlap. An empty word would match
/// everywhere and never advance, so it is refused.
std::string ReplaceAll(std::string s, const std::string& word, const std::string& with) {
    if (word.empty()) throw std::invalid_argument("FormattedText: a placeholder word is empty");
    for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at + with.size()))
        s.replace(at, word.size(), with);
    return s;
}

}  // namespace

void FormattedText::SetValue(const std::string& value) {
    Text* t = text.Get();
    if (!t) return;
    if (variables.empty()) throw std::out_of_range("FormattedText.SetValue: there is no placeholder word");
    t->SetText(ReplaceAll(format, variables[0], value));
}

void FormattedText::SetValues(const std::vector<std::string>& values) {
    Text* t = text.Get();
    if (!t) return;
    std::string out = format;
    for (std::size_t i = 0; i < variables.size() && i < values.size(); ++i)
        out = ReplaceAll(out, variables[i], values[i]);
    t->SetText(std::move(out));
}

}  // namespace KorvelUtils
