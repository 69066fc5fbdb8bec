// The arrows drawn over each washing step point the way its rubbing counts: the test moves each
// step's own marker a little along every drawn arrow and checks that the marker goes the way its
// loops are counted (forward round a circle; outwards at both ends of a back-and-forth path). The
// step pictures carry no arrows of their own that could say otherwise.
#include "content/scenes/handwashing_steps.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/art_library.hpp"
#include "engine/scene/game_object.hpp"
#include "support/scene_fixture.hpp"

namespace {

using HandWashingSteps::Step;

/// The path value under a world point, as the marker measures it.
float ValueAt(const Step& s, Vector3 p) {
    if (s.type == Type::Linear) return Vector3::Dot(p - s.origin, s.direction.normalized());
    float a = Vector3::SignedAngle(s.direction, p - s.origin, Vector3{0, 0, 1});
    return a < 0 ? a + 360 : a;
}

/// How far the marker's value moves when the finger goes from `from` a little along `way`.
float Moved(PathMovement& marker, const Step& s, Vector3 from, Vector3 way) {
    // The marker under the finger, on the arrow (which sits on the path).
    marker.curDistFromStart = ValueAt(s, from);
    marker.GetTransform().SetPosition(from);
    const float before = marker.curDistFromStart;
    marker.StartAt(from);
    marker.TryMoveTowards(from + way * 0.15f);
    return marker.curDistFromStart - before;
}

class HandWashingStepsTest : public SceneFixture {};

TEST_F(HandWashingStepsTest, EveryDrawnArrowPointsTheWayTheLoopsCount) {
    for (int i = 0; i < HandWashingSteps::kCount; ++i) {
        const HandWashingSteps::Step& s = HandWashingSteps::All()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(s.name);
        HandWashingSteps::Panel panel = HandWashingSteps::BuildPanel(i);
        panel.root->SetActive(true);
        Transform* guide = panel.root->GetTransform().Find("Guide");
        ASSERT_NE(guide, nullptr);
        int forward = 0, back = 0;
        for (int k = 0; k < guide->ChildCount(); ++k) {
            Transform& arrow = guide->GetChild(k);
            if (arrow.GetGameObject().Name() != "Arrow") continue;
            const Vector3 way = arrow.Rotation() * Vector3{1, 0, 0};  // the picture points along +x
            const float moved = Moved(*panel.marker, s, arrow.Position(), way);
            // Against the arrow the marker must not count as going its way.
            const float against = Moved(*panel.marker, s, arrow.Position(), -way);
            if (s.cyclic) {
                EXPECT_GT(moved, 0) << "arrow " << k;
                EXPECT_LE(against, 0) << "arrow " << k;
            } else {
                // Outwards: towards whichever end is nearer.
                const bool nearEnd = ValueAt(s, arrow.Position()) > s.length / 2;
                EXPECT_GT(nearEnd ? moved : -moved, 0) << "arrow " << k;
            }
            (moved > 0 ? forward : back)++;
        }
        EXPECT_GE(forward, 1);
        EXPECT_EQ(back, s.cyclic ? 0 : 1);  // a back-and-forth path shows both ways
    }
}

TEST(HandWashingStepArtTest, StepPicturesDrawNoArrowsOfTheirOwn) {
    for (const Step& s : HandWashingSteps::All()) {
        std::ifstream in(ArtLibrary::ContentDir() + "/art/" + s.art + ".svg");
        ASSERT_TRUE(in) << s.art;
        std::stringstream text;
        text << in.rdbuf();
        // Orange is the arrows' colour in the art.
        EXPECT_EQ(text.str().find("#ff8a3d"), std::string::npos) << s.art;
    }
}

}  // namespace
