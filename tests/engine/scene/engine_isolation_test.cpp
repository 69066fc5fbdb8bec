// Engines own what their objects put in class-wide lists: one engine never sees another's members,
// whether it was made after the other went or while the other lives, and an engine's members are
// gone from every list when it goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas.hpp"

namespace {

/// A class-wide list and handle its members join and never leave: only the engine empties them.
struct Kept : Component {
    static inline std::vector<Kept*> instanceList;
    static inline Ref<Kept> instance;
    void OnCreate() override {
        ClassWide::Keep<&instanceList>();
        ClassWide::Keep<&instance>();
        instanceList.push_back(this);
        instance = this;
    }
};

/// What the class-wide lists hold now, per kind.
struct Seen {
    std::size_t renderers, colliders, bodies, animators, canvases, sources, kept;
    const Camera* camera;
    const Kept* instance;
    bool operator==(const Seen&) const = default;
};

Seen Now() {
    return {Renderer::All().size(),    Collider2D::All().size(), Rigidbody2D::All().size(),
            Animator::All().size(),    Canvas::All().size(),     AudioSource::Live().size(),
            Kept::instanceList.size(), Camera::main(),           Kept::instance.Get()};
}

/// An engine whose one scene holds `n` objects, each with one member of every kind.
std::unique_ptr<Engine> EngineWith(int n) {
    auto engine = std::make_unique<Engine>(std::vector<SceneEntry>{{"Crowd", [n] {
                                                                        for (int i = 0; i < n; ++i) {
                                                                            GameObject& go =
                                                                                GameObject::Create("Member");
                                                                            go.AddComponent<SpriteRenderer>();
                                                                            go.AddComponent<BoxCollider2D>();
                                                                            go.AddComponent<Rigidbody2D>();
                                                                            go.AddComponent<Animator>();
                                                                            go.AddComponent<Canvas>();
                                                                            go.AddComponent<AudioSource>();
                                                                            go.AddComponent<Camera>();
                                                                            go.AddComponent<Kept>();
                                                                        }
                                                                    }}});
    engine->LoadNow(0);
    return engine;
}

Seen Members(std::size_t n, const Camera* camera, const Kept* instance) {
    return {n, n, n, n, n, n, n, camera, instance};
}

const Seen kNothing{0, 0, 0, 0, 0, 0, 0, nullptr, nullptr};

TEST(EngineIsolation, AnEngineMadeAfterAnotherWentStartsEmpty) {
    {
        auto first = EngineWith(2);
        ASSERT_EQ(Now().kept, 2u);
    }
    EXPECT_EQ(Now(), kNothing);
    EXPECT_FALSE(Engine::HasCurrent());
    auto second = std::make_unique<Engine>(std::vector<SceneEntry>{{"Empty", nullptr}});
    second->LoadNow(0);
    EXPECT_EQ(Now(), kNothing);
}

TEST(EngineIsolation, EnginesAliveTogetherEachSeeOnlyTheirOwn) {
    auto a = EngineWith(2);
    const Seen ofA = Now();
    ASSERT_EQ(ofA, Members(2, ofA.camera, ofA.instance));
    ASSERT_NE(ofA.instance, nullptr);

    auto b = EngineWith(3);  // made current by its making
    const Seen ofB = Now();
    EXPECT_EQ(ofB, Members(3, ofB.camera, ofB.instance));
    EXPECT_NE(ofB.instance, ofA.instance);
    EXPECT_NE(ofB.camera, ofA.camera);

    // Each engine's clock is its own: stepping one does not move the other's.
    for (int i = 0; i < 5; ++i) a->Step(1 / 60.0f);
    EXPECT_EQ(&Engine::Current(), a.get());
    EXPECT_EQ(Now(), ofA);
    EXPECT_EQ(Time::frameCount(), 5);
    b->Step(1 / 60.0f);
    EXPECT_EQ(Now(), ofB);
    EXPECT_EQ(Time::frameCount(), 1);

    // Objects made while an engine is current are that engine's.
    a->MakeCurrent();
    GameObject::Create("Late").AddComponent<Kept>();
    EXPECT_EQ(Now().kept, 3u);
    b->MakeCurrent();
    EXPECT_EQ(Now().kept, 3u);
    EXPECT_EQ(Kept::instance.Get(), ofB.instance);

    // The engine current before the one that goes is current again, with its lists.
    a->Step(1 / 60.0f);
    b->Step(1 / 60.0f);
    b.reset();
    EXPECT_EQ(&Engine::Current(), a.get());
    EXPECT_EQ(Now().kept, 3u);
    EXPECT_EQ(Now().renderers, 2u);
    EXPECT_EQ(Time::frameCount(), 6);
    a.reset();
    EXPECT_EQ(Now(), kNothing);
}

TEST(EngineIsolation, AnEngineThatGoesWhileAnotherIsCurrentTakesOnlyItsOwn) {
    auto a = EngineWith(2);
    auto b = EngineWith(3);
    const Seen ofB = Now();
    a.reset();  // not current: it is made current to go, then b is current again
    EXPECT_EQ(&Engine::Current(), b.get());
    EXPECT_EQ(Now(), ofB);
    b->MakeCurrent();
    b->Step(1 / 60.0f);
    EXPECT_EQ(Now(), ofB);
}

}  // namespace
