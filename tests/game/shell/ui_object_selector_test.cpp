// The sneeze game's end-of-game command and the selector's page advance.
#include "game/shell/ui_object_selector.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "game/sneeze/sneezer_action.hpp"
#include "support/scene_fixture.hpp"

namespace {

// Checks the selector through direct calls, with no frames run in between. The constructor puts a
// spawner, a hidden end panel and a selector wired to that panel into the scene, so the
// end-of-game tests only add a person or take the panel away, while the paging test fills goList
// itself.
class UIObjectSelectorTest : public SceneFixture {
  protected:
    UIObjectSelectorTest() {
        GameObject::Create("Spawner").AddComponent<SneezeSpawner>();
        panel = &GameObject::Create("EndPanel");
        panel->SetActive(false);
        selector = &GameObject::Create("Selector").AddComponent<UIObjectSelector>();
        selector->endGameCanvas = panel;
    }
    GameObject* panel = nullptr;
    UIObjectSelector* selector = nullptr;
};

TEST_F(UIObjectSelectorTest, EndOfGameStopsThePeopleAndOpensThePanel) {
    GameObject& person = GameObject::Create("Person");
    auto& body = person.AddComponent<Rigidbody2D>();
    person.AddComponent<SneezerAction>().rigidbodyRef = &body;
    body.SetVelocity({1, 2});
    selector->SetEndOfGame(nullptr);
    EXPECT_TRUE(SneezeSpawner::gameEnded);
    EXPECT_EQ(body.Velocity(), Vector2::zero());
    EXPECT_TRUE(panel->ActiveSelf());
    selector->SetEndOfGame(&person);  // again (the controller raises it every frame): no harm
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(UIObjectSelectorTest, EndOfGameWithoutAPanelIsAnErrorAfterTheGameIsStopped) {
    selector->endGameCanvas = nullptr;
    // The exception here and the flag below together fix the order inside SetEndOfGame: the game
    // is ended first, so a missing panel cannot leave it running.
    EXPECT_THROW(selector->SetEndOfGame(nullptr), MissingReferenceError);
    EXPECT_TRUE(SneezeSpawner::gameEnded);
}

TEST_F(UIObjectSelectorTest, PagesAdvanceAndTheLastRaisesTheEndEvent) {
    int ends = 0;
    selector->endOfUIList.AddListener([&] { ++ends; });
    for (int i = 0; i < 2; ++i) {
        GameObject& p = GameObject::Create("Page" + std::to_string(i));
        p.SetActive(i == 0);
        selector->goList.push_back(&p);
    }
    // Two pages take two calls: the first swaps page 0 for page 1, the second hides page 1, finds
    // no successor and raises the event.
    selector->GotoNextUI();
    EXPECT_FALSE(selector->goList[0]->ActiveSelf());
    EXPECT_TRUE(selector->goList[1]->ActiveSelf());
    selector->GotoNextUI();
    EXPECT_FALSE(selector->goList[1]->ActiveSelf());
    EXPECT_EQ(ends, 1);
}

}  // namespace
