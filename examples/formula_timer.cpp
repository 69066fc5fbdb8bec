// A timer driven by a formula: a looping KorvelUtils Timer runs its progress through a FloatModifier
// whose formula (scene data would type it; here it is the smoothstep "3*x^2 - 2*x^3") eases the
// motion in and out. The plot on the left is the formula; its marker is where the timer stands.
// On the right the eased ball races a plain linear one; the bar fills with the eased value.
#include <cstdio>
#include <vector>

#include "example_kit.hpp"
#include "example_runner.hpp"
#include "korvelutils/values/timer.hpp"

namespace {

constexpr const char* kFormula = "3*x^2 - 2*x^3";
const Vector2 kPlotOrigin{-6.5f, -2.5f};  // world point of (progress 0, value 0); the plot is 5 x 5
constexpr float kPlotSize = 5.0f;

// ---- State ---------------------------------------------------------------------------------------
Ref<KorvelUtils::Timer> timer;
float eased = 0;
int laps = 0;
Ref<SpriteRenderer> marker;
Ref<SpriteRenderer> easedBall;
Ref<SpriteRenderer> linearBall;
Ref<Image> bar;
Ref<Text> readout;

Vector3 PlotPoint(float progress, float value) {
    return {kPlotOrigin.x + progress * kPlotSize, kPlotOrigin.y + value * kPlotSize, 0};
}

KorvelUtils::FloatModifier Easing() {
    KorvelUtils::FloatModifier m;
    m.type = KorvelUtils::FloatModifier::Type::Calculator;
    m.formula = kFormula;
    return m;
}

// ---- Steps ---------------------------------------------------------------------------------------
void Init() {
    Example::MainCamera(Color::FromBytes(0xFF, 0xFB, 0xF0));
    auto& t = GameObject::Create("Timer").AddComponent<KorvelUtils::Timer>();
    t.SetDuration(3.0f);
    t.SetLoop(true);
    t.modifiers.push_back(Easing());
    t.events.updateProgress.AddListener([](float v) { eased = v; });
    t.events.onTimerEnded.AddListener([] { ++laps; });
    timer = &t;

    // The formula, sampled once into a curve, over its axes.
    const Color navy = Color::FromBytes(0x1D, 0x35, 0x57);
    auto& axes = Example::Line("Axes", Color{navy.r, navy.g, navy.b, 0.5f}, 0.05f);
    const Vector3 corner[] = {PlotPoint(0, 1), PlotPoint(0, 0), PlotPoint(1, 0)};
    axes.SetPositions(corner);
    KorvelUtils::FloatModifier sample = Easing();
    std::vector<Vector3> curve;
    for (int i = 0; i <= 40; ++i) {
        const float x = static_cast<float>(i) / 40.0f;
        curve.push_back(PlotPoint(x, sample.Modify(x)));
    }
    Example::Line("Curve", Color::FromBytes(0x2A, 0x9D, 0x8F), 0.1f, 1).SetPositions(curve);
    marker =
        &Example::SpriteObject("Marker", Example::Disc(), Color::FromBytes(0xE7, 0x6F, 0x51), {}, 0.4f, 2);

    // The race: the same timer, eased and not.
    auto& track = Example::Line("Track", Color{navy.r, navy.g, navy.b, 0.3f}, 0.06f);
    const Vector3 ends[] = {{1, 0, 0}, {6.5f, 0, 0}};
    track.SetPositions(ends);
    easedBall =
        &Example::SpriteObject("Eased", Example::Disc(), Color::FromBytes(0xE7, 0x6F, 0x51), {1, 0.6f}, 0.7f);
    linearBall = &Example::SpriteObject("Linear", Example::Disc(), Color{navy.r, navy.g, navy.b, 0.4f},
                                        {1, -0.6f}, 0.7f);

    Transform& ui = Example::Interface();
    Example::Caption(ui, "Title", std::string("A timer through the formula ") + kFormula, {0.5f, 1}, {0, -30},
                     {900, 40}, 26, navy);
    Example::Panel(ui, "BarBack", {0.5f, 0}, {0, 60}, {800, 24}, Color{navy.r, navy.g, navy.b, 0.15f});
    bar = &Example::Panel(ui, "Bar", {0.5f, 0}, {0, 60}, {800, 24}, Color::FromBytes(0xF4, 0xA2, 0x61));
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    readout = &Example::Caption(ui, "Readout", "", {0.5f, 0}, {0, 24}, {900, 30}, 20, navy);
}

void Update(float) {}

void Draw() {
    const float progress = timer->floatTimer.Progress();
    const Vector3 m = PlotPoint(progress, eased);
    marker->GetGameObject().GetTransform().SetPosition(m);
    easedBall->GetGameObject().GetTransform().SetPosition({1 + 5.5f * eased, 0.6f, 0});
    linearBall->GetGameObject().GetTransform().SetPosition({1 + 5.5f * progress, -0.6f, 0});
    bar->SetFillAmount(eased);
    char text[96];
    std::snprintf(text, sizeof text, "t = %.2f s of %.0f   x = %.2f   value = %.2f   laps %d",
                  timer->floatTimer.Time(), timer->Duration(), progress, eased, laps);
    readout->SetText(text);
}

void Shutdown() {
    std::printf("formula_timer: %d laps of %.0f s; the value ended at %.3f\n", laps, timer->Duration(),
                eased);
}

}  // namespace

int main(int argc, char** argv) {
    // A timer needs no pointer: the headless run lets it play 2.2 s, most of the first lap.
    return Example::Run({"Timer through a formula", Init, Update, Draw, Shutdown, nullptr, 132}, argc, argv);
}
