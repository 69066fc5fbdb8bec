#pragma once
// Pair: watches two walkers. While they are within maxActiveDistance its timer picture shows and a
// timer runs, slower the more of the two wear a mask; a timer that runs out ends the round.
#include <cstddef>
#include <limits>

#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/distancing/ordered_registry.hpp"

class Image;
class MovingObject;

class Pair : public Component {
  public:
    [[nodiscard]] std::string_view TypeName() const override { return "Pair"; }

    /// Every live pair, in creation order.
    static inline OrderedRegistry<Pair> instanceList;

    /// The newer walker.
    Ref<MovingObject> A;
    /// The older walker.
    Ref<MovingObject> B;
    /// The timer picture; its object's active state is the pair's active state.
    Ref<Image> imageRef;
    /// World units: the pair is active while its walkers are this close or closer.
    float maxActiveDistance = 3.0f;
    /// Timer length in seconds at speed 1.
    float duration = 3.0f;
    float noMaskTimerSpeed = 1.0f;
    float twoMasksTimerSpeed = 0.3f;
    float oneMaskTimerSpeed = 0.5f;
    /// Distance measured this frame, in world units.
    float curDist = std::numeric_limits<float>::max();
    /// Timer speed chosen this frame.
    float curSpeed = 0;
    /// Timer value, advanced by speed x frame time.
    float timeElapsed = 0;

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
    void OnDestroy() override;
    void OnFrameTick(float dt) override;

  private:
    void UpdatePosition();
    void RecalculateDistance();
    void UpdateActive();
    void UpdateSpeed();
    void UpdateTimer(float dt);
    /// Brings the walkers' counts of active pairs in line with what this pair holds now.
    void Recount();
    void Uncount();

    std::size_t registrySlot_ = 0;
    // The walkers' body positions, read once per frame by UpdatePosition.
    Vector2 posA_{}, posB_{};
    // What this pair last added to its walkers' active counts.
    Ref<MovingObject> countedA_;
    Ref<MovingObject> countedB_;
    bool counted_ = false;
    // Pairs whose walkers were set after their create hook and that have not been counted yet.
    static inline std::vector<Ref<Pair>> uncounted_;
};
