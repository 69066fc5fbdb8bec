// Drawing cost: 2,000 sprites into the offscreen software target through our renderer, against the
// same sprites drawn by a bare SDL2 loop on the same target. The ratio is what counts.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/sdl_painter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/game_object.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSpriteSize = 48;       // texture pixels
constexpr float kPixelsPerUnit = 72;  // camera size 5 on 720 rows: 72 screen pixels per unit

// A soft disc, so that every sprite pixel is alpha-blended as game art is.
std::shared_ptr<Texture> Disc() {
    auto t = Texture::Create(kSpriteSize, kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            float dx = (x + 0.5f) / kSpriteSize * 2 - 1, dy = (y + 0.5f) / kSpriteSize * 2 - 1;
            t->SetPixel(x, y,
                        {0.9f, 0.6f, 0.3f, Mathf::Clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * 4.0f)});
        }
    t->Apply();
    return t;
}

struct Placed {
    Vector2 world;
    Color tint;
};

std::vector<Placed> Layout(int n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.5f);
    std::vector<Placed> out;
    // Every tenth sprite is tinted; the others are drawn as their art is, like most game sprites.
    for (int i = 0; i < n; ++i)
        out.push_back({{x(rng), y(rng)}, i % 10 ? Color::white() : Color{1, 0.7f, 0.7f, 0.8f}});
    return out;
}

void BM_DrawSprites(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine({{"Bench", nullptr}});
    engine.LoadNow(0);
    auto render = RenderModule::CreateOffscreen(kWidth, kHeight);
    GameObject& cam = GameObject::Create("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 5;
    auto sprite = Sprite::Create(Disc(), kPixelsPerUnit);
    for (const Placed& p : Layout(n)) {
        GameObject& go = GameObject::Create("Sprite");
        go.GetTransform().SetPosition({p.world.x, p.world.y, 0});
        go.AddComponent<SpriteRenderer>(sprite, p.tint);
    }
    render->DrawFrame();
    for (auto _ : state) render->DrawFrame();
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * n);
}
BENCHMARK(BM_DrawSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DrawSpritesRawSDL(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto device = RenderDevice::CreateOffscreen(kWidth, kHeight);
    auto tex = Disc();
    SDL_Texture* gpu = tex->Bind(device);
    SDL_Renderer* sdl = device->Renderer();
    struct Draw {
        SDL_FRect dst;
        SDL_Color tint;
    };
    std::vector<Draw> draws;
    const float size = kSpriteSize;  // 48 texture pixels at 72 per unit, 72 screen pixels per unit
    for (const Placed& p : Layout(n))
        draws.push_back({{kWidth / 2.0f + p.world.x * kPixelsPerUnit - size / 2,
                          kHeight / 2.0f - p.world.y * kPixelsPerUnit - size / 2, size, size},
                         ToSDLColor(p.tint)});
    auto frame = [&] {
        SDL_SetRenderDrawColor(sdl, 48, 76, 120, 255);
        SDL_RenderClear(sdl);
        for (const Draw& d : draws) {
            SDL_SetTextureColorMod(gpu, d.tint.r, d.tint.g, d.tint.b);
            SDL_SetTextureAlphaMod(gpu, d.tint.a);
            SDL_RenderCopyF(sdl, gpu, nullptr, &d.dst);
        }
        SDL_RenderFlush(sdl);
    };
    frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * n);
}
BENCHMARK(BM_DrawSpritesRawSDL)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
