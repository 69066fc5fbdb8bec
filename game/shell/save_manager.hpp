#pragma once
// SaveManager: a class-wide store of named lists of simple values, saved to "save.gd" in the
// persistent data directory.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/shell/save_codec.hpp"

namespace KorvelUtils {

class SaveManager {
  public:
    using SavingObject = KorvelUtils::SavingObject;

    static inline std::map<std::string, std::vector<int>> intValues;
    static inline std::map<std::string, std::vector<float>> floatValues;
    static inline std::map<std::string, std::vector<double>> doubleValues;
    static inline std::map<std::string, std::vector<bool>> boolValues;
    static inline std::map<std::string, std::vector<std::string>> stringValues;
    static inline const std::string fileName = "save";
    static inline const std::string fileType = "gd";

    /// The largest save file read or written.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    /// Writes the state to the save file, under the save's lock. What another run of the game saved
    /// since this one last read the file is merged in first (see SaveMerge), and the state becomes the
    /// merged content. The bytes go to a temporary file that replaces the old save only once complete,
    /// so a crash mid-write leaves the old save. A save that cannot be read is never written over: it
    /// is moved aside under a name the log gives. False (logged) when nothing was written.
    static bool SaveValues();
    /// Replaces the state with the save file's content when the file exists, and removes what killed
    /// runs left half-written. A file that cannot be read or decoded (or is no regular file, or is
    /// too large) is logged and the state stays as it was; false then.
    static bool LoadValues();
    /// "<persistent data directory>/save.gd".
    static std::string FilePath();

    static SavingObject ValuesToObject();
    static void GetValuesFromObject(SavingObject savingObject);

  private:
    static void Remember(const std::string& path, SavingObject content);
    // The save file as this run last read or wrote it: what merging tells this run's changes by.
    static inline std::string lastPath_;
    static inline SavingObject lastSeen_;
};

}  // namespace KorvelUtils
