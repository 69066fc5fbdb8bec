/*
 * Maps the pointer's pixel position into the world through the main camera.
 */
#include "engine/input/pointer_world.hpp"

#include <string>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

Vector3 PointerWorldPosition(std::string_view who) {
    Camera* cam = Camera::main();
    if (!cam)
        throw MissingCameraError(std::string(who) +
                                 ": there is no main camera to place the pointer in the world");
    Vector3 p = cam->ScreenToWorldPoint(Input::mousePosition());
    // Overwrites z alone; x and y stay as the camera returned them.
    p.z = 0;
    return p;
}
