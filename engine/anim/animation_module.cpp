#include "engine/anim/animation_module.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/engine.hpp"

void AnimationModule::Animate(float dt) {
    auto animators = Animator::All();  // an event may enable or disable animators
    for (Animator* a : animators) {
        if (std::find(Animator::All().begin(), Animator::All().end(), a) == Animator::All().end()) continue;
        Engine::Current().Guard(a, "animate", [&] { a->Advance(dt); });
    }
}
