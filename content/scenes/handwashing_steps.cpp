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

/// The way the marker goes as the path value grows, at value `v` (a unit vector).
Vector3 TangentAt(const Step& s, float v) {
    if (s.type == Type::Linear) return s.direction.normalized();
    return (Quaternion::AngleAxis(v + 90, Vector3{0, 0, 1}) * s.direction).normalized();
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

    auto arrowArt = WorldArt("handwashing/path_arrow", 0.6f);
    for (const Arrow& a : Arrows(s)) {
        GameObject& arrow = GameObject::Create("Arrow", &guide.GetTransform());
        arrow.GetTransform().SetPosition(a.position);
        // The picture points along +x.
        arrow.GetTransform().SetEulerAngles(
            {0, 0, std::atan2(a.direction.y, a.direction.x) * Mathf::Rad2Deg});
        arrow.AddComponent<SpriteRenderer>(arrowArt).sortingOrder = 3;
    }
}

}  // namespace

const std::array<Step, kCount>& All() { return kSteps; }

std::vector<Arrow> Arrows(const Step& s) {
    if (s.cyclic) {
        std::vector<Arrow> out;
        for (float f : {0.375f, 0.875f})
            out.push_back({PointAt(s, s.length * f), TangentAt(s, s.length * f)});
        return out;
    }
    // A little inside each end, so that the arrow does not sit under the marker at rest.
    const float in = s.type == Type::Radial ? 12.0f : 0.3f;
    return {{PointAt(s, in), -TangentAt(s, in)}, {PointAt(s, s.length - in), TangentAt(s, s.length - in)}};
}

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
