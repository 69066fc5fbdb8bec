#pragma once
// The save file on disk: its advisory lock, replacing it atomically through a temporary file of this
// process, moving an unreadable save out of the way, and cleaning up after killed runs. The game
// can run twice on one data folder; these are what keep the two from losing each other's records.
#include <cstdint>
#include <string>
#include <vector>

namespace KorvelUtils::SaveFile {

/// Holds the advisory lock of a save ("<save>.lock" beside it) while alive. Where the platform has
/// no locks, the lock file cannot be made, or another run keeps the lock for seconds, it holds
/// nothing and saving goes on without it: a lock must never stop a save.
class Lock {
  public:
    explicit Lock(const std::string& savePath);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    [[nodiscard]] bool Held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

/// The temporary file this process writes `savePath` through: "<save>.<process id>.tmp".
std::string TemporaryPath(const std::string& savePath);

/// Removes the temporary files that killed runs left beside `savePath`. With the lock held every one
/// is stale; without it, only those of processes that are gone.
void RemoveStaleTemporaries(const std::string& savePath, bool locked);

/// Writes `bytes` to a new temporary file (created exclusively, never through a link), flushes it to
/// disk and renames it over `savePath`. Empty on success, otherwise why not; the old save then stays.
std::string Replace(const std::string& savePath, const std::vector<std::uint8_t>& bytes);

/// Renames what is at `savePath` to "<save>.unreadable-<UTC date and time>" (with "-2", "-3"... when
/// taken), so that a new save does not replace it. The new path, or empty with `error` set.
std::string MoveAside(const std::string& savePath, std::string& error);

}  // namespace KorvelUtils::SaveFile
