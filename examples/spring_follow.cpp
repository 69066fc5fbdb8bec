// A ball on a spring follows the pointer: a KorvelUtils SpringVector2 pulls the ball's position
// towards the pointer each frame, overshoots and settles. The thin line is the stretched spring;
// the trail shows the last second of the ball's way. Move the mouse (or a finger) to pull it.
#include <cmath>
#include <cstdio>
#include <deque>

#include "engine/input/input.hpp"
#include "example_kit.hpp"
#include "example_runner.hpp"
#include "korvelutils/motion/springs.hpp"

namespace {

// ---- State ---------------------------------------------------------------------------------------
KorvelUtils::SpringVector2 spring;
Vector2 pointer{};
std::deque<Vector3> trail;
Ref<SpriteRenderer> ball;
Ref<SpriteRenderer> target;
Ref<LineRenderer> stretch;
Ref<LineRenderer> trailLine;
Ref<Text> readout;
float travelled = 0;

// ---- Steps ---------------------------------------------------------------------------------------
void Init() {
    Example::MainCamera(Color::FromBytes(0x1D, 0x35, 0x57));
    spring.tightness = 60;  // pull per unit of stretch
    spring.damping = 4;     // what keeps it from ringing for ever
    spring.mass = 1;
    target = &Example::SpriteObject("Target", Example::Disc(), Color::FromBytes(0xF4, 0xA2, 0x61), {}, 0.3f);
    ball = &Example::SpriteObject("Ball", Example::Disc(), Color::FromBytes(0xE7, 0x6F, 0x51), {}, 0.9f, 2);
    stretch = &Example::Line("Spring", Color{1, 1, 1, 0.8f}, 0.05f, 1);
    trailLine = &Example::Line("Trail", Color::FromBytes(0x2A, 0x9D, 0x8F), 0.12f);
    Transform& ui = Example::Interface();
    Example::Caption(ui, "Title", "A spring following the pointer", {0.5f, 1}, {0, -30}, {900, 40}, 28,
                     Color::white());
    readout = &Example::Caption(ui, "Readout", "", {0.5f, 0}, {0, 30}, {900, 30}, 20, Color{1, 1, 1, 0.8f});
}

void Update(float dt) {
    pointer = Example::ScreenToWorld(Input::mousePosition());
    spring.targetValue = pointer;
    const Vector2 before = spring.currentValue;
    spring.Update(dt);
    travelled += (spring.currentValue - before).magnitude();
    trail.push_back({spring.currentValue.x, spring.currentValue.y, 0});
    if (trail.size() > 60) trail.pop_front();
}

void Draw() {
    const Vector2 at = spring.currentValue;
    ball->GetGameObject().GetTransform().SetPosition({at.x, at.y, 0});
    target->GetGameObject().GetTransform().SetPosition({pointer.x, pointer.y, 0});
    const Vector3 ends[] = {{at.x, at.y, 0}, {pointer.x, pointer.y, 0}};
    stretch->SetPositions(ends);
    const std::vector<Vector3> points(trail.begin(), trail.end());
    trailLine->SetPositions(points);
    char text[96];
    std::snprintf(text, sizeof text, "stretch %.2f   speed %.2f units/s", (pointer - at).magnitude(),
                  spring.velocity.magnitude());
    readout->SetText(text);
}

void Shutdown() { std::printf("spring_follow: the ball travelled %.1f world units\n", travelled); }

// The pointer jumps between four corners of a square, so the ball swings, overshoots and settles.
void Script(int frame) {
    const Vector2 corners[] = {{-4, 2}, {4, 2}, {4, -2}, {-4, -2}};
    const Vector2 p = corners[(frame / 50) % 4];
    Input::QueueMove(Example::WorldToScreen(p));
}

}  // namespace

int main(int argc, char** argv) {
    return Example::Run({"Spring following the pointer", Init, Update, Draw, Shutdown, Script}, argc, argv);
}
