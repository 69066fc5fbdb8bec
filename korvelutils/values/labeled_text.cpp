/*
 * Builds a caption from labels and values and writes it to a text object, with number overloads
 * that convert, delegate to the string overload and then raise their event.
 */
#include "korvelutils/values/labeled_text.hpp"

#include "engine/core/text_format.hpp"
#include "engine/ui/text.hpp"
#include "korvelutils/collections/collection_restructure.hpp"
#include "korvelutils/collections/string_extension.hpp"

namespace KorvelUtils {

void LabeledText::SetValue(const std::string& value) {
    Text* t = text.Get();
    // Leaves only this overload, so the number overloads still raise their events when the text is
    // missing.
    if (!t) return;
    std::string out = labels.empty() ? value : labels[0] + value;
    for (std::size_t i = 1; i < labels.size(); ++i) out += labels[i];
    t->SetText(std::move(out));
}

void LabeledText::SetValue(int value) {
    SetValue(IntToText(value));
    onSetIntValue.Invoke(value);
}

void LabeledText::SetValue(float value) {
    SetValue(FloatToText(value));
    onSetFloatValue.Invoke(value);
}

void LabeledText::SetValues(const std::vector<std::string>& values) {
    Text* t = text.Get();
    if (!t) return;
    t->SetText(StringExtension::Merge(CollectionExtension::IntercalatedWith(labels, values, false)));
}

}  // namespace KorvelUtils
