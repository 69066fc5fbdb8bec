// The engine: its build list and scenes, the objects and components they hold, delayed calls and
// frame routines, and the frame itself.
//
// Sections: hook errors | scenes | objects and components | delayed calls and routines | the frame.
#include "engine/scene/engine.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/class_wide.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace {

/// The engines alive, least recently current first. Never freed: an engine held in a static may
/// still go during the process's exit.
std::vector<Engine*>& Live() {
    static auto* live = new std::vector<Engine*>;
    return *live;
}

}  // namespace

Engine::Engine(std::vector<SceneEntry> buildList)
    : buildList_(std::move(buildList)),
      active_(std::make_unique<Scene>(-1, "")),
      persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
    Live().push_back(this);
    MakeCurrent();
    Time::Reset();
}

Engine::~Engine() {
    // The hooks and class-wide fields below must work on this engine's state, so it is put in
    // place first even when another engine is current.
    MakeCurrent();
    // Tear down like a scene unload so that every on-destroy hook runs and registries empty: from
    // the last root to the first, which finds each root at the end of its list at once.
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        const std::vector<GameObject*> roots = scene->roots_;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyNow(**it);
    }
    routines_.clear();
    modules_.clear();
    // What a class-wide field still holds (a handle, a list a class never leaves) was this engine's.
    for (auto& f : ClassWide::Fields()) f->Reset();
    std::erase(Live(), this);
    // Cleared before the next engine takes over, or its MakeCurrent would stow the fields into
    // this dying one. The engine that was current most recently comes back.
    current_ = nullptr;
    if (!Live().empty()) Live().back()->MakeCurrent();
}

// Swaps the class-wide fields along with the pointer: the old engine's values are taken out before
// this one's are put in. The engine also moves to the end of Live(), where the destructor looks
// for a successor.
void Engine::MakeCurrent() {
    if (current_ == this) return;
    if (current_) current_->Stow();
    current_ = this;
    Unstow();
    std::erase(Live(), this);
    Live().push_back(this);
}

void Engine::Stow() {
    auto& fields = ClassWide::Fields();
    stowed_.resize(fields.size());
    // Values are kept by position, so Unstow relies on the field list only growing at its end.
    for (std::size_t i = 0; i < fields.size(); ++i) stowed_[i] = fields[i]->Take();
}

void Engine::Unstow() {
    auto& fields = ClassWide::Fields();
    // A field first kept while this engine was away had nothing of this engine's.
    for (std::size_t i = 0; i < stowed_.size() && i < fields.size(); ++i)
        if (stowed_[i]) fields[i]->Put(stowed_[i].get());
    stowed_.clear();
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

std::string Engine::HookErrorLine(const Component* c, std::string_view hook, std::string_view what) {
    std::string who = c ? std::string(c->TypeName()) : std::string("engine");
    std::string obj = c && c->gameObject_ ? " on '" + c->GetGameObject().Name() + "'" : "";
    return who + obj + " failed in " + std::string(hook) + ": " + std::string(what);
}

namespace {

// 100 goes to 10, then 1: true. 120 goes to 12 and stops there: false. 0 is false too.
bool IsPowerOfTen(long long n) {
    while (n >= 10 && n % 10 == 0) n /= 10;
    return n == 1;
}

}  // namespace

// Failures are kept per component and hook. The same message again is only counted, and logged at
// 10, 100, 1000 and so on; a different message from the same hook starts again at 1 and is logged
// at once.
void Engine::ReportHookError(const Component* c, std::string_view hook, std::string_view what) {
    // A hook that fails every frame would fill the log with one line per frame.
    auto& failures = hookFailures_[c];
    auto it =
        std::find_if(failures.begin(), failures.end(), [&](const HookFailure& f) { return f.hook == hook; });
    if (it != failures.end() && it->what == what) {
        if (IsPowerOfTen(++it->count))
            Log::Error(HookErrorLine(c, hook, what) + " (" + std::to_string(it->count) + " times so far)");
        return;
    }
    if (it == failures.end()) it = failures.insert(failures.end(), HookFailure{std::string(hook), {}, 0});
    it->what = what;
    it->count = 1;
    Log::Error(HookErrorLine(c, hook, what));
}

std::string Engine::RunningHookSuffix() const {
    if (!running_.hook) return "";
    const Component* c = running_.component;
    std::string who = c ? std::string(c->TypeName()) : std::string("a routine");
    if (c && c->gameObject_) who += " on '" + c->GetGameObject().Name() + "'";
    return " (called from " + who + " in " + running_.hook + ")";
}

// ---- Scenes -----------------------------------------------------------------------------------

int Engine::FindScene(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Engine::LoadNow(int buildIndex) {
    MakeCurrent();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) +
                   " (the build list has " + std::to_string(buildList_.size()) + ")");
        return false;
    }
    ApplyLoad(buildIndex);
    return true;
}

