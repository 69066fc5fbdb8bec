#include "game/distancing/pair.hpp"

#include <utility>

#include "engine/core/parallel.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/distancing/manager.hpp"
#include "game/distancing/moving_object.hpp"

// The table is kept with the engine like the lists, before its first entry is taken.
Pair::Pair() : Pair((ClassWide::KeepEmpty<&table_>(), table_.Take())) {}

Pair::Pair(PairState& s)
    : state_(s),
      A(s.A),
      B(s.B),
      imageRef(s.imageRef),
      maxActiveDistance(s.maxActiveDistance),
      duration(s.duration),
      noMaskTimerSpeed(s.noMaskTimerSpeed),
      twoMasksTimerSpeed(s.twoMasksTimerSpeed),
      oneMaskTimerSpeed(s.oneMaskTimerSpeed),
      curDist(s.curDist),
      curSpeed(s.curSpeed),
      timeElapsed(s.timeElapsed) {
    s.owner = this;
}

Pair::~Pair() { table_.Release(state_); }

bool Pair::IsActive() const { return imageRef->GetGameObject().ActiveInHierarchy(); }

void Pair::SetIsActive(bool active) {
    imageRef->GetGameObject().SetActive(active);
    Recount(state_);
}

bool Pair::AnyActiveFor(const MovingObject* m) {
    // Walkers set A and B right after the pair's create hook; count those pairs now.
    if (!uncounted_.empty()) {
        auto pending = std::move(uncounted_);
        uncounted_.clear();
        for (const Ref<Pair>& p : pending)
            if (Pair* pair = p.Get()) Recount(pair->state_);
    }
    return m && m->activePairs_ > 0;
}

void Pair::SetPair(MovingObject* a, MovingObject* b) {
    A = a;
    B = b;
    Recount(state_);
}

void Pair::OnCreate() {
    state_.transform = &GetTransform();
    ClassWide::Keep<&instanceList>();
    ClassWide::Keep<&uncounted_>();
    instanceList.Add(this, &Pair::registrySlot_);
    Engine::Current().AddFrameBatch(&Pair::StepAll);
    // Pairs left over from a scene that was replaced before any walker asked: drop them once.
    if (!uncounted_.empty() && !uncounted_.front())
        std::erase_if(uncounted_, [](const Ref<Pair>& p) { return !p; });
    uncounted_.emplace_back(this);
}

void Pair::OnEnable() { state_.enabled = true; }
void Pair::OnFirstFrame() { state_.started = true; }
void Pair::OnDisable() { state_.enabled = false; }

void Pair::OnDestroy() {
    instanceList.Remove(this, &Pair::registrySlot_);
    Uncount();
}

// ---- The pass over every pair ---------------------------------------------------------------

Vector2 Pair::BodyPosition(MovingObject& m) {
    if (m.pairPass_ != pass_) {
        m.pairPassPosition_ = m.rigidbodyRef->Position();
        m.pairPass_ = pass_;
    }
    return m.pairPassPosition_;
}

void Pair::StepAll(float dt) {
    ++pass_;
    // Walkers first: the pairs read their positions and masks and write nothing of theirs.
    for (MovingObject* m : MovingObject::instanceList)
        if (m->rigidbodyRef) BodyPosition(*m);
    // Pairs that stay as they are, and whose timers do not run out, touch only their own entry,
    // transform and picture: those are stepped side by side. The rest (a picture to show or hide,
    // counts to change, a round to end, anything missing) go on afterwards, in creation order, so
    // every hook and error comes as a plain loop would give it.
    constexpr std::size_t kMinChunk = 2048;
    const std::size_t n = table_.Size();
    static std::vector<std::vector<std::pair<PairState*, Quiet>>> later;
    later.resize(Parallel::ChunkCount(n, kMinChunk));
    for (auto& list : later) list.clear();
    Parallel::For(n, kMinChunk, [dt](std::size_t begin, std::size_t end, std::size_t chunk) {
        auto& mine = later[chunk];
        for (std::size_t i = begin; i < end; ++i) {
            PairState& s = table_.At(i);
            if (!s.owner || !s.enabled || !s.started) continue;
            if (Quiet q = StepQuietly(s, dt); q != Quiet::Done) mine.emplace_back(&s, q);
        }
    });
    Engine& engine = Engine::Current();
    for (const auto& list : later)
        for (auto [s, q] : list)
            engine.Guard(s->owner, "OnFrameTick", [&, s = s, q = q] {
                if (q == Quiet::RunOut)
                    Manager::instance->EndGame();
                else
                    Step(*s, dt);
            });
}

