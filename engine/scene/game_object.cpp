/*
 * Creates and finds scene objects, shares the text of their names and tags, and carries active
 * state down the transform tree. Equal names and tags point at one counted record in a table
 * common to all objects, which is dropped with its last bearer. Changes of switch or parent both
 * end in RefreshHierarchy, which updates the object before its children. Registration, hooks and
 * destruction go through whichever engine is current.
 */
#include "engine/scene/game_object.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/engine.hpp"

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& go = Engine::Current().NewObject(std::move(name), parent != nullptr);
    if (parent) go.GetTransform().SetParent(parent, false);
    return go;
}

// Walks the transforms in creation order, so the oldest active match wins among duplicates. The
// cost grows with the number of objects.
GameObject* GameObject::Find(std::string_view name) {
    for (auto* t : Engine::Current().FindAll<Transform>()) {
        GameObject& go = t->GetGameObject();
        if (go.Name() == name && go.ActiveInHierarchy() && !go.IsDestroyPending()) return &go;
    }
    return nullptr;
}

// Every name and tag borne now, by its text.
struct GameObject::NameTable {
    // Each key views the text inside its own record, so that text must stay unchanged while the
    // entry exists.
    std::unordered_map<std::string_view, SharedName*> byText;
};

GameObject::NameTable& GameObject::Names() {
    static auto* table = new NameTable;  // never freed: objects held in statics may go during exit
    return *table;
}

const GameObject::SharedName& GameObject::NoName() {
    static const SharedName none;
    return none;
}

const GameObject::SharedName& GameObject::Untagged() {
    static const SharedName untagged{"Untagged"};
    return untagged;
}

// The first "Coin" makes a record with count 1 and a second bearer raises it to 2. Text equal to
// `plain` skips the table and leaves the count at 0, which LetGo relies on.
const GameObject::SharedName* GameObject::Share(std::string text, const SharedName& plain) {
    if (text == plain.text) return &plain;
    auto& byText = Names().byText;
    auto at = byText.find(text);
    if (at == byText.end()) {
        auto* made = new SharedName{std::move(text)};
        at = byText.emplace(made->text, made).first;
    }
    ++at->second->bearers;
    return at->second;
}

void GameObject::LetGo(const SharedName* name) {
    if (name->bearers == 0) return;  // a plain one
    auto* shared = const_cast<SharedName*>(name);
    if (--shared->bearers > 0) return;
    // Erase comes first because the key points into the record about to be deleted.
    Names().byText.erase(shared->text);
    delete shared;
}

void GameObject::SetName(std::string n) {
    const SharedName* old = name_;
    // Sharing the new text before releasing the old keeps a sole bearer's record alive when the
    // same name is set again: 1, 2, then 1.
    name_ = Share(std::move(n), NoName());
    LetGo(old);
}

void GameObject::SetTag(std::string tag) {
    const SharedName* old = tag_;
    tag_ = Share(std::move(tag), Untagged());
    LetGo(old);
}

GameObject::~GameObject() {
    LetGo(name_);
    LetGo(tag_);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->transform_ = transform_;
    if (c->cell_) c->cell_->objectActive = activeInHierarchy_;
    if (c->hearsContacts_) ++contactListeners_;
    // Taken before the move, which leaves `c` empty.
    Component& ref = *c;
    components_.push_back(std::move(c));
    Engine::Current().Register(ref);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchy();
}

// Keeps the scene's root list in step with the parent. A move from one parent to another leaves
// the list alone.
void GameObject::OnParentChanged() {
    Transform* p = transform_->Parent();
    GameObject* parentObj = p ? &p->GetGameObject() : nullptr;
    if (scene_) {
        auto& roots = scene_->roots_;
        if (parentObj && isRoot_) {
            // Objects are usually parented right after they are made: look from the end.
            auto it = std::find(roots.rbegin(), roots.rend(), this);
            // A reverse iterator's base lies one past its element, hence the extra step: a match
            // at index 2 of 3 has base 3, and the next one's base is 2.
            if (it != roots.rend()) roots.erase(std::next(it).base());
            isRoot_ = false;
        } else if (!parentObj && !isRoot_) {
            roots.push_back(this);
            isRoot_ = true;
        }
    }
    RefreshHierarchy();
}

void GameObject::RefreshHierarchy() {
    Transform* p = transform_->Parent();
    bool now = activeSelf_ && (!p || p->GetGameObject().activeInHierarchy_);
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // Children depend on this result, so an unchanged one ends the walk here.
    if (!changed) return;
    // The one place an object's state in the hierarchy changes: its references' cells follow here.
    if (cell_) cell_->objectActive = now;
    for (auto& c : components_)
        if (c->cell_) c->cell_->objectActive = now;
    Engine& e = Engine::Current();
    for (auto& c : components_) e.Refresh(*c);
    // Children copied: a hook may re-parent while we walk.
    auto children = transform_->Children();
    for (Transform* child : children) child->GetGameObject().RefreshHierarchy();
}

void GameObject::MarkDontDestroyOnLoad() {
    Engine& e = Engine::Current();
    GameObject* root = &transform_->Root().GetGameObject();
    e.MoveToPersistent(*root);
}

// Returns 0 for the first root, but also for a child or an object without a scene.
int GameObject::RootIndex() const {
    if (!scene_) return 0;
    auto& roots = scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Destroy(GameObject* obj) {
    if (obj) Engine::Current().MarkDestroy(*obj);
}
void Destroy(Component* c) {
    if (c) Engine::Current().MarkDestroy(*c);
}