// Only notes the index; Step applies it at the end of the frame, when the hook that asked has
// returned. A later valid request in the same frame replaces it, an invalid one leaves it alone.
void Engine::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) +
                   " (the build list has " + std::to_string(buildList_.size()) + "); staying in '" +
                   active_->Name() + "'" + RunningHookSuffix());
        return;
    }
    pendingLoad_ = buildIndex;
}

void Engine::RequestLoad(std::string_view name) {
    int index = FindScene(name);
    if (index < 0) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" in the build list; staying in '" +
                   active_->Name() + "'" + RunningHookSuffix());
        return;
    }
    pendingLoad_ = index;
}

void Engine::ApplyLoad(int index) {
    // Cleared first, so that a load asked for by a destroy hook or by the build stays pending
    // instead of being lost.
    pendingLoad_.reset();
    std::vector<GameObject*> roots = active_->roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyNow(**it);
    // Finishes what the destroy hooks marked, and closes the gaps DestroyNow left in the component
    // lists.
    FlushDestroys();
    // Routines with no owner belong to the scene that started them.
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.hasOwner; });
    active_ = std::make_unique<Scene>(index, buildList_[static_cast<std::size_t>(index)].name);
    // A record for reports, capped like the log so that hours of play do not grow it without end.
    if (visited_.size() >= kMaxVisited) visited_.erase(visited_.begin(), visited_.begin() + kMaxVisited / 10);
    visited_.push_back(active_->Name());
    BeginBuild();
    try {
        if (buildList_[static_cast<std::size_t>(index)].build)
            buildList_[static_cast<std::size_t>(index)].build();
    } catch (const std::exception& e) {
        Log::Error("Scene '" + active_->Name() + "' failed to build: " + e.what());
    }
    // Runs after a failed build too: otherwise buildDepth_ would stay raised and new components
    // would queue in pendingCreate_ without being created. What was built before the failure still
    // gets its hooks.
    EndBuild();
    for (auto& m : modules_) m->SceneLoaded();
}

// ---- Objects and components -----------------------------------------------------------------------

GameObject& Engine::NewObject(std::string name, bool forChild) {
    // The object starts in the active scene's root list whatever forChild says, which here only
    // picks how the transform is allocated. sceneIndex_ is its place in objects_, by which
    // TakeObject finds it without a search.
    auto go = std::unique_ptr<GameObject>(new GameObject());
    go->SetName(std::move(name));
    go->scene_ = active_.get();
    go->sceneIndex_ = active_->objects_.size();
    GameObject& ref = *go;
    active_->objects_.push_back(std::move(go));
    active_->roots_.push_back(&ref);
    auto t =
        std::unique_ptr<Transform>(forChild ? new (SlabPool::Stream::Second) Transform() : new Transform());
    ref.transform_ = t.get();
    t->gameObject_ = &ref;
    t->transform_ = t.get();
    t->created_ = true;
    Transform& tr = *t;
    ref.components_.push_back(std::move(t));
    tr.index_ = static_cast<std::uint32_t>(transforms_.size());
    transforms_.push_back(&tr);  // listed apart, so that the hook passes never walk them
    return ref;
}

void Engine::MoveToPersistent(GameObject& root) {
    if (root.scene_ == persistent_.get()) return;
    Scene& from = *root.scene_;
    std::erase(from.roots_, &root);
    persistent_->roots_.push_back(&root);
    // The list grows while it is walked, so it ends up holding the root and all its descendants,
    // parents before children.
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_->Children()) subtree.push_back(&c->GetGameObject());
    for (GameObject* g : subtree) {
        // Only ownership moves, so pointers to the object stay good. A scene load destroys the
        // active scene's roots and so passes it by.
        std::unique_ptr<GameObject> owned = TakeObject(from, *g);
        g->sceneIndex_ = persistent_->objects_.size();
        persistent_->objects_.push_back(std::move(owned));
        g->scene_ = persistent_.get();
    }
}

