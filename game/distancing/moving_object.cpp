/*
 * Moves each walker towards the mean position of the others, lets the pointer drag it, and drives
 * its sprite and animations from the resulting velocity. All walkers share one list, and static
 * caches mirror it: transforms until the list changes, positions and running totals for one frame.
 * Creating or destroying a walker must drop those caches, and a walker that moves itself during
 * the frame must correct them. Each new walker is also joined to every earlier one by a pair,
 * which later decides whether it looks worried.
 */
#include "game/distancing/moving_object.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include "engine/anim/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/pair.hpp"
#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/vector_core.hpp"

namespace {

/// The pointer in the world, x and y only.
Vector2 PointerInWorld() {
    const Vector3 p = PointerWorldPosition("MovingObject");
    return {p.x, p.y};
}

}  // namespace

// OnPointerDown schedules this method by name, so the string here and the one given to Invoke must
// match.
MovingObject::MovingObject() { Callable("SetActive", &MovingObject::SetActive); }

bool MovingObject::IsWalking() const { return rigidbodyRef->Velocity().magnitude() > walkVelocityTreshold; }

bool MovingObject::ShouldLookRight() const { return rigidbodyRef->Velocity().x >= 0; }

void MovingObject::ForgetTransforms() {
    // A walker made where a freed one lived must not inherit its transform.
    mirrored_.clear();
    transforms_.clear();
    positionsFrame_ = -1;
}

const std::vector<const Transform*>& MovingObject::Transforms() {
    // Compares the whole list with the copy taken last time, so a direct edit of the list is
    // noticed too, and the rebuild runs only after a change.
    if (!std::equal(instanceList.begin(), instanceList.end(), mirrored_.begin(), mirrored_.end())) {
        mirrored_.assign(instanceList.begin(), instanceList.end());
        positionsFrame_ = -1;
        transforms_.clear();
        for (std::size_t i = 0; i < instanceList.size(); ++i) {
            transforms_.push_back(&instanceList[i]->GetTransform());
            instanceList[i]->place_ = i;
        }
        // Sorting brings repeated walkers side by side. It is done on a copy because the order of
        // the mirrored list must keep matching the positions.
        std::vector<const MovingObject*> sorted = mirrored_;
        std::sort(sorted.begin(), sorted.end());
        mirroredTwice_ = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    }
    return transforms_;
}

namespace {

/// The mean of `positions` without the entries of `self` in `walkers` (the same order).
Vector3 MeanOfOthers(const std::vector<const MovingObject*>& walkers, const std::vector<Vector3>& positions,
                     const MovingObject* self, Vector3 fallback) {
    // Static so that its storage is reused from call to call; the contents are only valid within
    // one call.
    static std::vector<Vector3> others;
    others.clear();
    for (std::size_t i = 0; i < walkers.size(); ++i)
        if (walkers[i] != self) others.push_back(positions[i]);
    if (others.empty()) return fallback;
    return KorvelUtils::CollectionExtension::Mean(others);
}

}  // namespace

void MovingObject::ReadPositions(std::vector<Vector3>& out) {
    out.clear();
    for (const Transform* t : Transforms()) out.push_back(t->Position());
}

// Reads every position afresh on each call, leaving the frame's cached positions and totals
// untouched.
Vector3 MovingObject::FindNewTarget() const {
    static std::vector<Vector3> positions;
    ReadPositions(positions);
    return MeanOfOthers(mirrored_, positions, this, GetTransform().Position());
}

Vector3 MovingObject::TargetThisFrame() const {
    Transforms();  // brought in line first: a changed list asks for the positions again
    // The first walker to ask in a frame reads the positions for all of them.
    if (positionsFrame_ != Time::frameCount()) {
        ReadPositions(positions_);
        positionsFrame_ = Time::frameCount();
        // Entry k will hold the sum of the first k positions, hence one entry more than there are
        // walkers. Only entries up to prefixUpTo_ are valid; the rest are filled on demand.
        prefix_.assign(positions_.size() + 1, Vector3{});
        prefixUpTo_ = 0;
    }
    // Listed once, at the place noted when the list was taken, or looked for.
    std::size_t i = place_;
    if (mirroredTwice_ || i >= mirrored_.size() || mirrored_[i] != this) {
        const auto at = std::find(mirrored_.begin(), mirrored_.end(), this);
        // A walker that is absent or listed more than once cannot be left out as a single entry,
        // so the slower mean that skips every match is used.
        if (at == mirrored_.end() || std::find(at + 1, mirrored_.end(), this) != mirrored_.end())
            return MeanOfOthers(mirrored_, positions_, this, GetTransform().Position());
        i = static_cast<std::size_t>(at - mirrored_.begin());
    }
    const std::size_t n = positions_.size();
    // A lone walker stays where it is; without this the division below would be by zero.
    if (n == 1) return GetTransform().Position();
    // The others' sum taken as Mean takes it (each position added to the running total, from zero,
    // in the list's order), so the result is the same to the last bit; the running total of the
    // walkers before this one is shared by every walker after it and kept for the frame.
    for (; prefixUpTo_ < i; ++prefixUpTo_)
        prefix_[prefixUpTo_ + 1] = positions_[prefixUpTo_] + prefix_[prefixUpTo_];
    // For x positions 1, 2 and 6, the middle walker takes the total 1 before it, adds 6 and
    // divides by 2, giving 3.5.
    Vector3 sum = prefix_[i];
    for (std::size_t k = i + 1; k < n; ++k) sum = positions_[k] + sum;
    return sum / static_cast<float>(static_cast<int>(n - 1));
}

