#include "content/scenes/handwashing_steps.hpp"

#include <cmath>
#include <vector>

#include "content/art_library.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/bind.hpp"
#include "engine/scene/game_object.hpp"
#include "korvelutils/values/integer_value.hpp"

namespace HandWashingSteps {

namespace {

// The pictures sit in the middle of the play area, between the top bar and the step bar.
constexpr Vector3 kCentre{0, 0.35f, 0};
constexpr float kPictureHeight = 6.0f;

constexpr Vector3 At(float x, float y) { return {kCentre.x + x, kCentre.y + y, 0}; }

// Circles are rubbed round and round; the arc on the backs of the hands and the straight strokes are
// rubbed back and forth.
// clang-format off
const std::array<Step, kCount> kSteps = {{
    {"Molhar as mãos",   "handwashing/step_01_wet_hands",        Type::Linear, false, At(0, 1.6f),      {0, -1, 0},   3.2f},
    {"Aplicar sabonete", "handwashing/step_02_soap",             Type::Radial, true,  At(0, 0),         {0, 1.7f, 0}, 360},
    {"Palma com palma",  "handwashing/step_03_palms",            Type::Radial, true,  At(0, 0),         {0, 2.1f, 0}, 360},
    {"Dorso das mãos",   "handwashing/step_04_backs",            Type::Radial, false, At(0, -0.6f),     {2.0f, 0, 0}, 160},
    {"Entre os dedos",   "handwashing/step_05_between_fingers",  Type::Linear, false, At(-2.0f, 0.3f),  {1, 0, 0},    4.0f},
    {"Dorso dos dedos",  "handwashing/step_06_backs_of_fingers", Type::Linear, false, At(-1.8f, -1.3f), {1, 0, 0},    3.6f},
    {"Polegares",        "handwashing/step_07_thumbs",           Type::Radial, true,  At(0.3f, 0.2f),   {0, 1.3f, 0}, 360},
    {"Pontas dos dedos", "handwashing/step_08_fingertips",       Type::Radial, true,  At(-0.3f, -0.5f), {0, 1.0f, 0}, 360},
    {"Enxaguar",         "handwashing/step_09_rinse",            Type::Linear, false, At(0, -1.5f),     {0, 1, 0},    3.0f},
}};
// clang-format on

/// The point at path value `v`, as the marker is placed.
Vector3 PointAt(const Step& s, float v) {
    if (s.type == Type::Linear) return s.origin + s.direction.normalized() * v;
    return s.origin + Quaternion::AngleAxis(v, Vector3{0, 0, 1}) * s.direction;
}

/// A soft line along the path with beads that grow towards the end, so the way to rub shows.
void BuildGuide(Transform& parent, const Step& s) {
    GameObject& guide = GameObject::Create("Guide", &parent);
    auto& line = guide.AddComponent<LineRenderer>();
    const bool closed = s.type == Type::Radial && s.length >= 360;
    const int segments = s.type == Type::Radial ? static_cast<int>(s.length / 6) : 1;
    std::vector<Vector3> points;
    for (int k = 0; k <= segments; ++k)
        points.push_back(PointAt(s, s.length * static_cast<float>(k) / segments));
    if (closed) points.pop_back();
    line.SetPositions(points);
    line.loop = closed;
    line.SetWidth(0.18f);
    line.SetColor(Color{1.0f, 0.54f, 0.24f, 0.45f});
    line.sortingOrder = 1;

    const int beads = s.type == Type::Radial ? static_cast<int>(s.length / 30) : 6;
    auto bead = WorldArt("handwashing/path_guide_dot", 0.32f);
    for (int k = 0; k <= beads; ++k) {
        if (closed && k == beads) break;
        const float f = static_cast<float>(k) / beads;
        GameObject& b = GameObject::Create("Bead", &guide.GetTransform());
        b.GetTransform().SetPosition(PointAt(s, s.length * f));
        const float grow = s.cyclic ? 0.6f + 0.6f * f : 1.0f;  // back-and-forth paths have no way round
        b.GetTransform().SetLocalScale({grow, grow, 1});
        b.AddComponent<SpriteRenderer>(bead).sortingOrder = 2;
    }
}

}  // namespace

const std::array<Step, kCount>& All() { return kSteps; }

std::shared_ptr<Sprite> WorldArt(const std::string& name, float worldHeight) {
    return ArtLibrary::Get(name, static_cast<int>(worldHeight * kPixelsPerUnit), kPixelsPerUnit);
}

Panel BuildPanel(int index) {
    const Step& s = kSteps.at(static_cast<std::size_t>(index));
    Panel p;
    p.root = &GameObject::Create("Step" + std::to_string(index));
    Transform& root = p.root->GetTransform();

    GameObject& picture = GameObject::Create("Picture", &root);
    picture.GetTransform().SetPosition(kCentre);
    picture.AddComponent<SpriteRenderer>(WorldArt(s.art, kPictureHeight));

    BuildGuide(root, s);

    GameObject& marker = GameObject::Create("Marker" + std::to_string(index), &root);
    marker.GetTransform().SetPosition(PointAt(s, 0));
    marker.AddComponent<SpriteRenderer>(WorldArt("handwashing/marker_dot", 1.0f)).sortingOrder = 5;
    auto& path = marker.AddComponent<PathMovement>();
    path.type = s.type;
    path.cyclic = s.cyclic;
    path.origin = s.origin;
    path.direction = s.direction;
    path.length = s.length;
    path.maxStepDist = s.type == Type::Radial ? 30.0f : 0.5f;
    path.startDragThreshold = 0.9f;
    p.marker = &path;

    p.loops = &p.root->AddComponent<KorvelUtils::IntegerValue>();
    path.onFinishedLoop.AddListener(Bind(p.loops, &KorvelUtils::IntegerValue::IncrementValue));
    p.root->SetActive(false);
    return p;
}

}  // namespace HandWashingSteps
