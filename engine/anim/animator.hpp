#pragma once
// Animator: a state machine of clips driven by named parameters (bool, trigger, int, float).
// Clips drive properties through curves and fire animation events that call operations.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "engine/scene/component.hpp"

/// An animation: curves that write properties and events that call operations over its length in seconds.
struct AnimationClip {
    /// One animated property: the curve and the setter that writes its value.
    struct Track {
        AnimationCurve curve;
        std::function<void(float)> apply;  // writes the curve's value into a property
    };
    /// An animation event: the operation called when playback passes its time.
    struct Event {
        float time = 0;
        std::string name;  // the operation it calls, for log lines
        std::function<void()> call;
        std::string hook;  // "animation event <name>", made once: events fire during play
    };
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    AnimationClip& AddTrack(AnimationCurve c, std::function<void(float)> apply) {
        tracks.push_back({std::move(c), std::move(apply)});
        return *this;
    }
    AnimationClip& AddEvent(float t, std::string n, std::function<void()> call) {
        std::string hook = "animation event " + n;
        events.push_back({t, std::move(n), std::move(call), std::move(hook)});
        return *this;
    }
};

/// A state machine of clips driven by named parameters (bool, trigger, int, float).
class Animator final : public Component {
  public:
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    /// A test of one parameter that a transition needs to pass.
    struct Condition {
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    /// A way from one state (or any state) to another, taken when all its conditions hold.
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        /// Waits for the clip to reach `exitTime` (a fraction of its length) before leaving.
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };

    void AddBool(std::string name, bool initial = false);
    void AddTrigger(std::string name);
    void AddInteger(std::string name, int initial = 0);
    void AddFloat(std::string name, float initial = 0);
    /// Adds a state playing `clip`; the first state added is the default.
    void AddState(std::string name, AnimationClip clip, float speed = 1.0f);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }

    void SetBool(std::string_view name, bool v);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int v);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const { return params_.count(name) > 0; }

    [[nodiscard]] const std::string& CurrentState() const { return current_; }
    /// Time in the current state as a fraction of its clip's length.
    [[nodiscard]] float NormalizedTime() const;
    /// Plays a state from its start at once.
    void Play(std::string_view state);

    /// Advances by `dt`: takes at most one transition, moves the clip, applies its tracks and fires
    /// the events it passed.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] static const std::vector<Animator*>& All() { return all_; }
    /// Listed in All(): enabled on an active object.
    [[nodiscard]] bool Listed() const { return listed_; }

  private:
    enum class Kind { Bool, Trigger, Int, Float };
    struct Param {
        Kind kind;
        float value = 0;
        float initial = 0;
    };
    struct State {
        AnimationClip clip;
        float speed = 1;
    };
    Param* Find(std::string_view name, Kind kind, const char* op);
    const Param* Find(std::string_view name, Kind kind, const char* op) const;
    bool Holds(const Condition& c) const;
    void Enter(const std::string& state);
    void Apply(const State& s, float t);

    std::map<std::string, Param, std::less<>> params_;
    std::map<std::string, State, std::less<>> states_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
    std::string current_;
    float time_ = 0;
    bool entered_ = false;
    bool justEntered_ = false;
    static inline std::vector<Animator*> all_;
    bool listed_ = false;
};
