#pragma once
#include "engine/render/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

/// Emits a burst of particles on request (a sneeze's spray).
class ParticleLauncher : public Component {
  public:
    Ref<ParticleSystem> particleLauncher;

    [[nodiscard]] std::string_view TypeName() const override { return "ParticleLauncher"; }
    /// Emits 50 particles at once.
    void ShowParticles();
};
