// A reference's answer to "is the target's object active in the hierarchy" (TargetActiveInHierarchy)
// agrees with the object in every state a scene can put them in, and a scene's objects are laid out
// one after another from the slab pool.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/slab_pool.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/template.hpp"
#include "support/scene_fixture.hpp"

namespace {

class Plain : public Component {};

class ObjectActiveTest : public SceneFixture {};

TEST_F(ObjectActiveTest, AgreesWithTheObjectThroughEveryChange) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    Plain& onChild = child.AddComponent<Plain>();
    Plain& disabled = child.AddComponent<Plain>();
    disabled.SetEnabled(false);
    GameObject& later = GameObject::Create("Later");
    later.SetActive(false);
    Plain& notCreated = later.AddComponent<Plain>();  // created when its object first goes active

    bool destroyed = false;
    std::vector<Component*> watched{&onChild, &disabled, &child.GetTransform(), &notCreated,
                                    &later.GetTransform()};
    // References held from the start follow every change; a reference made now starts right. The
    // objects' own references too.
    std::vector<Ref<Component>> held(watched.begin(), watched.end());
    std::vector<GameObject*> objects{&parent, &child, &later};
    std::vector<Ref<GameObject>> heldObjects(objects.begin(), objects.end());
    auto agree = [&](const char* when) {
        SCOPED_TRACE(when);
        for (Component* c : watched) {
            const bool active = c->GetGameObject().ActiveInHierarchy();
            EXPECT_EQ(Ref<Component>(c).TargetActiveInHierarchy(), active);
        }
        for (const Ref<Component>& r : held) {
            if (r) {
                EXPECT_EQ(r.TargetActiveInHierarchy(), r->GetGameObject().ActiveInHierarchy());
            }
        }
        for (const Ref<GameObject>& r : heldObjects)
            EXPECT_EQ(r.TargetActiveInHierarchy(), r->ActiveInHierarchy());
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as made", [] {}},
        {"child hidden", [&] { child.SetActive(false); }},
        {"parent hidden too", [&] { parent.SetActive(false); }},
        {"child shown under a hidden parent", [&] { child.SetActive(true); }},
        {"parent shown", [&] { parent.SetActive(true); }},
        {"re-parented under a hidden object", [&] { child.GetTransform().SetParent(&later.GetTransform()); }},
        {"that object shown", [&] { later.SetActive(true); }},
        {"component enabled, then object hidden",
         [&] {
             disabled.SetEnabled(true);
             later.SetActive(false);
         }},
        {"destroy asked for",
         [&] {
             later.SetActive(true);
             Destroy(&onChild);
             destroyed = true;
         }},
    };
    for (const auto& [when, change] : steps) {
        change();
        agree(when);
        Step();
        if (destroyed) std::erase(watched, &onChild);  // gone at the end of that frame
        agree(when);
    }
    EXPECT_FALSE(held[0].TargetActiveInHierarchy());  // a destroyed target is not active anywhere
}

TEST_F(ObjectActiveTest, ObjectsMadeOneAfterAnotherLieOneAfterAnother) {
    if (!SlabPool::Pooled()) GTEST_SKIP() << "every object has its own heap block here";
    std::vector<Plain*> made;
    for (int i = 0; i < 50; ++i) made.push_back(&GameObject::Create("Row").AddComponent<Plain>());
    int next = 0;
    for (std::size_t i = 1; i < made.size(); ++i)
        next += reinterpret_cast<char*>(made[i]) - reinterpret_cast<char*>(made[i - 1]) ==
                static_cast<std::ptrdiff_t>((sizeof(Plain) + 15) / 16 * 16);
    EXPECT_GE(next, 45);  // slots freed by earlier tests are taken first
}

}  // namespace
