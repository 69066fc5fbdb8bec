#include "engine/anim/animation_module.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/engine.hpp"

void AnimationModule::Animate(float dt) {
    // A copy: an event may enable or disable animators. None is freed before the frame ends.
    auto animators = Animator::All();
    for (Animator* a : animators) {
        if (!a->Listed()) continue;
        Engine::Current().Guard(a, "animate", [&] { a->Advance(dt); });
    }
}
