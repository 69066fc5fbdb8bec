/*
 * Saves and loads the class-wide dictionaries through one file, under that file's lock. Both
 * directions clear stale temporaries, then classify what is on disk, and that state decides
 * whether they go on. A save merges the state with the file, encodes the result and swaps it in.
 * The content last read or written is remembered with its path as the base of the next merge, so
 * it changes only once the file's content is known.
 */
#include "game/shell/save_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "game/shell/save_file.hpp"
#include "game/shell/save_merge.hpp"

namespace KorvelUtils {

std::string SaveManager::FilePath() {
    return Application::persistentDataPath() + "/" + fileName + "." + fileType;
}

SavingObject SaveManager::ValuesToObject() {
    return {intValues, floatValues, doubleValues, boolValues, stringValues};
}

// Replaces whole dictionaries, so keys missing from `o` vanish from the state. Taken by value, so
// the moves below never touch the caller's object.
void SaveManager::GetValuesFromObject(SavingObject o) {
    intValues = std::move(o.intValues);
    floatValues = std::move(o.floatValues);
    doubleValues = std::move(o.doubleValues);
    boolValues = std::move(o.boolValues);
    stringValues = std::move(o.stringValues);
}

namespace {

/// The save file as it is now.
struct DiskSave {
    // Unreadable lets a save move the file aside and go on; Unavailable stops the save, since the
    // file may be fine.
    enum class State { Missing, Read, Unreadable, Unavailable } state = State::Missing;
    SavingObject content;
    std::string error;
};

DiskSave ReadDisk(const std::string& path) {
    Files::ReadResult file = Files::ReadRegular(path, SaveManager::kMaxFileBytes);
    switch (file.status) {
        case Files::ReadStatus::Missing:
            return {};
        // Possibly passing (a disk error): the file is left where it is.
        case Files::ReadStatus::Failed:
            return {DiskSave::State::Unavailable, {}, file.error};
        case Files::ReadStatus::Denied:
        case Files::ReadStatus::NotRegular:
        case Files::ReadStatus::TooLarge:
            return {DiskSave::State::Unreadable, {}, file.error};
        case Files::ReadStatus::Ok:
            break;
    }
    // Only SaveFormatError becomes a state; any other exception passes on to the caller.
    try {
        return {DiskSave::State::Read, SaveCodec::Decode(file.bytes), {}};
    } catch (const SaveFormatError& e) {
        return {DiskSave::State::Unreadable, {}, e.what()};
    }
}

std::string CannotRead(const std::string& path, const DiskSave& disk) {
    return "SaveManager: cannot read '" + path + "' (" + disk.error + ")";
}

}  // namespace

// `content` must be what the file holds, because the next merge takes every difference from it as
// a change made by this run.
void SaveManager::Remember(const std::string& path, SavingObject content) {
    lastPath_ = path;
    lastSeen_ = std::move(content);
}

bool SaveManager::SaveValues() {
    const std::string path = FilePath();
    const SaveFile::Lock lock(path);
    SaveFile::RemoveStaleTemporaries(path, lock.Held());
    // Read after taking the lock, so another run holding to it cannot replace the file between
    // this read and the rename.
    const DiskSave disk = ReadDisk(path);
    if (disk.state == DiskSave::State::Unavailable) {
        Log::Error(CannotRead(path, disk) + "; it is kept and this save is not written");
        return false;
    }
    SavingObject merged = ValuesToObject();
    // With no base for this path an empty one is used: keys found only on disk then count as
    // additions, not as removals made here.
    if (disk.state == DiskSave::State::Read)
        merged = SaveMerge::Merge(lastPath_ == path ? lastSeen_ : SavingObject{}, disk.content, merged);
    const std::vector<std::uint8_t> bytes = SaveCodec::Encode(merged);
    // Checked before anything is moved or written. ReadDisk has the same limit, 16 << 20 =
    // 16777216 bytes, so a larger save could not be loaded again.
    if (bytes.size() > kMaxFileBytes) {
        Log::Error("SaveManager: the save would take " + std::to_string(bytes.size()) +
                   " bytes, more than the " + std::to_string(kMaxFileBytes) +
                   " a save may hold; the previous save is kept");
        return false;
    }
    if (disk.state == DiskSave::State::Unreadable) {
        // Never written over: the player may still get it back, or a newer game may read it.
        std::string error;
        const std::string aside = SaveFile::MoveAside(path, error);
        if (aside.empty()) {
            Log::Error(CannotRead(path, disk) + " nor move it aside (" + error +
                       "); this save is not written");
            return false;
        }
        Log::Warning(CannotRead(path, disk) + "; it is kept as '" + aside + "' and a new save is written");
    }
    if (const std::string error = SaveFile::Replace(path, bytes); !error.empty()) {
        Log::Error("SaveManager: " + error + "; the previous save is kept");
        return false;
    }
    // Reached only after the file was replaced, so a failed save leaves state and base as they
    // were. This call copies `merged`; the next one moves it away, so the order matters.
    GetValuesFromObject(merged);
    Remember(path, std::move(merged));
    return true;
}

bool SaveManager::LoadValues() {
    const std::string path = FilePath();
    const SaveFile::Lock lock(path);
    // The start of a run: what earlier runs left half-written goes.
    SaveFile::RemoveStaleTemporaries(path, lock.Held());
    DiskSave disk = ReadDisk(path);
    switch (disk.state) {
        case DiskSave::State::Missing:
            // The state stays, and the base is empty: should another run create the file before
            // the next save, its extra keys are merged in.
            Remember(path, {});
            return false;
        case DiskSave::State::Unreadable:
        case DiskSave::State::Unavailable:
            Log::Error(CannotRead(path, disk) + "; nothing was loaded");
            return false;
        case DiskSave::State::Read:
            break;
    }
    GetValuesFromObject(disk.content);
    Remember(path, std::move(disk.content));
    return true;
}

}  // namespace KorvelUtils
