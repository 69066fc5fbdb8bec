#pragma once
// Component: a behaviour on a scene object. It overrides the hooks it needs; the engine calls them
// in the order of the frame (see engine.hpp).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/class_wide.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/routine.hpp"

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

/// A behaviour on a scene object.
class Component : public Object {
  public:
    ~Component() override = default;

    // ---- Lifecycle hooks -------------------------------------------------------------------------
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrameTick(float dt) {}
    virtual void OnLateFrameTick(float dt) {}
    virtual void OnPhysicsTick(float step) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // ---- Input hooks (the pointer over this object's collider) ---------------------------------
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    // ---- 2D physics hooks: the other collider; its object is other.GetGameObject() ----------
    virtual void OnContactEnter(Collider2D& other) {}
    virtual void OnContactStay(Collider2D& other) {}
    virtual void OnContactExit(Collider2D& other) {}
    virtual void OnTriggerEnter(Collider2D& other) {}
    virtual void OnTriggerStay(Collider2D& other) {}
    virtual void OnTriggerExit(Collider2D& other) {}

    /// The kind of component, for log lines.
    [[nodiscard]] virtual std::string_view TypeName() const;

    // ---- State ------------------------------------------------------------------------------------
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    /// Enabled, and its object is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    /// Live and past its first-frame hook: the engine runs its frame ticks.
    [[nodiscard]] bool Ticking() const { return live_ && started_; }
    [[nodiscard]] GameObject& GetGameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& GetTransform() const { return *transform_; }
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    // ---- Delayed calls by name --------------------------------------------------------------
    /// Registers one of this component's operations under `name` for Invoke.
    template <typename C>
    void Callable(std::string name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        Callables()[std::move(name)] = [self, method] { (self->*method)(); };
    }
    void Callable(std::string name, std::function<void()> fn) {
        Callables()[std::move(name)] = std::move(fn);
    }
    /// Runs the operation registered as `name` after `delay` seconds. An unknown name is logged.
    void Invoke(std::string_view name, float delay);
    /// Cancels every pending delayed call of this component.
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;
    /// Runs a registered operation now; false when no operation has that name.
    bool CallByName(std::string_view name);

    // ---- Frame routines ----------------------------------------------------------------------------
    /// Starts a routine on this component: it runs at once up to its first wait, then resumes from
    /// the frame loop. It stops when the component is destroyed or its object goes inactive.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // ---- Tick passes ------------------------------------------------------------------------------
    /// The per-frame passes the engine runs over components, one bit each.
    enum TickPass : std::uint8_t { kPhysicsTick = 1, kFrameTick = 2, kLateFrameTick = 4 };
    static constexpr int kTickPassCount = 3;
    /// The passes whose hook T overrides: the engine lists a component only for those, so classes
    /// with many members that never tick cost the frame nothing.
    template <typename T>
    static constexpr std::uint8_t TickPassesOf() {
        std::uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnPhysicsTick), void (Component::*)(float)>)
            m |= kPhysicsTick;
        if constexpr (!std::is_same_v<decltype(&T::OnFrameTick), void (Component::*)(float)>) m |= kFrameTick;
        if constexpr (!std::is_same_v<decltype(&T::OnLateFrameTick), void (Component::*)(float)>)
            m |= kLateFrameTick;
        return m;
    }
    /// T overrides a contact or trigger hook: physics tracks only touching pairs where some
    /// component of either side's objects could hear of it.
    template <typename T>
    static constexpr bool HearsContactsOf() {
        using Hook = void (Component::*)(Collider2D&);
        return !std::is_same_v<decltype(&T::OnContactEnter), Hook> ||
               !std::is_same_v<decltype(&T::OnContactStay), Hook> ||
               !std::is_same_v<decltype(&T::OnContactExit), Hook> ||
               !std::is_same_v<decltype(&T::OnTriggerEnter), Hook> ||
               !std::is_same_v<decltype(&T::OnTriggerStay), Hook> ||
               !std::is_same_v<decltype(&T::OnTriggerExit), Hook>;
    }

  protected:
    Component() = default;
    [[nodiscard]] bool HierarchyActive() const override;

  private:
    friend class GameObject;
    friend class Engine;
    // The flags first, in the room left after Object's own.
    bool enabled_ = true;
    bool created_ = false;  // OnCreate has run
    bool live_ = false;     // OnEnable ran and OnDisable has not since
    bool started_ = false;  // OnFirstFrame has run
    std::uint8_t tickPasses_ = kPhysicsTick | kFrameTick | kLateFrameTick;
    bool hearsContacts_ = true;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here: walkers read others' every frame
    std::uint32_t index_ = 0;         // place in the engine's component list
    std::uint32_t tickSlots_[kTickPassCount] = {};  // places in the engine's tick lists
    // Made on the first Callable: most components never register one, and a scene may hold millions.
    using CallableMap = std::map<std::string, std::function<void()>, std::less<>>;
    std::unique_ptr<CallableMap> callables_;
    CallableMap& Callables() {
        if (!callables_) callables_ = std::make_unique<CallableMap>();
        return *callables_;
    }
};
