/*
 * Turns a request into one fixed-size particle burst.
 */
#include "game/sneeze/particle_launcher.hpp"

void ParticleLauncher::ShowParticles() { particleLauncher->Emit(50); }
