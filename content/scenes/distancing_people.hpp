#pragma once
// The distancing scene's templates: a person (a walker with its pictures, walking and worry
// animations, mask and bounds) and a pair (with its timer ring).
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"

namespace DistancingPeople {

/// The physics layer of the walkers. They never touch one another (the scene turns that layer's
/// collisions with itself off), so a crowd costs the physics world nothing.
inline constexpr int kPeopleLayer = 8;
/// A person's picture is this many world units high.
inline constexpr float kPersonHeight = 1.6f;

/// A pair with its timer ring drawn in the world above the two heads.
Template PairTemplate();
/// A walker; the looks of the four people take turns. `maskSound` plays when a mask goes on.
Template PersonTemplate(Template pair, Ref<AudioSource> maskSound);

}  // namespace DistancingPeople
