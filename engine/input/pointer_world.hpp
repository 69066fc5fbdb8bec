#pragma once
// Where the pointer is in the world: its screen position seen through the main camera.
#include <string_view>

#include "engine/core/vector.hpp"
#include "engine/scene/object.hpp"

/// Raised when something needs the scene's main camera and there is none.
class MissingCameraError : public MissingReferenceError {
  public:
    using MissingReferenceError::MissingReferenceError;
};

/// The pointer's screen position through the main camera, on the z = 0 plane. Throws
/// MissingCameraError, naming `who` (the caller, for the log), when the scene has no main camera.
[[nodiscard]] Vector3 PointerWorldPosition(std::string_view who);
