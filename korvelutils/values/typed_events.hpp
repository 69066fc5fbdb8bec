/*
 * Gives shared names to the event signatures that components such as the selectors, sequences and
 * timer publish. An alias makes no new type, so two names for the same signature would be
 * interchangeable. Scene objects and transforms travel as raw pointers, which keep nothing alive,
 * while sprites and materials travel as shared_ptr, so a listener that stores its copy shares
 * ownership.
 */
#pragma once
// The library's named event forms: plain aliases of the engine's GameEvent.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/game_event.hpp"
#include "engine/core/quaternion.hpp"
#include "engine/core/rect.hpp"
#include "engine/core/vector.hpp"

// Declarations are enough because the aliases only name pointers to these classes; code that
// dereferences one needs its full header. They stand at global scope because inside KorvelUtils
// they would declare different classes.
class Sprite;
class GameObject;
class Transform;
class Material;

namespace KorvelUtils {

using BooleanEvent = GameEvent<bool>;
using IntegerEvent = GameEvent<int>;
using FloatEvent = GameEvent<float>;
using CharEvent = GameEvent<char>;
using StringEvent = GameEvent<std::string>;
using ColorEvent = GameEvent<Color>;
using Vector2Event = GameEvent<Vector2>;
using Vector3Event = GameEvent<Vector3>;
using QuaternionEvent = GameEvent<Quaternion>;
using RectEvent = GameEvent<Rect>;
using SpriteEvent = GameEvent<std::shared_ptr<Sprite>>;
using GameObjectEvent = GameEvent<GameObject*>;
using TransformEvent = GameEvent<Transform*>;
using MaterialEvent = GameEvent<std::shared_ptr<Material>>;

using BooleanListEvent = GameEvent<std::vector<bool>>;
using IntegerListEvent = GameEvent<std::vector<int>>;
using FloatListEvent = GameEvent<std::vector<float>>;
using CharListEvent = GameEvent<std::vector<char>>;
using StringListEvent = GameEvent<std::vector<std::string>>;
using ColorListEvent = GameEvent<std::vector<Color>>;
using Vector2ListEvent = GameEvent<std::vector<Vector2>>;
using Vector3ListEvent = GameEvent<std::vector<Vector3>>;
using QuaternionListEvent = GameEvent<std::vector<Quaternion>>;
using RectListEvent = GameEvent<std::vector<Rect>>;
using SpriteListEvent = GameEvent<std::vector<std::shared_ptr<Sprite>>>;
using GameObjectListEvent = GameEvent<std::vector<GameObject*>>;
using TransformListEvent = GameEvent<std::vector<Transform*>>;

using DoubleBooleanEvent = GameEvent<bool, bool>;
using IntegerBooleanEvent = GameEvent<int, bool>;

}  // namespace KorvelUtils
