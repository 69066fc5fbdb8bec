#pragma once
// SaveManager: a class-wide store of named lists of simple values, saved to "save.gd" in the
// persistent data directory.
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

    /// Writes the state to the save file. The bytes go to a temporary file that replaces the old
    /// save only once complete, so a crash mid-write leaves the old save. False (logged) on failure.
    static bool SaveValues();
    /// Replaces the state with the save file's content when the file exists. A file that cannot be
    /// read or decoded is logged and the state stays as it was; false then.
    static bool LoadValues();
    /// "<persistent data directory>/save.gd".
    static std::string FilePath();

    static SavingObject ValuesToObject();
    static void GetValuesFromObject(SavingObject savingObject);
};

}  // namespace KorvelUtils
