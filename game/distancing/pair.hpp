#pragma once
// Pair: watches two walkers. While they are within maxActiveDistance its timer picture shows and a
// timer runs, slower the more of the two wear a mask; a timer that runs out ends the round.
//
// Every pair is stepped by one pass (StepAll, added to the engine's frame ticks by the first pair)
// in creation order, with the frame tick's rules: 1,000 walkers make half a million pairs, and one
// pass over them, read in the order the engine made them, costs far less than a hook call each.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/distancing/ordered_registry.hpp"

class Image;
class MovingObject;

class Pair : public Component {
    // Where A and B were last found in MovingObject::instanceList (checked before use), and the
    // place in instanceList. Small and next to the fields the pass reads: a pair is two cache lines.
    std::uint16_t walkerA_ = 0;
    std::uint16_t walkerB_ = 0;
    std::uint32_t registrySlot_ = 0;

  public:
    // Slabs of their own, so that the pass over every pair reads pairs only.
    static void* operator new(std::size_t size) { return SlabPool::Allocate(size, SlabLane<Pair>()); }
    static void operator delete(void* p, std::size_t size) noexcept {
        SlabPool::Free(p, size, SlabLane<Pair>());
    }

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
    [[nodiscard]] bool Contains(const MovingObject* m) const;
    void SetPair(MovingObject* a, MovingObject* b);

    void OnCreate() override;
    void OnDestroy() override;

    /// The frame tick of every pair the engine would tick, in creation order: position, distance,
    /// active state, speed, timer.
    static void StepAll(float dt);

  private:
    /// What a pair's step did without touching anything but its own fields, transform and
    /// picture: all of it; all but ending the round; or nothing that cannot be done again, so the
    /// whole step still has to run, in order (a picture to show or hide, something missing).
    enum class Quiet { Done, RunOut, Aside };
    Quiet StepQuietly(float dt, std::vector<std::uint8_t>& inActive);
    /// Asks for what StepQuietly will read of `p` (may be null).
    static void Prefetch(const Pair* p);
    void Step(float dt);
    void UpdatePosition(Vector2 a, Vector2 b);
    void RecalculateDistance(Vector2 a, Vector2 b) { curDist = Vector2::Distance(a, b); }
    void UpdateActive();
    void UpdateSpeed(bool maskA, bool maskB);
    void UpdateTimer(float dt);
    /// Runs the shown timer on by dt and fills the picture; true when it has run out.
    bool AdvanceTimer(Image& picture, float dt);
    /// Marks A and B in `inActive` (by their place in MovingObject::instanceList) when shown.
    void MarkIfShown(std::vector<std::uint8_t>& inActive);
    /// The place of `m` in MovingObject::instanceList, remembered in `cached`; -1 when absent.
    static std::ptrdiff_t WalkerIndex(const MovingObject* m, std::uint16_t& cached);
    /// WalkerIndex when `cached` is out of date: a search, kept out of the pass's own loop.
    [[gnu::noinline]] static std::ptrdiff_t FindWalker(const MovingObject* m, std::uint16_t& cached);
    /// Keeps the class-wide fields below with the current engine; before their first write.
    static void KeepWithEngine();
    /// Answers AnyActiveFor from every pair as it stands now.
    static void RecountAll();

    // For AnyActiveFor: per walker of `walkers_` (instanceList when taken), whether some pair with
    // it is shown. Valid while `changes_` is what it was when taken: pairs made, removed or
    // changed by a call (not by their own frame tick, which the pass takes into account) move it.
    static inline std::vector<MovingObject*> walkers_;
    static inline std::vector<std::uint8_t> inActive_;
    static inline unsigned long long changes_ = 1;
    static inline unsigned long long countedAt_ = 0;
};
