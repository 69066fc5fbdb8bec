/*
 * Passes quit requests to the current engine, picks the platform at compile time and settles the
 * data directory. The first source that yields a path wins: one set by the caller, the environment
 * variable, SDL's per-user folder, then a temporary one. The result is kept for later calls.
 */
#include "engine/platform/application.hpp"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"

namespace {
std::string g_dataPath;
}

void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

RuntimePlatform Application::platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__EMSCRIPTEN__)
    return RuntimePlatform::Web;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return RuntimePlatform::IOS;
#else
    return RuntimePlatform::Standalone;
#endif
}

void Application::SetPersistentDataPath(std::string path) { g_dataPath = std::move(path); }

const std::string& Application::persistentDataPath() {
    if (g_dataPath.empty()) {
        // Tests and tools point the game at a folder of their own.
        if (const char* env = std::getenv("HYGIENE_DATA_DIR"); env && *env) g_dataPath = env;
    }
    if (g_dataPath.empty()) {
        if (char* p = SDL_GetPrefPath("Korvel", "Hygiene")) {
            g_dataPath = p;
            SDL_free(p);
            // SDL ends the path with a separator; it is dropped so that callers can append their
            // own.
            while (!g_dataPath.empty() && (g_dataPath.back() == '/' || g_dataPath.back() == '\\'))
                g_dataPath.pop_back();
        } else {
            g_dataPath = (std::filesystem::temp_directory_path() / "hygiene").string();
        }
    }
    // Runs on each call, so a folder deleted meanwhile is made again; a failure is logged and the
    // path still returned.
    std::error_code ec;
    std::filesystem::create_directories(g_dataPath, ec);
    if (ec) Log::Error("Persistent data directory '" + g_dataPath + "' cannot be created: " + ec.message());
    return g_dataPath;
}
