/*
 * Keeps a list of live particles that Emit fills, Simulate moves and thins out, and Draw paints as
 * one quad each. A particle copies the start settings when emitted, so changing them later affects
 * new particles only.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.hpp"
#include "engine/scene/transform.hpp"

namespace {
// A white disc whose edge fades out, so particles read as soft dots.
const std::shared_ptr<Texture>& SoftDot() {
    // Built once on first use, then shared by all systems that have no other texture.
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 32;
        auto t = Texture::Create(kSize, kSize, TextureFormat::RGBA32, false);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
                      dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Full alpha up to two thirds of the radius, then a straight fall to 0 at the
                // edge: d = 0.8 gives 0.6.
                float a = Mathf::Clamp01((1.0f - d) * 3.0f);
                t->SetPixel(x, y, {1, 1, 1, a});
            }
        t->Apply();
        return t;
    }();
    return dot;
}
}  // namespace

// Returns a value from 0 up to but not including 1. The state must not be zero, because xorshift
// would then yield zero for ever; from a nonzero state it never gets there.
float ParticleSystem::NextUnit() {
    // xorshift32: small, fast and repeatable.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is not rounded up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = GetTransform().Position();
    // Lowering maxParticles below the live count gives no room rather than a negative one. With
    // 990 of 1000 alive, Emit(50) adds 10.
    const int room = std::max(0, maxParticles - particleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        const float angle = NextUnit() * 2.0f * Mathf::PI;
        Particle p;
        p.position = origin;
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // The negated test also removes a particle whose age or lifetime is NaN.
    std::erase_if(particles_, [](const Particle& p) { return !(p.age < p.lifetime); });
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles_.empty()) return;
    const Material& m = DrawMaterial();
    Texture& tex = texture ? *texture : (m.GetMainTexture() ? *m.GetMainTexture() : *SoftDot());
    const Color tint = m.GetColor();
    const WorldView& view = painter.View();
    for (const Particle& p : particles_) {
        Color c = p.color * tint;
        c.a *= 1.0f - p.age / p.lifetime;
        if (c.a <= 0) continue;
        const Vector2 at = view.ToPixels(p.position);
        const Vector2 ppu = view.PixelsPerUnit(p.position);
        const float w = p.size * ppu.x, h = p.size * ppu.y;
        TexturedQuad quad;
        // The position is the particle's centre, while a quad is placed by its top-left corner.
        quad.target = {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
        quad.tint = c;
        painter.DrawQuad(tex, quad);
    }
}
