#include "game/shell/save_manager.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace KorvelUtils {

std::string SaveManager::FilePath() {
    return Application::persistentDataPath() + "/" + fileName + "." + fileType;
}

SavingObject SaveManager::ValuesToObject() {
    return {intValues, floatValues, doubleValues, boolValues, stringValues};
}

void SaveManager::GetValuesFromObject(SavingObject o) {
    intValues = std::move(o.intValues);
    floatValues = std::move(o.floatValues);
    doubleValues = std::move(o.doubleValues);
    boolValues = std::move(o.boolValues);
    stringValues = std::move(o.stringValues);
}

namespace {
// Writes and flushes to disk before the rename, so the new name only ever points at whole bytes.
bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
#if defined(__unix__) || defined(__APPLE__)
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    ok = (::close(fd) == 0) && ok;
    return ok;
#else
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) error = "write failed";
    return static_cast<bool>(out);
#endif
}
}  // namespace

bool SaveManager::SaveValues() {
    const std::string path = FilePath();
    // A name of this process's own, so two runs saving at once never write the same temporary file.
    const std::string tmp = path + "." + std::to_string(static_cast<long long>(::getpid())) + ".tmp";
    std::string error;
    if (!WriteWhole(tmp, SaveCodec::Encode(ValuesToObject()), error)) {
        Log::Error("SaveManager: cannot write '" + tmp + "': " + error + "; the previous save is kept");
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error("SaveManager: cannot replace '" + path + "': " + ec.message() +
                   "; the previous save is kept");
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool SaveManager::LoadValues() {
    const std::string path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("SaveManager: cannot open '" + path + "'; nothing was loaded");
        return false;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        // The stream library throws on a failed read (a folder in the file's place, a disk error).
        Log::Error("SaveManager: cannot read '" + path + "': " + e.what() + "; nothing was loaded");
        return false;
    }
    if (in.bad()) {
        Log::Error("SaveManager: cannot read '" + path + "'; nothing was loaded");
        return false;
    }
    try {
        GetValuesFromObject(SaveCodec::Decode(bytes));
    } catch (const SaveFormatError& e) {
        Log::Error("SaveManager: '" + path + "': " + e.what() + "; nothing was loaded");
        return false;
    }
    return true;
}

}  // namespace KorvelUtils
