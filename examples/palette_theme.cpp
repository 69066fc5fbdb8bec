// A palette-themed interface: every coloured element takes a swatch by index from the current
// colour palette, so switching palettes recolours the whole screen at once. The palettes are
// KorvelUtils ColorPalette assets; a StaticColorPaletteDefiner makes one current and each element's
// StaticColorPaletteUser hands its swatch to the element. Click "Próxima paleta" to switch.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "example_kit.hpp"
#include "example_runner.hpp"
#include "korvelutils/geometry/color_palette.hpp"
#include "korvelutils/geometry/static_color_palette_definer.hpp"
#include "korvelutils/geometry/static_color_palette_user.hpp"

namespace {

// The swatches every palette holds, in this order.
enum Swatch { Backdrop, Card, Accent, Ink, Button, kSwatches };

// ---- State ---------------------------------------------------------------------------------------
std::vector<std::shared_ptr<KorvelUtils::ColorPalette>> palettes;
std::size_t current = 0;
int switches = 0;
Ref<Text> paletteName;
Ref<RectTransform> nextButton;

std::shared_ptr<KorvelUtils::ColorPalette> Palette(std::string name, std::vector<Color> swatches) {
    auto p = KorvelUtils::ColorPalette::Create();
    p->name = std::move(name);
    p->swatches = std::move(swatches);
    return p;
}

/// Has `g` take swatch `s` of whatever palette is current.
template <typename G>
G& Themed(G& g, Swatch s) {
    auto& user = g.GetGameObject().template AddComponent<KorvelUtils::StaticColorPaletteUser>();
    user.colorIndex = s;
    user.setColor.AddListener([ref = Ref<G>(&g)](Color c) {
        if (ref) ref->SetColor(c);
    });
    return g;
}

void ShowNext() {
    current = (current + 1) % palettes.size();
    KorvelUtils::StaticColorPaletteDefiner::SetPalette(palettes[current]);
    ++switches;
}

// ---- Steps ---------------------------------------------------------------------------------------
void Init() {
    palettes = {
        Palette("Dia", {Color::FromBytes(0xCF, 0xEE, 0xFA), Color::FromBytes(0xFF, 0xFB, 0xF0),
                        Color::FromBytes(0xF4, 0xA2, 0x61), Color::FromBytes(0x1D, 0x35, 0x57),
                        Color::FromBytes(0x2A, 0x9D, 0x8F)}),
        Palette("Noite", {Color::FromBytes(0x0E, 0x1B, 0x2C), Color::FromBytes(0x1D, 0x35, 0x57),
                          Color::FromBytes(0xE9, 0xC4, 0x6A), Color::FromBytes(0xF1, 0xFA, 0xEE),
                          Color::FromBytes(0xE7, 0x6F, 0x51)}),
        Palette("Menta", {Color::FromBytes(0xD8, 0xF3, 0xDC), Color::FromBytes(0xFF, 0xFF, 0xFF),
                          Color::FromBytes(0x52, 0xB7, 0x88), Color::FromBytes(0x1B, 0x43, 0x32),
                          Color::FromBytes(0x40, 0x91, 0x6C)}),
    };
    Camera& cam = Example::MainCamera(Color::black());
    auto& definer = cam.GetGameObject().AddComponent<KorvelUtils::StaticColorPaletteDefiner>();
    definer.palette = palettes[current];
    definer.setOnStart = true;

    Transform& ui = Example::Interface();
    GameObject& back = GameObject::Create("Backdrop", &ui);
    back.AddComponent<RectTransform>().Stretch();
    Themed(back.AddComponent<Image>(), Backdrop);
    Image& card = Themed(Example::Panel(ui, "Card", {0.5f, 0.5f}, {0, 10}, {620, 400}, Color::white()), Card);
    Transform& c = card.GetGameObject().GetTransform();
    Themed(Example::Panel(c, "Stripe", {0.5f, 1}, {0, -8}, {620, 16}, Color::white()), Accent);
    Themed(Example::Caption(c, "Title", "Lave as mãos", {0.5f, 1}, {0, -60}, {560, 50}, 36, Color::white()),
           Ink)
        .bold = true;
    Themed(Example::Caption(c, "Body", "Água, sabão e vinte segundos\nentre os dedos e nas unhas.", {0.5f, 1},
                            {0, -150}, {560, 90}, 24, Color::white()),
           Ink);
    // One chip per swatch, each framed in ink so that the card's own colour shows too.
    for (int s = 0; s < kSwatches; ++s) {
        const Vector2 at{-120.0f + 60.0f * static_cast<float>(s), 130};
        Themed(Example::Panel(c, "ChipFrame", {0.5f, 0}, at, {48, 48}, Color::white()), Ink);
        Themed(Example::Panel(c, "Chip", {0.5f, 0}, at, {42, 42}, Color::white()), static_cast<Swatch>(s));
    }
    Image& button =
        Themed(Example::Panel(c, "NextPalette", {0.5f, 0}, {0, 55}, {300, 64}, Color::white()), Button);
    button.GetGameObject().AddComponent<::Button>().onClick.AddListener(ShowNext);
    nextButton = button.GetGameObject().GetComponent<RectTransform>();
    Themed(Example::Caption(button.GetGameObject().GetTransform(), "Label", "Próxima paleta", {0.5f, 0.5f},
                            {0, 0}, {300, 64}, 26, Color::white()),
           Card)
        .raycastTarget = false;
    paletteName = &Themed(
        Example::Caption(ui, "PaletteName", "", {0.5f, 0}, {0, 24}, {600, 30}, 20, Color::white()), Ink);
}

void Update(float) {}

void Draw() { paletteName->SetText("paleta: " + palettes[current]->name); }

void Shutdown() {
    std::printf("palette_theme: %d switches; ended on %s\n", switches, palettes[current]->name.c_str());
}

// Two clicks on the button, as a finger would tap it: the run ends on the third palette.
void Script(int frame) {
    if (frame != 60 && frame != 61 && frame != 120 && frame != 121) return;
    const Vector2 at = nextButton->ScreenRect().center();
    if (frame % 2 == 0)
        Input::QueuePress(at);
    else
        Input::QueueRelease(at);
}

}  // namespace

int main(int argc, char** argv) {
    return Example::Run({"Palette-themed interface", Init, Update, Draw, Shutdown, Script}, argc, argv);
}
