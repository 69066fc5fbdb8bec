#pragma once
// The nine washing steps of the hand-washing scene: their names, pictures and rubbing paths, and
// the world panel each one shows while it is selected.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/vector.hpp"
#include "game/handwashing/path_movement.hpp"

class GameObject;
class Sprite;
namespace KorvelUtils {
class IntegerValue;
}

namespace HandWashingSteps {

inline constexpr int kCount = 9;
/// World units per screen pixel at 720 pixels high with the camera's orthographic size of 5.
inline constexpr float kPixelsPerUnit = 72.0f;

struct Step {
    const char* name;  ///< as the player reads it
    const char* art;   ///< the step's pictogram
    Type type;
    bool cyclic;
    Vector3 origin;     ///< world position: the arc's centre or the segment's start
    Vector3 direction;  ///< to the marker at value 0 (radius), or the segment's direction
    float length;       ///< degrees of the arc, or the segment's length
};

/// The steps in their natural order.
const std::array<Step, kCount>& All();

/// An arrow drawn over a step's picture: where it sits and the way it points (a unit vector).
struct Arrow {
    Vector3 position;
    Vector3 direction;
};
/// The arrows of a step, from its path: along a round path the way the loops count, two at each
/// quarter; on a back-and-forth path one at each end, pointing outwards.
std::vector<Arrow> Arrows(const Step& step);

/// A picture `worldHeight` world units high, drawn at screen resolution.
std::shared_ptr<Sprite> WorldArt(const std::string& name, float worldHeight);

/// What one step's panel holds, for the scene's wiring.
struct Panel {
    GameObject* root = nullptr;
    PathMovement* marker = nullptr;
    KorvelUtils::IntegerValue* loops = nullptr;
};

/// The world panel of step `index`: its picture, its path guide with its arrows ("Arrow"), its
/// marker and its loop count
/// (raised by the marker's finished loops). The panel starts inactive.
Panel BuildPanel(int index);

}  // namespace HandWashingSteps
