#include "engine/anim/animation_module.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/engine.hpp"

void AnimationModule::Animate(float dt) {
    // A copy, as an event may enable or disable animators (none is freed before the frame ends);
    // into a buffer kept for its room, so a frame allocates nothing.
    scratch_.assign(Animator::All().begin(), Animator::All().end());
    for (Animator* a : scratch_) {
        if (!a->Listed()) continue;
        Engine::Current().Guard(a, "animate", [&] { a->Advance(dt); });
    }
}
