#include "game/distancing/pair.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/parallel.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"

namespace {

// The walkers as the pass reads them, by their place in MovingObject::instanceList: a thousand
// walkers are read once each instead of once for each of their pairs.
struct PassWalker {
    Vector2 position{};
    bool hasBody = false;
    bool mask = false;
};
std::vector<PassWalker> passWalkers;

constexpr std::size_t kAhead = 8;

}  // namespace

void Pair::Prefetch(const Pair* p) {
    if (!p) return;
    // The transform's position lies after its component fields; a shown picture's fill near its end.
    const auto* transform = reinterpret_cast<const char*>(&p->GetTransform());
    __builtin_prefetch(transform + sizeof(Component), 1);
    if (p->imageRef.TargetActiveInHierarchy())
        __builtin_prefetch(reinterpret_cast<const char*>(p->imageRef.Get()) + sizeof(Image) - 1, 1);
}

// ---- State --------------------------------------------------------------------------------------

bool Pair::IsActive() const {
    // Its picture's object, as its reference's cell knows it; a missing picture is an error, as
    // reading through the reference would be.
    static_cast<void>(*imageRef);
    return imageRef.TargetActiveInHierarchy();
}

void Pair::SetIsActive(bool active) {
    imageRef->GetGameObject().SetActive(active);
    ++changes_;
}

bool Pair::Contains(const MovingObject* m) const { return A == m || B == m; }

void Pair::SetPair(MovingObject* a, MovingObject* b) {
    A = a;
    B = b;
    ++changes_;
}

// ---- Who is in an active pair --------------------------------------------------------------------

inline std::ptrdiff_t Pair::WalkerIndex(const MovingObject* m, std::uint16_t& cached) {
    const auto& walkers = MovingObject::instanceList;
    if (!m) return -1;
    if (cached < walkers.size() && walkers[cached] == m) return cached;
    return FindWalker(m, cached);
}

std::ptrdiff_t Pair::FindWalker(const MovingObject* m, std::uint16_t& cached) {
    const auto& walkers = MovingObject::instanceList;
    const auto at = std::find(walkers.begin(), walkers.end(), m);
    if (at == walkers.end()) return -1;
    const std::ptrdiff_t i = at - walkers.begin();
    if (i <= std::numeric_limits<std::uint16_t>::max()) cached = static_cast<std::uint16_t>(i);
    return i;
}

void Pair::MarkIfShown(std::vector<std::uint8_t>& inActive) {
    if (!imageRef.TargetActiveInHierarchy()) return;
    if (auto i = WalkerIndex(A.Get(), walkerA_); i >= 0) inActive[static_cast<std::size_t>(i)] = 1;
    if (auto i = WalkerIndex(B.Get(), walkerB_); i >= 0) inActive[static_cast<std::size_t>(i)] = 1;
}

void Pair::KeepWithEngine() {
    ClassWide::Keep<&instanceList>();
    ClassWide::Keep<&walkers_>();
    ClassWide::Keep<&inActive_>();
    ClassWide::Keep<&changes_>();
    ClassWide::Keep<&countedAt_>();
}

void Pair::RecountAll() {
    KeepWithEngine();
    walkers_ = MovingObject::instanceList;
    inActive_.assign(walkers_.size(), 0);
    for (Pair* p : instanceList) p->MarkIfShown(inActive_);
    countedAt_ = changes_;
}

bool Pair::AnyActiveFor(const MovingObject* m) {
    if (countedAt_ != changes_ || walkers_ != MovingObject::instanceList) RecountAll();
    const auto at = std::find(walkers_.begin(), walkers_.end(), m);
    return at != walkers_.end() && inActive_[static_cast<std::size_t>(at - walkers_.begin())];
}

// ---- Hooks --------------------------------------------------------------------------------------

void Pair::OnCreate() {
    KeepWithEngine();
    instanceList.Add(this, &Pair::registrySlot_);
    Engine::Current().AddFrameBatch(&Pair::StepAll);
    ++changes_;  // its walkers are set after this hook: counted when next asked
}

void Pair::OnDestroy() {
    instanceList.Remove(this, &Pair::registrySlot_);
    ++changes_;
}

// ---- The pass over every pair ---------------------------------------------------------------

