#include "game/distancing/pair.hpp"

#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"

namespace {

Vector2 BodyPosition(const Ref<MovingObject>& m) { return m->rigidbodyRef->Position(); }

}  // namespace

bool Pair::IsActive() const { return imageRef->GetGameObject().ActiveInHierarchy(); }

void Pair::SetIsActive(bool active) {
    imageRef->GetGameObject().SetActive(active);
    Recount();
}

bool Pair::AnyActiveFor(const MovingObject* m) {
    // Walkers set A and B right after the pair's create hook; count those pairs now.
    if (!uncounted_.empty()) {
        auto pending = std::move(uncounted_);
        uncounted_.clear();
        for (const Ref<Pair>& p : pending)
            if (Pair* pair = p.Get()) pair->Recount();
    }
    return m && m->activePairs_ > 0;
}

void Pair::SetPair(MovingObject* a, MovingObject* b) {
    A = a;
    B = b;
    Recount();
}

void Pair::OnCreate() {
    instanceList.Add(this, &Pair::registrySlot_);
    // Pairs left over from a scene that was replaced before any walker asked: drop them once.
    if (!uncounted_.empty() && !uncounted_.front())
        std::erase_if(uncounted_, [](const Ref<Pair>& p) { return !p; });
    uncounted_.emplace_back(this);
}

void Pair::OnDestroy() {
    instanceList.Remove(this, &Pair::registrySlot_);
    Uncount();
}

void Pair::OnFrameTick(float dt) {
    UpdatePosition();
    RecalculateDistance();
    UpdateActive();
    UpdateSpeed();
    UpdateTimer(dt);
}

void Pair::UpdatePosition() {
    posA_ = BodyPosition(A);
    posB_ = BodyPosition(B);
    const Vector2 mid = (posA_ + posB_) * 0.5f;
    GetTransform().SetPosition({mid.x, mid.y, 0});
}

void Pair::RecalculateDistance() { curDist = Vector2::Distance(posA_, posB_); }

void Pair::UpdateActive() {
    const bool active = IsActive();
    if (curDist <= maxActiveDistance && !active) {
        SetIsActive(true);
        timeElapsed = 0;
    } else if (curDist > maxActiveDistance && active) {
        SetIsActive(false);
    } else {
        // Catches a picture shown or hidden from elsewhere, or walkers set directly.
        Recount();
    }
}

void Pair::UpdateSpeed() {
    const int masks = (A->IsMaskActive() ? 1 : 0) + (B->IsMaskActive() ? 1 : 0);
    curSpeed = masks == 2 ? twoMasksTimerSpeed : masks == 1 ? oneMaskTimerSpeed : noMaskTimerSpeed;
}

void Pair::UpdateTimer(float dt) {
    if (!IsActive()) return;
    timeElapsed += dt * curSpeed;
    imageRef->SetFillAmount(1.0f - timeElapsed / duration);
    if (timeElapsed >= duration) Manager::instance->EndGame();
}

void Pair::Recount() {
    MovingObject* a = A.Get();
    MovingObject* b = B.Get();
    const bool active = imageRef && IsActive();
    if (active == counted_ && a == countedA_.Get() && b == countedB_.Get()) return;
    Uncount();
    countedA_ = a;
    countedB_ = b;
    counted_ = active;
    if (!active) return;
    if (a) ++a->activePairs_;
    if (b && b != a) ++b->activePairs_;
}

void Pair::Uncount() {
    if (!counted_) return;
    MovingObject* a = countedA_.Get();
    MovingObject* b = countedB_.Get();
    if (a) --a->activePairs_;
    if (b && b != a) --b->activePairs_;
    counted_ = false;
}
