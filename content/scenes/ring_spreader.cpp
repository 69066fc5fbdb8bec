#include "content/scenes/ring_spreader.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/distancing/pair.hpp"

namespace {

// Places tried around a ring's own spot, nearest first: rings of six, twelve, ... around it.
constexpr int kLevels = 6;
// Beyond this many shown rings (a crowd of ten) no spreading could make them readable, and the
// search would grow with their square: they stay on their spots.
constexpr std::size_t kMostRings = 45;

bool Free(const std::vector<Vector2>& placed, Vector2 p, float spacing) {
    for (const Vector2& q : placed)
        if (Vector2::Distance(p, q) < spacing) return false;
    return true;
}

}  // namespace

void RingSpreader::Spread(std::vector<Vector2>& points, float spacing) {
    static std::vector<Vector2> placed;  // kept between frames: steady play allocates nothing
    placed.clear();
    for (Vector2& p : points) {
        Vector2 at = p;
        for (int level = 1; level <= kLevels && !Free(placed, at, spacing); ++level) {
            const int around = 6 * level;
            for (int k = 0; k < around; ++k) {
                // From straight above, then alternately to either side, so rings climb first.
                const int side = (k + 1) / 2 * (k % 2 ? 1 : -1);
                const float a =
                    Mathf::PI / 2 + 2 * Mathf::PI * static_cast<float>(side) / static_cast<float>(around);
                const Vector2 c =
                    p + Vector2{std::cos(a), std::sin(a)} * (spacing * static_cast<float>(level));
                if (Free(placed, c, spacing)) {
                    at = c;
                    break;
                }
            }
        }
        placed.push_back(at);
        p = at;
    }
}

void RingSpreader::OnLateFrameTick(float) {
    static std::vector<Transform*> rings;
    static std::vector<Vector2> spots;
    rings.clear();
    spots.clear();
    // Rings placed last frame go back to their own spots first: some may be hidden now.
    for (Ref<Transform>& r : moved_)
        if (r) r->SetLocalPosition(offset);
    moved_.clear();
    for (Pair* p : Pair::instanceList) {
        if (!p->imageRef.TargetActiveInHierarchy()) continue;  // hidden, or no picture at all
        if (rings.size() == kMostRings) return;  // too many to make readable: all on their spots
        rings.push_back(&p->imageRef->GetTransform());
        spots.push_back(Vector2(p->GetTransform().Position() + offset));
    }
    Spread(spots, spacing);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Vector3 middle = rings[i]->Parent() ? rings[i]->Parent()->Position() : Vector3{};
        rings[i]->SetLocalPosition({spots[i].x - middle.x, spots[i].y - middle.y, 0});
        moved_.emplace_back(rings[i]);
    }
}
