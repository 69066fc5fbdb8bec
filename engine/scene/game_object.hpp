#pragma once
// GameObject: an entity of a scene with a transform, an own active flag, a tag, a layer and
// components. It owns its components; everything else refers to it through Ref<T>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

class Scene;

/// An entity of a scene with a transform, an own active flag, a tag, a layer and components.
class GameObject final : public Object {
  public:
    /// Creates an empty object (with its transform) in the scene being built or played.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// The first active object with that name in the active scene; nullptr when none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    [[nodiscard]] const std::string& Name() const { return name_->text; }
    void SetName(std::string n);

    [[nodiscard]] Transform& GetTransform() const { return *transform_; }
    [[nodiscard]] Scene* GetScene() const { return scene_; }

    /// The object's own flag.
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    /// Itself and all its parents are active.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] const std::string& Tag() const { return tag_->text; }
    void SetTag(std::string tag);
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_->text == tag; }
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// Adds a component. Outside a scene or template build its create and enable hooks run at once;
    /// inside one they run when the build ends, after scene data has set the fields.
    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        c->tickPasses_ = Component::TickPassesOf<T>();
        c->hearsContacts_ = Component::HearsContactsOf<T>();
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// The first component of kind T on this object; nullptr when it has none.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    /// Calls `fn(T&)` for each component of type T, in order, building no list.
    template <typename T, typename Fn>
    void ForEachComponent(Fn&& fn) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) fn(*t);
    }
    /// Depth first, this object first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->Children())
            if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->Parent())
            if (T* c = t->GetGameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    [[nodiscard]] const SlabPool::SmallList<std::unique_ptr<Component>>& Components() const {
        return components_;
    }
    /// Components (enabled or not) whose class overrides a contact or trigger hook.
    [[nodiscard]] int ContactListeners() const { return contactListeners_; }

    /// Keeps this object (with its children and components) when another scene is loaded.
    void MarkDontDestroyOnLoad();
    [[nodiscard]] int RootIndex() const;

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    GameObject() = default;
    [[nodiscard]] bool HierarchyActive() const override { return activeInHierarchy_; }
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshHierarchy();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->Children())
            child->GetGameObject().CollectInChildren<T>(out, includeInactive);
    }

    // The active state and the transform first: passes over many objects read only them.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isRoot_ = true;  // listed among the scene's roots
    int layer_ = 0;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::size_t sceneIndex_ = 0;  // place in the scene's object list, for removal in constant time
    SlabPool::SmallList<std::unique_ptr<Component>> components_;
    int contactListeners_ = 0;
    // A name or tag is shared, and counted, by every object that bears it: a crowd of a million
    // objects bears a handful. The plain ones (no name, "Untagged") are kept apart and counted by
    // no one. Set on the main thread.
    struct SharedName {
        std::string text;
        std::size_t bearers = 0;
    };
    struct NameTable;
    static NameTable& Names();
    static const SharedName& NoName();
    static const SharedName& Untagged();
    /// `text`'s shared spelling, or `plain` itself when `text` is its text.
    static const SharedName* Share(std::string text, const SharedName& plain);
    static void LetGo(const SharedName* name);
    const SharedName* name_ = &NoName();
    const SharedName* tag_ = &Untagged();
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

/// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* obj);
void Destroy(Component* c);
