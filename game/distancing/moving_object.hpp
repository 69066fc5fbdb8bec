#pragma once
// MovingObject: a walker of the distancing game. It is drawn towards the mean position of all other
// walkers, can be carried with the pointer, and a double tap puts its mask on. Each new walker
// creates one Pair with every walker already there.
#include <string>
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"

class Animator;
class GameObject;
class Pair;
class Rigidbody2D;
class Transform;

class MovingObject : public Component {
  public:
    MovingObject();
    [[nodiscard]] std::string_view TypeName() const override { return "MovingObject"; }

    /// Every live walker, in creation order.
    static inline std::vector<MovingObject*> instanceList;

    /// The walker's own physics body; taken on its first frame.
    Ref<Rigidbody2D> rigidbodyRef;
    /// The mask picture, shown by a double tap.
    Ref<GameObject> maskObj;
    /// The picture; the sign of its local scale x is the facing.
    Ref<Transform> spriteRoot;
    /// Gets the walking boolean; may be missing.
    Ref<Animator> movementAnimator;
    /// Gets the worry and interrupt triggers; may be missing.
    Ref<Animator> worryAnimator;
    std::string walkingParameterName = "Walking";
    std::string worryParameterName = "StartWorry";
    std::string interruptParameterName = "InterruptAction";
    /// World units per second above which the walker counts as walking.
    float walkVelocityTreshold = 0.1f;
    /// Horizontal speed (world units per second) at which the facing turns.
    float spriteFlipTreshold = 0.1f;
    /// Seconds between two presses that still make a double tap.
    float doubleClickMaxDelay = 0.3f;
    /// Gain per second: velocity = gain x (target - position).
    float movementSpeed = 0.7f;
    /// Bounds in seconds of the pause after a press.
    float endDragMovementMaxDelay = 3.0f;
    float endDragMovementMinDelay = 1.0f;
    /// One instance per two walkers; its root carries a Pair.
    Template pairPrefab;
    /// Grab offset: the pointer's world position minus the walker's at the press.
    Vector2 startPos{};
    bool isBeingHeld = false;
    bool isIdle = false;
    /// Game time of the last press, in seconds.
    float lastClickTime = 0;
    /// The current target: the mean position of the other walkers.
    Vector3 curTargetPoint{};
    bool isWorried = false;
    bool isLookingRight = true;
    /// Raised when a double tap puts the mask on.
    GameEvent<> InsertMaskSound;

    /// The walker wears a mask; once on, it stays on.
    [[nodiscard]] bool IsMaskActive() const { return isMaskActive_; }
    /// The body moves faster than walkVelocityTreshold.
    [[nodiscard]] bool IsWalking() const;
    /// The velocity's x is 0 or more.
    [[nodiscard]] bool ShouldLookRight() const;

    /// The mean position of every other walker. A lone walker has no one to go to: its own
    /// position, so that it stands still.
    [[nodiscard]] Vector3 FindNewTarget() const;
    /// Fire the worry or the interrupt trigger on worryAnimator (when present).
    void StartWorryAnimation();
    void StopWorryAnimation();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFrameTick(float dt) override;
    void OnPointerDown() override;
    void OnPointerUp() override;

  private:
    void SetIsMaskActive(bool v) { isMaskActive_ = v; }
    /// Ends the pause after a press (the delayed call "SetActive").
    void SetActive();
    void SetVelocity(float speed);
    void SetFlipSprite();
    void SetAnimations();
    void FireTrigger(const std::string& name);
    /// The transforms of instanceList's walkers, in its order, brought in line with it when it
    /// changed: the targets of a thousand walkers read each other's positions without visiting the
    /// walkers themselves.
    static const std::vector<const Transform*>& Transforms();
    static void ForgetTransforms();
    /// Every walker's position now, in instanceList's order.
    static void ReadPositions(std::vector<Vector3>& out);
    /// FindNewTarget as the frame tick asks it: over every walker's position as it stood when
    /// the first walker ticked this frame, with the walkers' own moves since. A thousand walkers
    /// then read one packed list instead of a thousand scattered transforms each.
    [[nodiscard]] Vector3 TargetThisFrame() const;
    /// Keeps this frame's positions in line after this walker moved itself.
    void NoteOwnMove() const;

    bool isMaskActive_ = false;
    std::size_t place_ = 0;  // in mirrored_, as noted when it was taken
    static inline std::vector<const MovingObject*> mirrored_;
    static inline bool mirroredTwice_ = false;  // some walker is listed more than once
    static inline std::vector<const Transform*> transforms_;
    static inline std::vector<Vector3> positions_;
    static inline long long positionsFrame_ = -1;  // -1: to be taken again
    // prefix_[k]: the running total of positions_[0..k), valid up to prefixUpTo_.
    static inline std::vector<Vector3> prefix_;
    static inline std::size_t prefixUpTo_ = 0;
};
