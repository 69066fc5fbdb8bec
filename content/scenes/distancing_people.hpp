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
/// A pair's ring sits this far above the middle of its two people, over their heads.
inline constexpr float kRingAbove = kPersonHeight * 0.5f + 0.45f;
/// The ring's radius and width in world units.
inline constexpr float kRingRadius = 0.45f;
inline constexpr float kRingWidth = 0.16f;
/// Half the height of the park in world units (the camera's orthographic size): room for a crowd.
inline constexpr float kFieldHalfHeight = 6.0f;

/// A pair with its timer ring drawn in the world above the two heads.
Template PairTemplate();
/// A walker; the looks of the four people take turns. `maskSound` plays when a mask goes on.
Template PersonTemplate(Template pair, Ref<AudioSource> maskSound);

}  // namespace DistancingPeople