void Pair::StepAll(float dt) {
    const auto& walkers = MovingObject::instanceList;
    passWalkers.resize(walkers.size());
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        const Rigidbody2D* body = walkers[i]->rigidbodyRef.Get();
        passWalkers[i] = {body ? body->Position() : Vector2{}, body != nullptr, walkers[i]->IsMaskActive()};
    }
    const unsigned long long changesBefore = changes_;
    // Pairs whose step keeps to their own fields, transform and picture are stepped side by side;
    // the rest (a picture to show or hide, a round to end, anything missing) go on afterwards in
    // creation order, so every hook and error comes as a plain loop would give it.
    constexpr std::size_t kMinChunk = 2048;
    const std::size_t n = instanceList.SlotCount();
    struct Chunk {
        std::vector<std::pair<Pair*, Quiet>> later;
        std::vector<std::uint8_t> inActive;
    };
    static std::vector<Chunk> chunks;
    chunks.resize(Parallel::ChunkCount(n, kMinChunk));
    for (Chunk& c : chunks) {
        c.later.clear();
        c.inActive.assign(walkers.size(), 0);
    }
    Parallel::For(n, kMinChunk, [dt](std::size_t begin, std::size_t end, std::size_t k) {
        Chunk& mine = chunks[k];
        for (std::size_t i = begin; i < end; ++i) {
            // The timer picture and the transform of a pair a few places on are asked for ahead:
            // each lies in a stream of objects the hardware does not foresee on its own.
            if (i + kAhead < end) Prefetch(instanceList.Slot(i + kAhead));
            Pair* p = instanceList.Slot(i);
            if (!p) continue;
            const Quiet q = p->Ticking() ? p->StepQuietly(dt, mine.inActive) : Quiet::Aside;
            if (q != Quiet::Done) mine.later.emplace_back(p, q);
        }
    });
    inActive_.assign(walkers.size(), 0);
    Engine& engine = Engine::Current();
    for (Chunk& c : chunks) {
        for (auto [p, q] : c.later) {
            if (p->Ticking())
                engine.Guard(p, "OnFrameTick", [&, p = p, q = q] {
                    if (q == Quiet::RunOut)
                        Manager::instance->EndGame();
                    else
                        p->Step(dt);
                });
            if (q != Quiet::RunOut) p->MarkIfShown(inActive_);
        }
        for (std::size_t i = 0; i < inActive_.size(); ++i) inActive_[i] |= c.inActive[i];
    }
    walkers_ = walkers;
    // A call made meanwhile (a scene event of the round's end, say) may have changed a pair.
    countedAt_ = changes_ == changesBefore ? changes_ : 0;
}

Pair::Quiet Pair::StepQuietly(float dt, std::vector<std::uint8_t>& inActive) {
    const std::ptrdiff_t ia = WalkerIndex(A.Get(), walkerA_);
    const std::ptrdiff_t ib = WalkerIndex(B.Get(), walkerB_);
    if (ia < 0 || ib < 0) return Quiet::Aside;
    const PassWalker& wa = passWalkers[static_cast<std::size_t>(ia)];
    const PassWalker& wb = passWalkers[static_cast<std::size_t>(ib)];
    if (!wa.hasBody || !wb.hasBody) return Quiet::Aside;
    Image* picture = imageRef.Get();
    if (!picture) return Quiet::Aside;
    // Read from the reference itself: the picture is touched only when its timer runs.
    const bool shown = imageRef.TargetActiveInHierarchy();
    UpdatePosition(wa.position, wb.position);
    RecalculateDistance(wa.position, wb.position);
    if ((curDist <= maxActiveDistance) != shown) return Quiet::Aside;  // to be shown or hidden
    UpdateSpeed(wa.mask, wb.mask);
    if (!shown) return Quiet::Done;
    inActive[static_cast<std::size_t>(ia)] = inActive[static_cast<std::size_t>(ib)] = 1;
    return AdvanceTimer(*picture, dt) ? Quiet::RunOut : Quiet::Done;
}

void Pair::Step(float dt) {
    MovingObject& a = *A;
    MovingObject& b = *B;
    const Vector2 pa = a.rigidbodyRef->Position();
    const Vector2 pb = b.rigidbodyRef->Position();
    UpdatePosition(pa, pb);
    RecalculateDistance(pa, pb);
    UpdateActive();
    UpdateSpeed(a.IsMaskActive(), b.IsMaskActive());
    UpdateTimer(dt);
}

void Pair::UpdatePosition(Vector2 a, Vector2 b) {
    const Vector2 mid = (a + b) * 0.5f;
    const Vector3 at{mid.x, mid.y, 0};
    // A pair whose walkers stood still is already there: its transform is only read, not dirtied.
    if (GetTransform().Position() != at) GetTransform().SetPosition(at);
}

void Pair::UpdateActive() {
    const bool active = IsActive();
    if (curDist <= maxActiveDistance && !active) {
        imageRef->GetGameObject().SetActive(true);
        timeElapsed = 0;
    } else if (curDist > maxActiveDistance && active) {
        imageRef->GetGameObject().SetActive(false);
    }
}

void Pair::UpdateSpeed(bool maskA, bool maskB) {
    const int masks = (maskA ? 1 : 0) + (maskB ? 1 : 0);
    curSpeed = masks == 2 ? twoMasksTimerSpeed : masks == 1 ? oneMaskTimerSpeed : noMaskTimerSpeed;
}

void Pair::UpdateTimer(float dt) {
    if (IsActive() && AdvanceTimer(*imageRef, dt)) Manager::instance->EndGame();
}

bool Pair::AdvanceTimer(Image& picture, float dt) {
    timeElapsed += dt * curSpeed;
    picture.SetFillAmount(1.0f - timeElapsed / duration);
    return timeElapsed >= duration;
}
