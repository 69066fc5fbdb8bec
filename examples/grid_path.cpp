// A path found on a grid with A* and drawn: click a cell to send the walk there. The grid is a
// graph of cells (Vector2Int) whose links are the open neighbours; KorvelUtils' A* finds the
// cheapest way round the walls with the Manhattan distance as its estimate.
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/input/input.hpp"
#include "example_kit.hpp"
#include "example_runner.hpp"
#include "korvelutils/graphs/graph_search.hpp"

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 9;
const Vector2 kOrigin{-8.0f, -5.0f};  // the world corner of cell (0, 0); cells are 1 unit across

// ---- State ---------------------------------------------------------------------------------------
bool wall[kWidth][kHeight] = {};
const Vector2Int start{1, 4};
Vector2Int goal{1, 4};
std::optional<std::vector<Vector2Int>> path;
std::vector<Ref<SpriteRenderer>> cells;
Ref<LineRenderer> pathLine;
Ref<SpriteRenderer> goalMarker;
Ref<Text> readout;
int searches = 0;

bool Open(Vector2Int c) { return c.x >= 0 && c.y >= 0 && c.x < kWidth && c.y < kHeight && !wall[c.x][c.y]; }
Vector2 Centre(Vector2Int c) { return kOrigin + Vector2{c.x + 0.5f, c.y + 0.5f}; }

void FindPath() {
    auto links = [](const Vector2Int& c) {
        std::vector<Vector2Int> out;
        for (Vector2Int d : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}})
            if (Open(c + d)) out.push_back(c + d);
        return out;
    };
    auto costs = [](const Vector2Int&, const Vector2Int&) { return 1.0f; };
    auto estimate = [](const Vector2Int& c) {
        return static_cast<float>(std::abs(c.x - goal.x) + std::abs(c.y - goal.y));
    };
    path = KorvelUtils::GraphSolver::AStar_PathFinding(links, costs, estimate, start, goal);
    ++searches;
}

// ---- Steps ---------------------------------------------------------------------------------------
void Init() {
    Example::MainCamera(Color::FromBytes(0x1D, 0x35, 0x57), 5.6f);
    // Three walls, each with a gap at the other end from the last, and a ledge.
    for (int y = 0; y < 7; ++y) wall[4][y] = true;
    for (int y = 2; y < kHeight; ++y) wall[8][y] = true;
    for (int y = 3; y < kHeight; ++y) wall[12][y] = true;
    wall[9][2] = wall[10][2] = wall[11][2] = true;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            cells.emplace_back(
                &Example::SpriteObject("Cell", Example::Square(), Color::white(), Centre({x, y}), 0.94f));
    pathLine = &Example::Line("Path", Color::FromBytes(0xE7, 0x6F, 0x51), 0.18f, 2);
    Example::SpriteObject("Start", Example::Disc(), Color::FromBytes(0x2A, 0x9D, 0x8F), Centre(start), 0.7f,
                          3);
    goalMarker = &Example::SpriteObject("Goal", Example::Disc(), Color::FromBytes(0xF4, 0xA2, 0x61),
                                        Centre(goal), 0.7f, 3);
    Transform& ui = Example::Interface();
    Example::Caption(ui, "Title", "A* on a grid: click a cell", {0.5f, 1}, {0, -22}, {900, 36}, 24,
                     Color::white());
    readout = &Example::Caption(ui, "Readout", "", {0.5f, 0}, {0, 14}, {900, 24}, 18, Color{1, 1, 1, 0.8f});
    FindPath();
}

void Update(float) {
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector2 w = Example::ScreenToWorld(Input::mousePosition()) - kOrigin;
    const Vector2Int cell{static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y))};
    if (!Open(cell)) return;
    goal = cell;
    FindPath();
}

void Draw() {
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            cells[static_cast<std::size_t>(x * kHeight + y)]->SetColor(
                wall[x][y] ? Color::FromBytes(0x0E, 0x1B, 0x2C) : Color::FromBytes(0xFF, 0xFB, 0xF0));
    std::vector<Vector3> points;
    if (path)
        for (Vector2Int c : *path) points.push_back({Centre(c).x, Centre(c).y, 0});
    pathLine->SetPositions(points);
    goalMarker->GetGameObject().GetTransform().SetPosition({Centre(goal).x, Centre(goal).y, 0});
    char text[96];
    if (path)
        std::snprintf(text, sizeof text, "path to (%d, %d): %zu steps", goal.x, goal.y, path->size() - 1);
    else
        std::snprintf(text, sizeof text, "no path to (%d, %d)", goal.x, goal.y);
    readout->SetText(text);
}

void Shutdown() {
    std::printf("grid_path: %d searches; the last path has %zu cells\n", searches, path ? path->size() : 0);
}

// Two clicks: a cell behind the first wall, then the far corner.
void Script(int frame) {
    const auto click = [](Vector2Int c) { return Example::WorldToScreen(Centre(c)); };
    if (frame == 10) Input::QueuePress(click({6, 1}));
    if (frame == 11) Input::QueueRelease(click({6, 1}));
    if (frame == 90) Input::QueuePress(click({15, 0}));
    if (frame == 91) Input::QueueRelease(click({15, 0}));
}

}  // namespace

int main(int argc, char** argv) {
    return Example::Run({"A* on a grid", Init, Update, Draw, Shutdown, Script}, argc, argv);
}