// Records the component's place in each list it joins, so that Unlist can clear it without a
// search. Refresh comes last, as the hooks it may run can add components of their own, which then
// follow this one.
void Engine::Register(Component& c) {
    c.index_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(&c);
    // Bit k stands for list k: tickPasses_ 6 is bits 1 and 2, so the component joins the frame and
    // late-frame lists only.
    for (int k = 0; k < Component::kTickPassCount; ++k)
        if (c.tickPasses_ & (1 << k)) {
            c.tickSlots_[k] = static_cast<std::uint32_t>(tickLists_[k].size());
            tickLists_[k].push_back(&c);
        }
    Refresh(c);
}

int Engine::PassIndex(Component::TickPass pass) {
    return pass == Component::kPhysicsTick ? 0 : pass == Component::kFrameTick ? 1 : 2;
}

void Engine::AddFrameBatch(void (*pass)(float dt)) {
    if (std::find(frameBatches_.begin(), frameBatches_.end(), pass) == frameBatches_.end())
        frameBatches_.push_back(pass);
}

// Destroyed components leave null entries until FlushDestroys, so the list sizes alone could count
// too many.
std::size_t Engine::ComponentCount() const {
    auto live = [](Component* c) { return c != nullptr; };
    return static_cast<std::size_t>(std::count_if(components_.begin(), components_.end(), live) +
                                    std::count_if(transforms_.begin(), transforms_.end(), live));
}

