// Toggle groups, the children multiplexer and the transform list demultiplexer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvelutils/values/toggle_group_event.hpp"
#include "korvelutils/values/toggle_group_set_active.hpp"
#include "korvelutils/values/transform_children_mux.hpp"
#include "korvelutils/values/transform_list_demux.hpp"
#include "support/scene_fixture.hpp"

namespace KorvelUtils {
namespace {

// googletest builds a new fixture object for each test, so every test here starts with its own
// engine and a freshly loaded scene.
class ToggleGroupTest : public SceneFixture {};

TEST_F(ToggleGroupTest, SetActiveGroupKeepsOnlyTheSelectedObjectActive) {
    // AddComponent does not run the first-frame pass, so the list can still be filled here. It
    // must be complete before Step, which switches the entries it finds.
    auto& group = GameObject::Create("Tabs").AddComponent<ToggleGroupSetActive>();
    std::vector<GameObject*> tabs;
    for (int i = 0; i < 3; ++i) {
        tabs.push_back(&GameObject::Create("Tab" + std::to_string(i)));
        group.targetList.emplace_back(tabs.back());
    }
    // Reads the flags again on each call, so the same lambda serves before and after every switch.
    auto active = [&] {
        std::vector<bool> out;
        for (GameObject* t : tabs) out.push_back(t->ActiveSelf());
        return out;
    };
    Step();
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false})) << "the first frame switches every entry";

    group.SetActive(2);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group.selectedIndex, 2);

    tabs[0]->SetActive(true);  // changed behind the group's back
    group.SetActive(2);        // the current index: nothing
    EXPECT_EQ(active(), (std::vector<bool>{true, false, true}));
    // UpdateAll applies the stored index to every entry again. It is the way to repair a state
    // that SetActive with an unchanged index leaves alone.
    group.UpdateAll();
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));

    group.SetActive(7);  // switches the old one off and still stores the invalid index
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group.selectedIndex, 7);
    group.SetActive(1);  // the old index is not valid: only the new one changes
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleGroupTest, EventGroupRaisesTheSameSwitches) {
    auto& group = GameObject::Create("Group").AddComponent<ToggleGroupEvent>();
    group.selectedIndex = 1;
    // The list gets its size first, because the loop below attaches listeners to entries that must
    // already exist.
    group.updateActiveList.resize(3);
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i)
        group.updateActiveList[static_cast<std::size_t>(i)].AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+", "2-"}));
    log.clear();
    // Starting from index 1, the first call switches 1 off and then 0 on, the repeated call raises
    // nothing, and -1 only switches 0 off.
    group.SetActive(0);
    group.SetActive(0);
    group.SetActive(-1);
    EXPECT_EQ(log, (std::vector<std::string>{"1-", "0+", "0-"}));
    log.clear();
    // Start is called by hand to repeat the first-frame pass. The stored index is -1 by now, which
    // matches no entry.
    group.Start();  // nothing selected: every entry off
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1-", "2-"}));
}

TEST_F(ToggleGroupTest, ChildrenMuxReportsOnlyItsOwnDirectChildren) {
    auto& parent = GameObject::Create("Parent");
    auto& mux = parent.AddComponent<TransformChildrenMux>();
    auto& c0 = GameObject::Create("C0", &parent.GetTransform());
    auto& c1 = GameObject::Create("C1", &parent.GetTransform());
    auto& grandchild = GameObject::Create("G", &c1.GetTransform());
    auto& stranger = GameObject::Create("S");
    std::vector<int> got;
    mux.onInvoked.AddListener([&](int i) { got.push_back(i); });
    // The reported number is the position under the parent, not the order of the calls: C1 gives 1
    // although it is sent first.
    mux.Invoke(&c1.GetTransform());
    mux.Invoke(&c0.GetTransform());
    // From here on nothing is reported: a grandchild, an unrelated object, the parent itself and
    // null are not direct children.
    mux.Invoke(&grandchild.GetTransform());
    mux.Invoke(&stranger.GetTransform());
    mux.Invoke(&parent.GetTransform());
    mux.Invoke(nullptr);
    EXPECT_EQ(got, (std::vector<int>{1, 0}));
}

TEST_F(ToggleGroupTest, ListDemuxPublishesTheTransformAtAValidIndex) {
    auto& demux = GameObject::Create("Demux").AddComponent<TransformListDemux>();
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    demux.transformList = {&a.GetTransform(), &b.GetTransform()};
    // Writing the field publishes nothing by itself; the first frame then publishes entry 1, which
    // is B.
    demux.index = 1;
    std::vector<Transform*> got;
    demux.setTransform.AddListener([&](Transform* t) { got.push_back(t); });
    Step();
    demux.SetIndex(0);
    // With two entries, 2 and -1 are both outside the list. They publish nothing, yet the index is
    // stored, as the last check shows.
    demux.SetIndex(2);
    demux.SetIndex(-1);
    EXPECT_EQ(got, (std::vector<Transform*>{&b.GetTransform(), &a.GetTransform()}));
    EXPECT_EQ(demux.index, -1);
}

}  // namespace
}  // namespace KorvelUtils
