#pragma once
// ParticleSystem: emits particles from its object's position in the x-y plane. Each particle flies
// straight at the start speed in a random direction (no gravity), fades to transparent over its
// lifetime and then dies. Particles keep their world positions when the object moves.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

/// Emits particles from its object's position in the x-y plane.
class ParticleSystem final : public Renderer {
  public:
    /// One live particle: where it is, how it moves, its age and its look.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    /// World units per second.
    float startSpeed = 3.0f;
    /// Seconds a particle lives.
    float startLifetime = 1.0f;
    /// Diameter in world units.
    float startSize = 0.15f;
    Color startColor = Color::white();
    /// Emits beyond this many live particles are dropped.
    int maxParticles = 1000;
    /// Drawn for each particle; a soft round dot when empty.
    std::shared_ptr<Texture> texture;

    /// Emits `count` particles at once.
    void Emit(int count);
    /// Advances every particle by `dt` seconds and removes the dead ones (the frame tick does this).
    void Simulate(float dt);
    void Clear() { particles_.clear(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] bool IsAlive() const { return !particles_.empty(); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }

    void OnFrameTick(float dt) override { Simulate(dt); }
    void Draw(Painter& painter) override;

  private:
    float NextUnit();
    std::vector<Particle> particles_;
    // Its own generator: effects must not shift the game's shared random draws.
    std::uint32_t rng_ = 0x9E3779B9u;
};