// Keeps the frame's cached positions true after a walker has been dragged, so walkers that tick
// later in the frame aim at its new place. If the cache belongs to another frame there is nothing
// to correct, as it will be read again.
void MovingObject::NoteOwnMove() const {
    if (positionsFrame_ != Time::frameCount() || mirrored_.size() != positions_.size()) return;
    for (std::size_t i = 0; i < mirrored_.size(); ++i)
        if (mirrored_[i] == this) {
            positions_[i] = GetTransform().Position();
            // Entry i sums only the positions before i and stays valid. If walker 2 moves when
            // totals up to 4 are filled, the mark drops to 2 and entries 3 and 4 are computed
            // again.
            prefixUpTo_ = std::min(prefixUpTo_, i);  // the running totals past it change
        }
}

void MovingObject::StartWorryAnimation() { FireTrigger(worryParameterName); }
void MovingObject::StopWorryAnimation() { FireTrigger(interruptParameterName); }

void MovingObject::FireTrigger(const std::string& name) {
    if (Animator* a = worryAnimator.Get()) a->SetTrigger(name);
}

void MovingObject::OnCreate() {
    isIdle = false;
    ClassWide::Keep<&instanceList>();
    // Pairs the newcomer with each walker already listed. It joins the list only afterwards, so it
    // is never paired with itself and each couple gets one pair: four walkers make 0 + 1 + 2 + 3 =
    // 6.
    for (std::size_t i = 0, n = instanceList.size(); i < n; ++i) {
        MovingObject* other = instanceList[i];
        GameObject& go = Instantiate(pairPrefab);
        Pair* pair = go.GetComponent<Pair>();
        if (!pair) throw std::invalid_argument("MovingObject: the pair template's root carries no Pair");
        pair->A = this;
        pair->B = other;
    }
    instanceList.push_back(this);
    ForgetTransforms();
}

void MovingObject::OnFirstFrame() { rigidbodyRef = GetComponent<Rigidbody2D>(); }

void MovingObject::OnDestroy() {
    std::erase(instanceList, this);
    ForgetTransforms();
}

void MovingObject::OnFrameTick(float) {
    // Stays zero when the round is over, the walker is idle or the target is near, and SetVelocity
    // then stops the body. The velocity must be set before the sprite and animation steps, which
    // read it back.
    float speed = 0;
    if (!Manager::gameHasEnded) {
        if (isBeingHeld) {
            // Subtracting the offset noted at the press keeps the grip point: grabbed at (5, 5)
            // while standing at (4, 3), the walker goes to (6, 3) when the pointer reaches (7, 5).
            Vector2 p = PointerInWorld() - startPos;
            GetTransform().SetPosition({p.x, p.y, 0});
            NoteOwnMove();
        }
        if (!isIdle) {
            curTargetPoint = TargetThisFrame();
            Vector2 target{curTargetPoint.x, curTargetPoint.y};
            // Written as a negated comparison, so a NaN distance counts as far away.
            if (!(Vector2::Distance(target, rigidbodyRef->Position()) < 2.0f)) speed = movementSpeed;
        }
    }
    SetVelocity(speed);
    SetFlipSprite();
    SetAnimations();
}

void MovingObject::SetVelocity(float speed) {
    Vector2 p = rigidbodyRef->Position();
    // The offset is not normalised, so speed is a factor: a target 4 units away at 0.5 gives a
    // velocity of 2, and the walker slows as it gets closer.
    rigidbodyRef->SetVelocity(Vector2{curTargetPoint.x - p.x, curTargetPoint.y - p.y} * speed);
}

void MovingObject::SetFlipSprite() {
    const float vx = rigidbodyRef->Velocity().x;
    auto abs = [](float x) { return std::fabs(x); };
    // Velocities between the two thresholds keep the current facing, which stops the sprite
    // flickering when it is almost still. Taking the absolute value first makes the result
    // independent of the scale's present sign.
    if (!isLookingRight && vx >= spriteFlipTreshold) {
        spriteRoot->SetLocalScale(KorvelUtils::VectorExtension::WithX(spriteRoot->LocalScale(), abs));
        isLookingRight = true;
    } else if (isLookingRight && vx <= -spriteFlipTreshold) {
        spriteRoot->SetLocalScale(KorvelUtils::VectorExtension::WithX(spriteRoot->LocalScale(),
                                                                      [](float x) { return -std::fabs(x); }));
        isLookingRight = false;
    }
}

void MovingObject::SetAnimations() {
    if (Animator* a = movementAnimator.Get()) a->SetBool(walkingParameterName, IsWalking());
    // The remembered state makes each trigger fire once per change instead of every frame.
    const bool active = Pair::AnyActiveFor(this);
    if (!active && isWorried) {
        isWorried = false;
        FireTrigger(interruptParameterName);
    } else if (active && !isWorried) {
        isWorried = true;
        FireTrigger(worryParameterName);
    }
}

void MovingObject::OnPointerDown() {
    if (Manager::gameHasEnded) return;
    const float now = Time::time();
    if (now - lastClickTime <= doubleClickMaxDelay) {
        SetIsMaskActive(true);
        maskObj->SetActive(true);
        InsertMaskSound.Invoke();
    }
    Vector2 here = GetTransform().Position();
    startPos = PointerInWorld() - here;
    // Updated on every press, so a third quick press counts as another double click.
    lastClickTime = now;
    isBeingHeld = true;
    isIdle = true;
    // The delay runs from the press, not the release, so isIdle can clear while the walker is
    // still held.
    Invoke("SetActive", Random::Range(endDragMovementMinDelay, endDragMovementMaxDelay));
}

void MovingObject::OnPointerUp() { isBeingHeld = false; }

void MovingObject::SetActive() { isIdle = false; }
