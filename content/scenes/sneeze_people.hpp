#pragma once
// The sneeze scene's templates: a person (picture, body, solid collider, animator, worn mask,
// tissue cover, infected look, spray and sounds) and the contaminated area an open sneeze leaves.
#include "engine/scene/template.hpp"

namespace SneezePeople {

/// World size of a person's picture: 1.6 units high, centred on the person's position.
inline constexpr float kHeight = 1.6f;
/// Half the height of the square in world units (the camera's orthographic size).
inline constexpr float kFieldHalfHeight = 5.0f;

/// A person; successive instances take the four looks in turn. Open sneezes leave `area`.
Template Person(Template area);
/// A contaminated area: a floor splat with a trigger, pale when harmless, green with a germ when
/// infected.
Template Area();

}  // namespace SneezePeople