// Brings a component in line with its flags: first OnCreate, once, then OnEnable or OnDisable when
// it goes live or stops being live. A further call without a change runs no hook, so callers need
// not check.
void Engine::Refresh(Component& c) {
    if (!c.created_ && buildDepth_ > 0) {
        if (std::find(pendingCreate_.begin(), pendingCreate_.end(), &c) == pendingCreate_.end())
            pendingCreate_.push_back(&c);
        return;
    }
    GameObject& go = *c.gameObject_;
    if (!c.created_) {
        // A component on an inactive object is created the first time the object becomes active.
        if (!go.activeInHierarchy_ || c.IsDestroyPending()) return;
        // Set before the hook, so that a SetEnabled inside OnCreate, which calls Refresh again,
        // does not create twice. A disabled component is created too; enabled_ counts only below.
        c.created_ = true;
        Guard(&c, "OnCreate", [&] { c.OnCreate(); });
    }
    bool shouldLive = c.enabled_ && go.activeInHierarchy_ && !c.IsDestroyPending() && &c != go.transform_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        // Waits here for OnFirstFrame, which Step gives it. Being switched off and on before then
        // can list it twice; started_ makes the second entry do nothing.
        if (!c.started_) unstarted_.push_back(&c);
        Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        Guard(&c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Scene data has set every field by now; create hooks run in creation order.
    while (!pendingCreate_.empty()) {
        // Builds may nest, and only the outermost end gets here. A hook may queue more components,
        // so rounds go on until none are left.
        auto batch = std::move(pendingCreate_);
        pendingCreate_.clear();
        for (Component* c : batch)
            if (!c->IsDestroyPending()) Refresh(*c);
    }
}

// The object is only marked and stays in its scene until FlushDestroys, so hooks still running can
// go on using it. The flag keeps it from being queued twice.
void Engine::MarkDestroy(GameObject& obj) {
    if (obj.destroyPending_) return;
    obj.destroyPending_ = true;
    pendingDestroyObjects_.push_back(&obj);
}

void Engine::MarkDestroy(Component& c) {
    if (c.destroyPending_) return;
    if (&c == c.gameObject_->transform_) {
        Log::Error("Destroy: a transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    c.destroyPending_ = true;
    pendingDestroyComponents_.push_back(&c);
}

// Works in whole stages over the subtree: OnDisable calls, then OnDestroy calls, then the modules,
// then unlisting, and only then freeing. Hooks can therefore still reach the other objects of the
// subtree.
void Engine::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_->Children()) subtree.push_back(&c->GetGameObject());
    for (GameObject* g : subtree) {
        g->destroyPending_ = true;
        for (auto& c : g->components_) {
            c->destroyPending_ = true;
            if (c->live_) {
                c->live_ = false;
                Guard(c.get(), "OnDisable", [&] { c->OnDisable(); });
            }
        }
    }
    // A component that never had OnCreate, its object having stayed inactive, gets no OnDestroy
    // either.
    for (GameObject* g : subtree)
        for (auto& c : g->components_)
            if (c->created_ && c.get() != g->transform_) Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    for (GameObject* g : subtree)
        for (auto& m : modules_) m->ObjectDestroyed(*g);
    for (GameObject* g : subtree)
        for (auto& c : g->components_) Unlist(*c);
    componentsDirty_ = true;
    // Detach the root, then free the whole subtree.
    Transform& rt = *root.transform_;
    if (rt.parent_) std::erase(rt.parent_->children_, &rt);
    Scene& scene = *root.scene_;
    if (root.isRoot_) {
        // A whole scene unloads from its last root to its first: that end is found at once.
        auto it = std::find(scene.roots_.rbegin(), scene.roots_.rend(), &root);
        // A reverse iterator's base() is one past its element, hence the step: for B in A, B, C,
        // std::next(it).base() points at B.
        if (it != scene.roots_.rend()) scene.roots_.erase(std::next(it).base());
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        g->transform_->children_.clear();
        TakeObject(*g->scene_, *g);  // freed here
    }
}

// Leaves null in place of the component rather than erasing it, so that a pass walking these lists
// by index keeps its place.
void Engine::Unlist(Component& c) {
    if (!hookFailures_.empty()) ForgetHookFailures(c);
    const bool isTransform = c.gameObject_ && &c == c.gameObject_->transform_;
    auto& list = isTransform ? transforms_ : components_;
    if (c.index_ < list.size() && list[c.index_] == &c) list[c.index_] = nullptr;
    if (!isTransform)
        for (int k = 0; k < Component::kTickPassCount; ++k)
            if (auto& tl = tickLists_[k]; c.tickSlots_[k] < tl.size() && tl[c.tickSlots_[k]] == &c)
                tl[c.tickSlots_[k]] = nullptr;
    if (!c.started_) std::erase(unstarted_, &c);
}

// Must run while the component is still whole, as the log line needs its type and object name. The
// entry has to go because the map is keyed by address, which a later component may get again.
void Engine::ForgetHookFailures(const Component& c) {
    auto found = hookFailures_.find(&c);
    if (found == hookFailures_.end()) return;
    // Writes the total only where the log lacks it: 57 is reported, 100 already was, and a single
    // failure had its own line.
    for (const HookFailure& f : found->second)
        if (f.count > 1 && !IsPowerOfTen(f.count))
            Log::Error(HookErrorLine(&c, f.hook, f.what) + " (" + std::to_string(f.count) + " times in all)");
    hookFailures_.erase(found);
}

// Fills the gap with the last object, so removal needs no shifting but the order of objects_ is
// not kept: taking index 1 of 4 moves the object at 3 to 1. Returns null if g is not at its
// recorded index.
std::unique_ptr<GameObject> Engine::TakeObject(Scene& scene, GameObject& g) {
    auto& list = scene.objects_;
    std::size_t i = g.sceneIndex_;
    if (i >= list.size() || list[i].get() != &g) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(list[i]);
    // For the last object there is nothing to move: its slot is already null, and setting
    // sceneIndex_ would follow that null.
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->sceneIndex_ = i;
    }
    list.pop_back();
    return owned;
}

void Engine::FlushDestroys() {
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (Component* c : comps) {
            if (c->gameObject_->destroyPending_) continue;  // goes with its object
            if (c->live_) {
                c->live_ = false;
                Guard(c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->created_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
            Unlist(*c);
            componentsDirty_ = true;
            if (c->hearsContacts_) --c->gameObject_->contactListeners_;
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        // Only roots of pending subtrees: a child goes with its parent.
        for (GameObject* g : objs) {
            bool parentPending = false;
            for (Transform* p = g->transform_->parent_; p; p = p->parent_)
                if (std::find(objs.begin(), objs.end(), &p->GetGameObject()) != objs.end())
                    parentPending = true;
            if (!parentPending) DestroyNow(*g);
        }
    }
    // Closing the gaps shifts entries, so their recorded places are rewritten. This must not
    // happen while a pass walks the lists; Step gets here after its last one.
    if (componentsDirty_) {
        for (auto* list : {&components_, &transforms_}) {
            std::erase(*list, nullptr);
            for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->index_ = static_cast<std::uint32_t>(i);
        }
        for (int k = 0; k < Component::kTickPassCount; ++k) {
            auto& tl = tickLists_[k];
            std::erase(tl, nullptr);
            for (std::size_t i = 0; i < tl.size(); ++i) tl[i]->tickSlots_[k] = static_cast<std::uint32_t>(i);
        }
        componentsDirty_ = false;
    }
}

// ---- Delayed calls and routines ------------------------------------------------------------

void Engine::ScheduleInvoke(Component& c, std::string name, float delay) {
    // A delay of 2 at time 10.5 is due at 12.5. invokeSeq_ grows with each call and settles the
    // order of calls due at the same time.
    invokes_.push_back({Ref<Component>(&c), std::move(name), Time::timeAsDouble() + delay, invokeSeq_++});
}

void Engine::CancelInvokes(const Component& c) {
    std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.target.Get() == &c; });
    // Calls due in the running pass have already left invokes_, so the pass itself must be told.
    if (inInvokePass_) cancelledThisPass_.push_back(&c);
}

