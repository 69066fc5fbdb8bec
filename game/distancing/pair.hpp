#pragma once
// Pair: watches two walkers. While they are within maxActiveDistance its timer picture shows and a
// timer runs, slower the more of the two wear a mask; a timer that runs out ends the round.
//
// Every pair is stepped by one pass over the packed PairStates (StepAll, added to the engine's
// frame ticks by the first pair): the fields below are the pair's entry there, so reading or
// writing them anywhere is seen by the next pass.
#include <cstddef>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/distancing/ordered_registry.hpp"
#include "game/distancing/pair_state.hpp"

class GameObject;
class Image;
class MovingObject;

class Pair : public Component {
    // Declared first: the public fields below are bound to it.
    PairState& state_;

  public:
    Pair();
    ~Pair() override;
    [[nodiscard]] std::string_view TypeName() const override { return "Pair"; }

    /// Every live pair, in creation order.
    static inline OrderedRegistry<Pair> instanceList;

    /// The newer walker.
    Ref<MovingObject>& A;
    /// The older walker.
    Ref<MovingObject>& B;
    /// The timer picture; its object's active state is the pair's active state.
    Ref<Image>& imageRef;
    /// World units: the pair is active while its walkers are this close or closer.
    float& maxActiveDistance;
    /// Timer length in seconds at speed 1.
    float& duration;
    float& noMaskTimerSpeed;
    float& twoMasksTimerSpeed;
    float& oneMaskTimerSpeed;
    /// Distance measured this frame, in world units.
    float& curDist;
    /// Timer speed chosen this frame.
    float& curSpeed;
    /// Timer value, advanced by speed x frame time.
    float& timeElapsed;

    /// The timer picture's object is active in the scene.
    [[nodiscard]] bool IsActive() const;
    /// Shows or hides the timer picture's object.
    void SetIsActive(bool active);
    /// curDist <= maxActiveDistance.
    [[nodiscard]] bool AreCloseEnough() const { return curDist <= maxActiveDistance; }

    /// Some pair holds `m` and is active.
    static bool AnyActiveFor(const MovingObject* m);
    /// `m` is A or B.
    [[nodiscard]] bool Contains(const MovingObject* m) const { return A == m || B == m; }
    void SetPair(MovingObject* a, MovingObject* b);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The frame tick of every pair, in creation order: position, distance, active state, speed,
    /// timer. Only pairs the engine would tick (enabled, object active, past their first frame).
    static void StepAll(float dt);

  private:
    Pair(PairState& s);
    /// How a pair's step went without side effects beyond its own entry, transform and picture:
    /// all done; its timer ran out (the round is still to end); or nothing was left half done and
    /// the whole step is still to take, in order.
    enum class Quiet { Done, RunOut, Aside };
    static Quiet StepQuietly(PairState& s, float dt);
    static void Step(PairState& s, float dt);
    /// A walker's body position, read once per pass however many of its pairs ask.
    static Vector2 BodyPosition(MovingObject& m);
    static void UpdatePosition(PairState& s, Vector2 a, Vector2 b);
    static void RecalculateDistance(PairState& s, Vector2 a, Vector2 b);
    static void UpdateActive(PairState& s);
    static void UpdateSpeed(PairState& s, const MovingObject& a, const MovingObject& b);
    static void UpdateTimer(PairState& s, float dt);
    /// Runs the shown timer on by dt and fills the picture; true when it has run out.
    static bool AdvanceTimer(PairState& s, float dt);
    /// The timer picture's object, looked up again unless the cache holds; null when missing.
    static GameObject* PictureObject(PairState& s);
    /// Whether the timer picture's object is active; a missing picture is an error.
    static bool Shown(PairState& s);
    static void Show(PairState& s, bool active);
    /// Brings the walkers' counts of active pairs in line with what this pair holds now.
    static void Recount(PairState& s);
    /// The walkers' counts already hold what the pair holds: these walkers, this active state.
    static bool CountedAsIs(const PairState& s, const MovingObject* a, const MovingObject* b, bool active);
    void RecountSlow(bool active);
    void Uncount();

    std::size_t registrySlot_ = 0;
    // What this pair last added to its walkers' active counts.
    Ref<MovingObject> countedA_;
    Ref<MovingObject> countedB_;
    // Pairs whose walkers were set after their create hook and that have not been counted yet.
    static inline std::vector<Ref<Pair>> uncounted_;
    // The table every pair's state lives in, and what the pass knows about it.
    static inline PairTable table_;
    static inline unsigned long long pass_ = 0;
};
