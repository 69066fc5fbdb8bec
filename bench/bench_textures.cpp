// Texture benchmarks: a quarter turn of a large texture and the labelling of every colour island of
// a tiled texture. Each has a baseline in the same run: the turn done pixel by pixel through the
// texture's own accessors, and the labelling done by a plain flood fill over the pixel buffer, so
// the ratio shows what the library's bulk copies and ordering rules cost or save.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "korvelutils/geometry/texture_extension.hpp"

namespace {

using namespace KorvelUtils;

/// A size x size texture of `tile`-pixel squares, each one of four bright colours, fixed by its seed.
std::shared_ptr<Texture> Tiles(int size, int tile) {
    const Color palette[] = {Color::red(), Color::green(), Color::blue(), Color::white()};
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> pick(0, 3);
    const int tiles = (size + tile - 1) / tile;
    std::vector<int> choice(static_cast<std::size_t>(tiles) * static_cast<std::size_t>(tiles));
    for (int& c : choice) c = pick(rng);
    std::vector<Color> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<std::size_t>(y) * size + x] =
                palette[choice[static_cast<std::size_t>(y / tile) * tiles + x / tile]];
    auto t = Texture::Create(size, size);
    t->SetPixels(pixels);
    return t;
}

void BM_RotateTexture(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto tex = Tiles(size, 16);
    for (auto _ : state) benchmark::DoNotOptimize(TextureExtension::Rotated90(*tex));
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_RotateTexture)->Arg(2048)->Unit(benchmark::kMillisecond);

// The turn as a copy followed by one read and one write per pixel through the texture.
void BM_RotateTextureBaseline(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto tex = Tiles(size, 16);
    for (auto _ : state) {
        auto r = TextureExtension::Duplicate(*tex);
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) r->SetPixel(i, j, tex->GetPixel(size - 1 - j, i));
        r->Apply();
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_RotateTextureBaseline)->Arg(2048)->Unit(benchmark::kMillisecond);

constexpr float kThreshold = 0.05f;

void BM_TextureColorIslands(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    auto tex = Tiles(size, 16);
    std::int64_t islands = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> seen(static_cast<std::size_t>(size) * size, 0);
        islands = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const std::size_t start = static_cast<std::size_t>(y) * size + x;
                if (seen[start]) continue;
                // The selection ends with the rim of differing pixels; only the same colour is
                // inside. Its colours are read from the texture, like the baseline reads its one
                // pixel buffer: a second copy of the picture would time the caller's cache misses.
                const Color own = tex->GetPixel(x, y);
                for (Vector2Int c : TextureExtension::SelectPixelIsland(*tex, {x, y}, kThreshold))
                    if (tex->GetPixel(c.x, c.y) == own) seen[static_cast<std::size_t>(c.y) * size + c.x] = 1;
                ++islands;
            }
        benchmark::DoNotOptimize(islands);
    }
    state.counters["islands"] = static_cast<double>(islands);
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_TextureColorIslands)->Arg(1024)->Unit(benchmark::kMillisecond);

// The same labelling by exact colour with a plain breadth-first fill over the pixel buffer.
void BM_TextureColorIslandsBaseline(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::vector<Color> pixels = Tiles(size, 16)->GetPixels();
    std::int64_t islands = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> seen(pixels.size(), 0);
        std::deque<int> queue;
        islands = 0;
        for (int start = 0; start < size * size; ++start) {
            if (seen[start]) continue;
            ++islands;
            seen[start] = 1;
            queue.push_back(start);
            while (!queue.empty()) {
                const int i = queue.front();
                queue.pop_front();
                const int x = i % size, y = i / size;
                const int next[4][2] = {{x - 1, y}, {x, y - 1}, {x, y + 1}, {x + 1, y}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= size || n[1] >= size) continue;
                    const int j = n[1] * size + n[0];
                    if (!seen[j] && pixels[j] == pixels[start]) seen[j] = 1, queue.push_back(j);
                }
            }
        }
        benchmark::DoNotOptimize(islands);
    }
    state.counters["islands"] = static_cast<double>(islands);
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_TextureColorIslandsBaseline)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
