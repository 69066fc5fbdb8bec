#pragma once
// Application-wide settings: quitting, the requested frame rate, vertical sync, the build's target
// platform and the persistent data directory.
#include <string>

enum class RuntimePlatform { Editor = 0, Android = 1, IOS = 2, Web = 3, Standalone = 4 };

/// Application-wide settings: quitting, frame rate, vertical sync, target platform and data directory.
class Application {
  public:
    /// Asks the engine to stop after the current frame.
    static void Quit();
    /// The requested frame rate; -1 means as fast as the platform allows.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// 0 turns waiting for vertical sync off.
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int n) { vSyncCount_ = n; }
    /// The platform this build runs on.
    static RuntimePlatform platform();
    /// Where the game keeps files between runs; created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static void Reset() { targetFrameRate_ = -1, vSyncCount_ = 1; }

  private:
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
};
