/*
 * Plays one clip at a time and moves between states as named parameters change. Setters only store
 * values, held as floats whatever their kind. Advance, which AnimationModule calls each frame,
 * reads them to choose a transition, then moves the clip, writes its tracks and fires its events,
 * in that order. OnEnable puts the animator on the class-wide list the module walks and makes it
 * start afresh.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"

void Animator::AddBool(std::string name, bool initial) {
    params_[std::move(name)] = {Kind::Bool, initial ? 1.0f : 0.0f, initial ? 1.0f : 0.0f};
}
void Animator::AddTrigger(std::string name) { params_[std::move(name)] = {Kind::Trigger, 0, 0}; }
void Animator::AddInteger(std::string name, int initial) {
    params_[std::move(name)] = {Kind::Int, static_cast<float>(initial), static_cast<float>(initial)};
}
void Animator::AddFloat(std::string name, float initial) {
    params_[std::move(name)] = {Kind::Float, initial, initial};
}

void Animator::AddState(std::string name, AnimationClip clip, float speed) {
    // The default takes its copy here because the next line moves the name away.
    if (defaultState_.empty()) defaultState_ = name;
    states_[std::move(name)] = {std::move(clip), speed};
}

Animator::Param* Animator::Find(std::string_view name, Kind kind, const char* op) {
    return const_cast<Param*>(static_cast<const Animator*>(this)->Find(name, kind, op));
}

// A missing name and a wrong kind are treated alike: a warning and null, on which setters do
// nothing and getters return false or 0.
const Animator::Param* Animator::Find(std::string_view name, Kind kind, const char* op) const {
    auto it = params_.find(name);
    if (it == params_.end() || it->second.kind != kind) {
        Log::Warning("Animator on '" + GetGameObject().Name() + "': " + op + ": no parameter \"" +
                     std::string(name) + "\" of that kind");
        return nullptr;
    }
    return &it->second;
}

void Animator::SetBool(std::string_view n, bool v) {
    if (Param* p = Find(n, Kind::Bool, "SetBool")) p->value = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view n) const {
    const Param* p = Find(n, Kind::Bool, "GetBool");
    return p && p->value != 0.0f;
}
void Animator::SetTrigger(std::string_view n) {
    if (Param* p = Find(n, Kind::Trigger, "SetTrigger")) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Param* p = Find(n, Kind::Trigger, "ResetTrigger")) p->value = 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (Param* p = Find(n, Kind::Int, "SetInteger")) p->value = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view n) const {
    const Param* p = Find(n, Kind::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (Param* p = Find(n, Kind::Float, "SetFloat")) p->value = v;
}
float Animator::GetFloat(std::string_view n) const {
    const Param* p = Find(n, Kind::Float, "GetFloat");
    return p ? p->value : 0.0f;
}

// Advance wraps the time of a looping clip, so its fraction stays below 1, while a clip that does
// not loop can reach 1 and stops there.
float Animator::NormalizedTime() const {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second.clip.length <= 0) return 0;
    return time_ / it->second.clip.length;
}

// Compares the stored float without looking at the parameter's kind. An unknown parameter fails in
// every mode, IfNot included, and logs nothing.
bool Animator::Holds(const Condition& c) const {
    auto it = params_.find(c.parameter);
    if (it == params_.end()) return false;
    float v = it->second.value;
    switch (c.mode) {
        case Mode::If:
            return v != 0.0f;
        case Mode::IfNot:
            return v == 0.0f;
        case Mode::Greater:
            return v > c.threshold;
        case Mode::Less:
            return v < c.threshold;
        case Mode::Equals:
            return v == c.threshold;
        case Mode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

// Writes the clip's values at time 0 at once, so the properties do not wait for the next step.
// Events at time 0 are left to Advance, which learns of the entry from justEntered_.
void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    entered_ = true;
    justEntered_ = true;
    auto it = states_.find(state);
    if (it != states_.end()) Apply(it->second, 0.0f);
}

// Restarts the state even when it is already the current one. An unknown name leaves playback as
// it was.
void Animator::Play(std::string_view state) {
    if (states_.find(state) == states_.end()) {
        Log::Warning("Animator on '" + GetGameObject().Name() + "': Play: no state \"" + std::string(state) +
                     "\"");
        return;
    }
    Enter(std::string(state));
}

void Animator::Apply(const State& s, float t) {
    for (const auto& track : s.clip.tracks)
        if (track.apply) track.apply(track.curve.Evaluate(t));
}

void Animator::Advance(float dt) {
    if (!entered_) Enter(defaultState_);
    // At most one transition a frame; triggers it uses are consumed.
    for (const Transition& tr : transitions_) {
        if (!tr.from.empty() && tr.from != current_) continue;
        // Without this check a transition from any state would restart its own target every frame
        // for as long as its conditions hold.
        if (tr.to == current_ && tr.from.empty()) continue;
        // The clip has not moved yet in this call, so the test sees the time reached by the
        // previous one.
        if (tr.hasExitTime && NormalizedTime() < tr.exitTime) continue;
        // An empty condition list passes, so such a transition waits for its exit time at most.
        bool ok = std::all_of(tr.conditions.begin(), tr.conditions.end(),
                              [&](const Condition& c) { return Holds(c); });
        if (!ok) continue;
        for (const Condition& c : tr.conditions)
            if (auto it = params_.find(c.parameter); it != params_.end() && it->second.kind == Kind::Trigger)
                it->second.value = 0.0f;
        // The first transition that passes wins, so the order in which they were added is their
        // priority.
        Enter(tr.to);
        break;
    }
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    const State& s = it->second;
    const AnimationClip& clip = s.clip;
    // Copied because an event may change current_, and the lambda below compares the two to notice
    // it.
    const std::string state = current_;
    float from = time_;
    bool inclusive = justEntered_;  // an event at the very start fires once, on entry
    justEntered_ = false;
    float to = time_ + dt * s.speed;
    // Fires the events in (lo, hi] (or [lo, hi]); false when an event left the state.
    auto fire = [&](float lo, float hi, bool incl) {
        for (const auto& e : clip.events) {
            if (!(incl ? e.time >= lo : e.time > lo) || e.time > hi || !e.call) continue;
            const std::string hook = e.hook.empty() ? "animation event " + e.name : std::string();
            Engine::Current().Guard(this, e.hook.empty() ? hook.c_str() : e.hook.c_str(), e.call);
            if (current_ != state || !IsActiveAndEnabled()) return false;
        }
        return true;
    };
    if (clip.loop && clip.length > 0 && to >= clip.length) {
        // With a length of 1, a step from 0.9 to 1.1 leaves time_ at 0.1 and fires the events in
        // (0.9, 1], then those in [0, 0.1]. The second range includes its start so that events at
        // time 0 fire on the wrap too.
        time_ = std::fmod(to, clip.length);
        Apply(s, time_);
        if (fire(from, clip.length, inclusive)) fire(0.0f, time_, true);
        return;
    }
    // Once the end is reached, later steps cover an empty range, so an event at the very end does
    // not fire again.
    if (!clip.loop) to = std::min(to, clip.length);
    // Stored before the events fire, so an event that calls Play keeps its restart at 0.
    time_ = to;
    Apply(s, time_);
    fire(from, time_, inclusive);
}

void Animator::OnEnable() {
    ClassWide::Keep<&all_>();
    all_.push_back(this);
    listed_ = true;
    // Like a fresh start: default state, parameters at their initial values.
    for (auto& [name, p] : params_) p.value = p.initial;
    // current_ keeps its old name until the next Advance enters the default state, unless Play
    // picks a state first.
    entered_ = false;
}

// AnimationModule walks a copy of the list, so clearing listed_ is what makes it skip an animator
// disabled earlier in the same frame.
void Animator::OnDisable() {
    std::erase(all_, this);
    listed_ = false;
}
