#pragma once
// Engine: owns the scenes and runs one frame in this order:
//  1. poll  2. physics steps (physics ticks, then the world step and its contact hooks)
//  3. pointer hooks  4. first-frame hooks  5. frame ticks, then the class-wide frame batches
//  6. due delayed calls, then ready routines  7. late frame ticks  8. animators  9. render
//  10. pending destructions, then a pending scene load.
// In each step the modules run by stage, in this order (the table in engine_module.hpp):
//  1. platform  2. input  3. interface pointer  4. world pointer  5. physics  6. animation
//  7. render  8. end of frame
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/engine_module.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene.hpp"

/// One scene of the build list: its name and the builder that populates it.
struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

/// Owns the scenes and runs the frame loop: poll, physics, pointer, ticks, delayed calls, render,
/// destructions. It also owns its objects' entries in the class-wide lists (renderers, colliders,
/// animators, canvases, the game's instance lists, the clock; see ClassWide): they survive scene
/// loads and are emptied when the engine goes.
class Engine {
  public:
    explicit Engine(std::vector<SceneEntry> buildList = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that scene calls (GameObject::Create, Find, LoadScene...) and the class-wide
    /// lists address now. Engines may live side by side, but one is current at a time: an engine
    /// becomes current when it is made, when it steps or loads, and by MakeCurrent. The class-wide
    /// fields kept with ClassWide hold the current engine's members; the others' are set aside
    /// until their engine is current again, so no engine sees another's objects. When the current
    /// engine goes, the one current before it (if still alive) is current again.
    static Engine& Current();
    static bool HasCurrent();
    /// Makes this engine the current one (nothing to do when it already is).
    void MakeCurrent();

    // ---- Scenes -------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<SceneEntry>& BuildList() const { return buildList_; }
    /// Builds a scene now (start-up and tests). False, with a log line, when it is not in the list.
    bool LoadNow(int buildIndex);
    /// Asks for a load at the end of the frame. An index or name not in the build list is logged
    /// and the current scene stays.
    void RequestLoad(int buildIndex);
    void RequestLoad(std::string_view name);
    [[nodiscard]] int FindScene(std::string_view name) const;
    [[nodiscard]] Scene& ActiveScene() { return *active_; }
    [[nodiscard]] Scene& PersistentScene() { return *persistent_; }
    /// Names of the scenes built so far, in order (past kMaxVisited the oldest tenth is dropped).
    [[nodiscard]] const std::vector<std::string>& ScenesVisited() const { return visited_; }
    static constexpr std::size_t kMaxVisited = 1000;

    // ---- Frame --------------------------------------------------------------------------------
    /// Runs one frame of `dt` real seconds (game time advances by dt times Time::timeScale()).
    void Step(float dt);
    void SetRendering(bool on) { rendering_ = on; }
    [[nodiscard]] bool Rendering() const { return rendering_; }
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    /// Withdraws a quit request (a harness that plays on after the game asked to stop).
    void CancelQuit() { quitRequested_ = false; }
    /// The most physics steps one frame may run, so a long frame does not spiral.
    static constexpr int kMaxPhysicsSteps = 8;

    /// Adds a module among the others by its stage; modules of one stage keep the order they were
    /// added in.
    void AddModule(std::unique_ptr<EngineModule> m);
    /// Adds a pass that steps every member of a component class at once; it runs with the frame
    /// ticks, after the per-component ones, in the order the passes were first added. Asking again
    /// for the same pass does nothing. A class with a great many small members (the distancing
    /// game's pairs) steps them over packed data instead of paying a hook call for each.
    void AddFrameBatch(void (*pass)(float dt));
    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // ---- Objects ------------------------------------------------------------------------------
    /// Every live component of kind T in creation order (active or not).
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (Component* c : std::is_same_v<T, Transform> ? transforms_ : components_)
            if (c && !c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    [[nodiscard]] std::size_t ComponentCount() const;

    /// Runs `fn` as hook `hook` of `c`: an exception is logged with the component and hook, and the
    /// game goes on.
    template <typename Fn>
    void Guard(Component* c, const char* hook, Fn&& fn) {
        const RunningHook outer = running_;
        running_ = {c, hook};
        try {
            fn();
        } catch (const std::exception& e) {
            ReportHookError(c, hook, e.what());
        } catch (...) {
            ReportHookError(c, hook, "unknown error");
        }
        running_ = outer;
    }
    /// Logs a failed hook. The same failure of the same hook of one component, frame after frame, is
    /// logged once, then with its count at 10, 100, 1000... times and when the component goes.
    void ReportHookError(const Component* c, std::string_view hook, std::string_view what);
    /// " (called from <component> on '<object>' in <hook>)" while a hook runs, else empty: errors
    /// that are logged rather than thrown still name where they came from.
    [[nodiscard]] std::string RunningHookSuffix() const;
    /// Broadcasts the application hooks.
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Used by GameObject, Component and Instantiate.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    void Register(Component& c);
    void Refresh(Component& c);
    void MarkDestroy(GameObject& obj);
    void MarkDestroy(Component& c);
    /// A new root object of the active scene; `forChild`: it is about to be given a parent.
    GameObject& NewObject(std::string name, bool forChild = false);
    void MoveToPersistent(GameObject& root);
    void ScheduleInvoke(Component& c, std::string name, float delay);
    void CancelInvokes(const Component& c);
    [[nodiscard]] bool HasInvoke(const Component& c, std::string_view name) const;
    void StartRoutine(Component* owner, Routine r);
    void StopRoutines(const Component& c);

  private:
    struct PendingInvoke {
        Ref<Component> target;
        std::string name;
        double due;
        unsigned long long seq;
    };
    struct RunningHook {
        const Component* component = nullptr;
        const char* hook = nullptr;
    };
    struct HookFailure {
        std::string hook;
        std::string what;
        long long count = 0;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        bool hasOwner;
        Routine routine;
        bool stopped = false;
    };

    void RunFixedSteps(float dt);
    void RunDueInvokes();
    void RunRoutines();
    void FlushDestroys();
    void DestroyNow(GameObject& obj);
    /// Removes `g` from `scene`'s object list in constant time and hands it over.
    static std::unique_ptr<GameObject> TakeObject(Scene& scene, GameObject& g);
    /// Takes a component out of the engine's lists (the lists are compacted at the end of the frame).
    void Unlist(Component& c);
    /// Logs the final count of `c`'s repeated hook failures and forgets them.
    void ForgetHookFailures(const Component& c);
    static std::string HookErrorLine(const Component* c, std::string_view hook, std::string_view what);
    void ApplyLoad(int index);
    void BuildScene(int index);
    template <typename Fn>
    void ForEachLive(Component::TickPass pass, const char* hook, Fn&& fn);
    static int PassIndex(Component::TickPass pass);

    /// Sets this engine's class-wide contents aside, leaving the fields at their first values.
    void Stow();
    /// Puts back the class-wide contents set aside by Stow.
    void Unstow();

    static inline Engine* current_ = nullptr;
    std::vector<std::shared_ptr<void>> stowed_;  // per ClassWide field, while another engine is current
    std::vector<SceneEntry> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::string> visited_;
    std::vector<Component*> components_;  // every component but transforms, in creation order
    std::vector<Component*> transforms_;
    // Per tick pass, the components whose class overrides its hook, in creation order.
    std::vector<Component*> tickLists_[Component::kTickPassCount];
    std::vector<void (*)(float)> frameBatches_;
    std::vector<Component*> unstarted_;  // went live and still wait for their first-frame hook
    std::vector<Component*> pendingCreate_;
    std::vector<GameObject*> pendingDestroyObjects_;
    std::vector<Component*> pendingDestroyComponents_;
    std::vector<PendingInvoke> invokes_;
    std::vector<const Component*> cancelledThisPass_;  // cancels made while due calls run
    bool inInvokePass_ = false;
    std::vector<RunningRoutine> routines_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::optional<int> pendingLoad_;
    RunningHook running_;
    // Failures that repeat, per component; entries leave with their component.
    std::unordered_map<const Component*, std::vector<HookFailure>> hookFailures_;
    unsigned long long invokeSeq_ = 0;
    double fixedAccumulator_ = 0;
    int buildDepth_ = 0;
    bool rendering_ = false;
    bool quitRequested_ = false;
    bool componentsDirty_ = false;
};