bool Engine::HasInvoke(const Component& c, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const PendingInvoke& p) { return p.target.Get() == &c && p.name == name; });
}

void Engine::RunDueInvokes() {
    double now = Time::timeAsDouble();
    std::vector<PendingInvoke> due;
    // Takes the due calls out before running any, so that a call can schedule or cancel others.
    // One scheduled by these calls waits for the next pass, even with no delay.
    std::erase_if(invokes_, [&](PendingInvoke& p) {
        if (!p.target) return true;
        if (p.due > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    std::sort(due.begin(), due.end(),
              [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    inInvokePass_ = true;
    cancelledThisPass_.clear();
    for (auto& p : due) {
        Component* c = p.target.Get();
        if (!c || c->IsDestroyPending()) continue;
        // A call cancelled by an earlier call of this same pass must not run.
        if (std::any_of(cancelledThisPass_.begin(), cancelledThisPass_.end(),
                        [&](auto* x) { return x == c; }))
            continue;
        Guard(c, ("Invoke(\"" + p.name + "\")").c_str(), [&] { c->CallByName(p.name); });
    }
    inInvokePass_ = false;
    cancelledThisPass_.clear();
}

void Engine::StartRoutine(Component* owner, Routine r) {
    if (r.Done()) return;
    if (owner && (!owner->gameObject_ || !owner->gameObject_->ActiveInHierarchy())) {
        Log::Error(std::string(owner->TypeName()) +
                   ".StartRoutine: its object is inactive; the routine does not start");
        return;
    }
    // hasOwner is kept apart from the handle: an empty handle alone could mean no owner or one
    // that has been destroyed.
    routines_.push_back({Ref<Component>(owner), owner != nullptr, std::move(r)});
    std::size_t i = routines_.size() - 1;
    // Copied out because the routine may start others, and growing routines_ can move its entries.
    Routine::Handle h = routines_[i].routine.handle();
    // Runs at once up to its first wait, in the caller's frame.
    Guard(owner, "routine", [&] { Routine::Resume(h); });
}

void Engine::StopRoutines(const Component& c) {
    // Only marks them: the caller may be one of these routines, and a coroutine must not be
    // destroyed while it runs. RunRoutines removes them.
    for (auto& r : routines_)
        if (r.owner.Get() == &c) r.stopped = true;
}

void Engine::RunRoutines() {
    double now = Time::timeAsDouble();
    // Routines started during the pass lie past n and wait for the next one. The reference r must
    // not be used after Resume, which may grow the vector.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RunningRoutine& r = routines_[i];
        if (r.stopped || r.routine.Done()) continue;
        Component* owner = r.owner.Get();
        // An owner found inactive here ends the routine for good; it does not go on when the
        // object is active again.
        if (r.hasOwner && (!owner || owner->IsDestroyPending() || !owner->gameObject_->ActiveInHierarchy())) {
            r.stopped = true;
            continue;
        }
        if (!r.routine.Ready(now)) continue;
        Routine::Handle h = r.routine.handle();
        Guard(owner, "routine", [&] { Routine::Resume(h); });
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped || r.routine.Done(); });
}

// ---- The frame ---------------------------------------------------------------------------------

void Engine::AddModule(std::unique_ptr<EngineModule> m) {
    // After every module of its stage or an earlier one, so that the order within a stage is the
    // order of the calls.
    const ModuleStage stage = m->Stage();
    auto at =
        std::find_if(modules_.begin(), modules_.end(), [&](const auto& x) { return x->Stage() > stage; });
    modules_.insert(at, std::move(m));
}

// Walks by index up to the length at the start, since hooks may lengthen the list. Null entries
// are destroyed components, and one still waiting for OnFirstFrame gets no tick, physics included.
template <typename Fn>
void Engine::ForEachLive(Component::TickPass pass, const char* hook, Fn&& fn) {
    // New components join the list at its end and wait for the next frame.
    const auto& list = tickLists_[PassIndex(pass)];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->live_ && c->started_) Guard(c, hook, [&] { fn(*c); });
    }
}

// Turns uneven frame times into steps of one length and keeps the rest for later: with a step of
// 0.02, dt 0.05 and an empty accumulator, two steps run and 0.01 stays, if the cap allows. A step
// of zero or less means no physics.
void Engine::RunFixedSteps(float dt) {
    const float step = Time::fixedDeltaTime();
    if (step <= 0.0f) return;
    fixedAccumulator_ += dt;
    int steps = 0;
    // The small allowance lets a sum that rounding left just under a step still count. It can take
    // the accumulator slightly below zero, which is set right after the loop.
    while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxPhysicsSteps) {
        // Hooks that read the delta time get the step's length during physics; the frame's own is
        // put back at the end.
        Time::SetDeltaTime(step);
        ForEachLive(Component::kPhysicsTick, "OnPhysicsTick", [&](Component& c) { c.OnPhysicsTick(step); });
        for (auto& m : modules_) m->PhysicsStep(step);
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (steps == kMaxPhysicsSteps && fixedAccumulator_ >= step) fixedAccumulator_ = 0;  // do not spiral
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    Time::SetDeltaTime(dt);
}

// The order matters: late ticks come after frame ticks, delayed calls and routines, so they see
// what those did before anything is drawn. Destruction and a requested scene load come last, when
// no hook of the frame is running.
void Engine::Step(float realDt) {
    MakeCurrent();
    Time::BeginFrame(realDt);
    const float dt = Time::deltaTime();  // game time: none passes while the game is paused
    for (auto& m : modules_) m->Poll();
    RunFixedSteps(dt);
    for (auto& m : modules_) m->RoutePointer();
    {
        // Only components that went live since the last pass; ones that went live in between wait.
        auto batch = std::move(unstarted_);
        unstarted_.clear();
        for (Component* c : batch) {
            if (c->live_ && !c->started_) {
                c->started_ = true;
                Guard(c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
            } else if (!c->started_) {
                unstarted_.push_back(c);  // disabled meanwhile: it starts when it is live again
            }
        }
    }
    ForEachLive(Component::kFrameTick, "OnFrameTick", [&](Component& c) { c.OnFrameTick(dt); });
    // The size is read on each turn, so a batch may add another, which then runs in this same
    // frame.
    for (std::size_t i = 0; i < frameBatches_.size(); ++i) {
        // A batch reports its members' errors itself; anything it lets through is still logged.
        try {
            frameBatches_[i](dt);
        } catch (const std::exception& e) {
            Log::Error(std::string("A frame batch failed: ") + e.what());
        }
    }
    RunDueInvokes();
    RunRoutines();
    ForEachLive(Component::kLateFrameTick, "OnLateFrameTick", [&](Component& c) { c.OnLateFrameTick(dt); });
    for (auto& m : modules_) m->Animate(dt);
    if (rendering_)
        for (auto& m : modules_) m->Render();
    for (auto& m : modules_) m->EndFrame(dt);
    FlushDestroys();
    if (pendingLoad_) ApplyLoad(*pendingLoad_);
}

// Goes to live components, whether or not OnFirstFrame has run. The count is taken once, so a
// component added by a hook is not told.
void Engine::SendApplicationFocus(bool focused) {
    MakeCurrent();
    for (std::size_t i = 0, n = components_.size(); i < n; ++i)
        if (Component* c = components_[i]; c && c->live_)
            Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationPause(bool paused) {
    MakeCurrent();
    for (std::size_t i = 0, n = components_.size(); i < n; ++i)
        if (Component* c = components_[i]; c && c->live_)
            Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

// Only tells the components; disabling and destroying them is left to the engine's destructor.
void Engine::SendApplicationQuit() {
    MakeCurrent();
    for (std::size_t i = 0, n = components_.size(); i < n; ++i)
        if (Component* c = components_[i]; c && c->live_)
            Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}
