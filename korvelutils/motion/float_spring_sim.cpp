/*
 * Advances the spring, then chains its value through the modifiers for the event. The modified
 * result is not written back, so modifiers don't compound from step to step.
 */
#include "korvelutils/motion/float_spring_sim.hpp"

#include <algorithm>

namespace KorvelUtils {

float FloatSpringSim::ModifiedValue() {
    float value = springValue.currentValue;
    for (FloatModifier& m : modifiers) value = m.Modify(value);
    return value;
}

bool FloatSpringSim::CanInvokeUpdate() const {
    return std::ranges::all_of(modifiers, [](const FloatModifier& m) { return m.IsConfigured(); });
}

void FloatSpringSim::InvokeUpdate() {
    if (CanInvokeUpdate()) events.updateValue.Invoke(ModifiedValue());
}

void FloatSpringSim::Step(float deltaTime) {
    // The spring keeps moving even while an unconfigured modifier holds back the report.
    springValue.Update(deltaTime);
    InvokeUpdate();
}

}  // namespace KorvelUtils
