// Uses the installed package the way a small game would: a scene with a formula-driven timer run
// by the engine, an A* path on a grid, and one frame drawn offscreen through SDL. Prints what it
// saw and exits non-zero when anything differs from what the library promises.
#include <cstdio>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/engine.hpp"
#include "korvelutils/graphs/graph_search.hpp"
#include "korvelutils/values/timer.hpp"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

float lastProgress = -1;
bool ended = false;

void BuildScene() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().backgroundColor = Color{0, 0, 1, 1};
    auto& timer = GameObject::Create("Timer").AddComponent<KorvelUtils::Timer>();
    timer.SetDuration(1.0f);
    KorvelUtils::FloatModifier squared;
    squared.type = KorvelUtils::FloatModifier::Type::Calculator;
    squared.formula = "x*x";
    timer.modifiers.push_back(squared);
    timer.events.updateProgress.AddListener([](float p) { lastProgress = p; });
    timer.events.onTimerEnded.AddListener([] { ended = true; });
    timer.Play();
}

}  // namespace

int main() {
    std::printf("KorvelUtils %s\n", KORVELUTILS_VERSION);

    Engine engine({{"Demo", BuildScene}});
    auto offscreen = RenderModule::CreateOffscreen(64, 48);
    RenderModule& render = *offscreen;
    engine.AddModule(std::move(offscreen));
    engine.SetRendering(true);
    Check(engine.LoadNow(0), "the scene loads");
    for (int frame = 0; frame < 30; ++frame) engine.Step(1.0f / 60.0f);
    Check(lastProgress > 0.2f && lastProgress < 0.3f,
          "half a second in, x*x of the progress is 0.25: " + std::to_string(lastProgress));
    for (int frame = 0; frame < 40; ++frame) engine.Step(1.0f / 60.0f);
    Check(ended, "the timer ends after its second");
    Check(render.ReadPixel(5, 5) == (Color{0, 0, 1, 1}), "the frame is cleared with the camera's colour");

    // A 5 x 5 grid with a wall at x = 2 that is open only at the top row.
    auto open = [](Vector2Int c) {
        return c.x >= 0 && c.y >= 0 && c.x < 5 && c.y < 5 && (c.x != 2 || c.y == 4);
    };
    auto links = [&](const Vector2Int& c) {
        std::vector<Vector2Int> out;
        for (Vector2Int d : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}})
            if (open(c + d)) out.push_back(c + d);
        return out;
    };
    auto costs = [](const Vector2Int&, const Vector2Int&) { return 1.0f; };
    auto toGoal = [](const Vector2Int& c) { return static_cast<float>(std::abs(c.x - 4) + std::abs(c.y)); };
    auto path =
        KorvelUtils::GraphSolver::AStar_PathFinding(links, costs, toGoal, Vector2Int{0, 0}, Vector2Int{4, 0});
    Check(path && path->size() == 13, "A* goes over the wall: 13 cells from (0, 0) to (4, 0)");
    return failures == 0 ? 0 : 1;
}
