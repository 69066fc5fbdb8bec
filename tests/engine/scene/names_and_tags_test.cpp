// Objects share the spelling of their names and tags: each still reads its own, renaming one
// leaves the others as they were, and a name outlives none of its bearers' changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

class NamesAndTagsTest : public SceneFixture {};

TEST_F(NamesAndTagsTest, SharedSpellingsStayEachObjectsOwn) {
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 3; ++i) crowd.push_back(&GameObject::Create("Walker"));
    GameObject& other = GameObject::Create("Walker");
    other.SetName("Runner");
    crowd[1]->SetTag("People");
    for (GameObject* go : crowd) EXPECT_EQ(go->Name(), "Walker");
    EXPECT_EQ(other.Name(), "Runner");
    EXPECT_TRUE(crowd[1]->CompareTag("People"));
    EXPECT_EQ(crowd[0]->Tag(), "Untagged");
    crowd[1]->SetTag("Untagged");
    EXPECT_TRUE(crowd[1]->CompareTag("Untagged"));

    // The last bearer of a name or tag gives it up, and it can be borne again; a name and a tag of
    // the same spelling share it.
    other.SetTag("Walker");
    other.SetTag("Untagged");
    other.SetTag("Walker");
    EXPECT_TRUE(other.CompareTag("Walker"));
    other.SetName("");
    EXPECT_EQ(other.Name(), "");
    other.SetName("Runner");
    EXPECT_EQ(GameObject::Find("Runner"), &other);
    for (GameObject* go : crowd) Destroy(go);
    Step();
    GameObject& again = GameObject::Create("Walker");
    EXPECT_EQ(again.Name(), "Walker");
    EXPECT_EQ(GameObject::Find("Walker"), &again);
    EXPECT_EQ(other.Tag(), "Walker");
    std::string longName(300, 'x');  // past any short-string room
    again.SetName(longName);
    EXPECT_EQ(again.Name(), longName);
}

}  // namespace
