// The class-wide registry of tagged instances and the count conditions that read it.
#include <gtest/gtest.h>

#include <vector>

#include "korvelutils/values/global_instance.hpp"
#include "korvelutils/values/global_instance_condition_events.hpp"
#include "support/scene_fixture.hpp"

namespace KorvelUtils {
namespace {

// Follows instances in and out of the class-wide registry and checks the conditions that count
// them. Enabling a GlobalInstance adds it to the list of its tag; disabling or destroying it takes
// it out. The lists can be read by tag, through an instance or through a getter component, and
// GlobalInstanceConditionEvents compares their sizes with its goals. The registry belongs to the
// class and not to one scene, so entries left behind would show up in the next test.
class GlobalInstanceTest : public SceneFixture {
  protected:
    GlobalInstance& Make(const char* name, const char* type) {
        // As scene data does: the tag is set before the component comes alive.
        engine().BeginBuild();
        auto& g = GameObject::Create(name).AddComponent<GlobalInstance>();
        g.type = type;
        engine().EndBuild();
        return g;
    }
};

TEST_F(GlobalInstanceTest, InstancesJoinOnEnableAndLeaveOnDisable) {
    auto& a = Make("A", "Enemy");
    auto& b = Make("B", "Enemy");
    auto& c = Make("C", "Coin");
    // The list keeps the order in which the instances joined.
    EXPECT_EQ(GlobalInstance::GetInstanceListOfType("Enemy"), (std::vector<GlobalInstance*>{&a, &b}));
    EXPECT_EQ(c.GetGameObjectListOfType(), (std::vector<GameObject*>{&c.GetGameObject()}));
    // For an unknown tag the instance list is an empty optional, while the object list is a plain
    // empty vector.
    EXPECT_FALSE(GlobalInstance::GetInstanceListOfType("Nothing").has_value());
    EXPECT_TRUE(GlobalInstance::GetGameObjectListOfType("Nothing").empty());

    a.GetGameObject().SetActive(false);
    EXPECT_EQ(b.GetInstanceListOfType(), (std::vector<GlobalInstance*>{&b}));
    a.GetGameObject().SetActive(true);  // joins again, at the end
    EXPECT_EQ(GlobalInstance::GetGameObjectListOfType("Enemy"),
              (std::vector<GameObject*>{&b.GetGameObject(), &a.GetGameObject()}));

    Destroy(&c.GetGameObject());
    Step();
    EXPECT_FALSE(GlobalInstance::GetInstanceListOfType("Coin").has_value()) << "an emptied tag is dropped";
    EXPECT_EQ(GlobalInstance::Dictionary().count("Coin"), 0u);

    auto& getter = GameObject::Create("Getter").AddComponent<GlobalInstanceListGetter>();
    getter.instanceType = "Enemy";
    // The getter reads the registry without joining it, so the count stays at 2.
    EXPECT_EQ(getter.GetInstanceListOfType()->size(), 2u);
    EXPECT_EQ(getter.GetGameObjectListOfType().size(), 2u);
}

TEST_F(GlobalInstanceTest, ATagEditedWhileEnabledStillLeavesItsOwnList) {
    auto& a = Make("A", "Old");
    a.type = "New";
    // The instance must leave the list it joined, Old, and not the one its tag names now. Looking
    // under New would leave its pointer in the Old list even after the object is destroyed.
    a.SetEnabled(false);
    EXPECT_FALSE(GlobalInstance::GetInstanceListOfType("Old").has_value());
    a.SetEnabled(true);
    EXPECT_EQ(GlobalInstance::GetInstanceListOfType("New"), (std::vector<GlobalInstance*>{&a}));
    Destroy(&a.GetGameObject());
    Step();
    EXPECT_TRUE(GlobalInstance::Dictionary().empty());
}

TEST_F(GlobalInstanceTest, ConditionsFireOnEveryCheckWhileTheyHold) {
    using C = ComparationType;
    auto& events = GameObject::Create("Conditions").AddComponent<GlobalInstanceConditionEvents>();
    struct Goal {
        const char* type;
        int goal;
        C comparation;
    };
    // The count stands on the left of the comparison. With two enemies, the rows that hold are 0
    // (0 = 0), 1 (2 = 2), 2 (2 < 3), 4 (2 > 1), 6 (2 <= 2) and 8 (2 >= 2).
    const Goal goals[] = {
        {"Ghost", 0, C::Equals},  // a tag nobody registered counts 0
        {"Enemy", 2, C::Equals},
        {"Enemy", 3, C::LesserThan},
        {"Enemy", 2, C::LesserThan},
        {"Enemy", 1, C::GreaterThan},
        {"Enemy", 2, C::GreaterThan},
        {"Enemy", 2, C::LesserThanOrEquals},
        {"Enemy", 1, C::LesserThanOrEquals},
        {"Enemy", 2, C::GreaterThanOrEquals},
        {"Enemy", 3, C::GreaterThanOrEquals},
    };
    std::vector<int> fired;
    for (const Goal& g : goals) {
        GlobalInstanceConditionEvents::GoalCondition condition;
        condition.instanceType = g.type;
        condition.goalCount = g.goal;
        condition.comparationType = g.comparation;
        // The size before push_back is the index this condition will get. It is captured by value,
        // as it changes with each round.
        const int i = static_cast<int>(events.goalConditions.size());
        condition.onReachedGoal.AddListener([&fired, i] { fired.push_back(i); });
        events.goalConditions.push_back(std::move(condition));
    }
    // The enemies arrive after the conditions are set up, so the counts have to be taken at the
    // time of the check.
    Make("A", "Enemy");
    Make("B", "Enemy");

    events.InvokeConditionCheck();
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 4, 6, 8}));

    fired.clear();
    Step(2);
    EXPECT_TRUE(fired.empty()) << "without invokeOnUpdate frames check nothing";
    events.invokeOnUpdate = true;
    Step(2);
    // Two frames give two full rounds: a condition that still holds fires again and is not used up
    // by its first success.
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 4, 6, 8, 0, 1, 2, 4, 6, 8}));
}

}  // namespace
}  // namespace KorvelUtils