Pair::Quiet Pair::StepQuietly(PairState& s, float dt) {
    const MovingObject* a = s.A.Get();
    const MovingObject* b = s.B.Get();
    if (!a || !b || a->pairPass_ != pass_ || b->pairPass_ != pass_) return Quiet::Aside;
    const GameObject* picture = PictureObject(s);
    if (!picture) return Quiet::Aside;
    UpdatePosition(s, a->pairPassPosition_, b->pairPassPosition_);
    RecalculateDistance(s, a->pairPassPosition_, b->pairPassPosition_);
    const bool active = picture->ActiveInHierarchy();
    if ((s.curDist <= s.maxActiveDistance) != active) return Quiet::Aside;  // to be shown or hidden
    if (!CountedAsIs(s, a, b, active)) return Quiet::Aside;
    UpdateSpeed(s, *a, *b);
    if (!active) return Quiet::Done;
    return AdvanceTimer(s, dt) ? Quiet::RunOut : Quiet::Done;
}

void Pair::Step(PairState& s, float dt) {
    MovingObject& a = *s.A;
    MovingObject& b = *s.B;
    const Vector2 pa = BodyPosition(a);
    const Vector2 pb = BodyPosition(b);
    UpdatePosition(s, pa, pb);
    RecalculateDistance(s, pa, pb);
    UpdateActive(s);
    UpdateSpeed(s, a, b);
    UpdateTimer(s, dt);
}

void Pair::UpdatePosition(PairState& s, Vector2 a, Vector2 b) {
    const Vector2 mid = (a + b) * 0.5f;
    const Vector3 at{mid.x, mid.y, 0};
    // A pair whose walkers stood still is already there: its transform is only read, not dirtied.
    if (s.transform->Position() != at) s.transform->SetPosition(at);
}

void Pair::RecalculateDistance(PairState& s, Vector2 a, Vector2 b) { s.curDist = Vector2::Distance(a, b); }

void Pair::UpdateActive(PairState& s) {
    const bool active = Shown(s);
    if (s.curDist <= s.maxActiveDistance && !active) {
        Show(s, true);
        s.timeElapsed = 0;
    } else if (s.curDist > s.maxActiveDistance && active) {
        Show(s, false);
    } else {
        // Catches a picture shown or hidden from elsewhere, or walkers set directly.
        Recount(s);
    }
}

void Pair::UpdateSpeed(PairState& s, const MovingObject& a, const MovingObject& b) {
    const int masks = (a.IsMaskActive() ? 1 : 0) + (b.IsMaskActive() ? 1 : 0);
    s.curSpeed = masks == 2 ? s.twoMasksTimerSpeed : masks == 1 ? s.oneMaskTimerSpeed : s.noMaskTimerSpeed;
}

void Pair::UpdateTimer(PairState& s, float dt) {
    if (Shown(s) && AdvanceTimer(s, dt)) Manager::instance->EndGame();
}

bool Pair::AdvanceTimer(PairState& s, float dt) {
    s.timeElapsed += dt * s.curSpeed;
    s.image->SetFillAmount(1.0f - s.timeElapsed / s.duration);
    return s.timeElapsed >= s.duration;
}

GameObject* Pair::PictureObject(PairState& s) {
    Image* img = s.imageRef.UncheckedGet();
    if (img && img == s.image && s.lookedUpAt == Object::FreedCount()) return s.imageObject;
    img = s.imageRef.Get();
    s.image = img;
    s.imageObject = img ? &img->GetGameObject() : nullptr;
    s.lookedUpAt = Object::FreedCount();
    return s.imageObject;
}

bool Pair::Shown(PairState& s) {
    GameObject* picture = PictureObject(s);
    if (!picture) (void)*s.imageRef;  // a missing picture is an error, as through any reference
    return picture->ActiveInHierarchy();
}

void Pair::Show(PairState& s, bool active) {
    Shown(s);
    s.imageObject->SetActive(active);
    Recount(s);
}

void Pair::Recount(PairState& s) {
    const MovingObject* a = s.A.Get();
    const MovingObject* b = s.B.Get();
    const GameObject* picture = PictureObject(s);
    const bool active = picture && picture->ActiveInHierarchy();
    if (!CountedAsIs(s, a, b, active)) s.owner->RecountSlow(active);
}

bool Pair::CountedAsIs(const PairState& s, const MovingObject* a, const MovingObject* b, bool active) {
    return active == s.counted && a == s.countedA && b == s.countedB;
}

void Pair::RecountSlow(bool active) {
    MovingObject* a = A.Get();
    MovingObject* b = B.Get();
    Uncount();
    countedA_ = a;
    countedB_ = b;
    state_.countedA = a;
    state_.countedB = b;
    state_.counted = active;
    if (!active) return;
    if (a) ++a->activePairs_;
    if (b && b != a) ++b->activePairs_;
}

void Pair::Uncount() {
    if (!state_.counted) return;
    MovingObject* a = countedA_.Get();
    MovingObject* b = countedB_.Get();
    if (a) --a->activePairs_;
    if (b && b != a) --b->activePairs_;
    state_.counted = false;
}
