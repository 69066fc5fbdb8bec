/*
 * Keeps the requested frame rate at target, asking again only when it finds another value.
 */
#include "game/shell/fps_cap.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

namespace KorvelUtils {

void FPSCap::OnCreate() {
    // Vertical sync would tie the pace to the display instead.
    Application::SetVSyncCount(0);
    Application::SetTargetFrameRate(target);
}

void FPSCap::OnFrameTick(float) {
    if (Application::targetFrameRate() != target) Application::SetTargetFrameRate(target);
    Log::Info(std::to_string(Application::targetFrameRate()));
}

}  // namespace KorvelUtils
