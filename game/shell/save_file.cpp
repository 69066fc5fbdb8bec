#include "game/shell/save_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/platform/files.hpp"

namespace KorvelUtils::SaveFile {

namespace fs = std::filesystem;

namespace {

// A save takes milliseconds; a run that keeps the lock longer is stopped or stuck.
constexpr auto kLockPatience = std::chrono::seconds(3);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

bool ProcessGone(long long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

/// The process id in "<save>.<digits>.tmp", or -1 when `name` is no temporary file of `saveName`.
long long TemporaryOwner(const std::string& name, const std::string& saveName) {
    const std::string suffix = ".tmp";
    if (name.size() <= saveName.size() + 1 + suffix.size() ||
        name.compare(0, saveName.size(), saveName) != 0 || name[saveName.size()] != '.' ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits =
        name.substr(saveName.size() + 1, name.size() - saveName.size() - 1 - suffix.size());
    if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits);
}

int OpenExclusive(const std::string& path) {
    int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
#ifdef O_NOFOLLOW
    flags |= O_NOFOLLOW;
#endif
    int fd = ::open(path.c_str(), flags, 0644);
#ifdef O_NOFOLLOW
    // A file system without O_NOFOLLOW: O_EXCL alone never follows a link either.
    if (fd < 0 && (errno == EINVAL || errno == ENOTSUP || errno == ENOSYS))
        fd = ::open(path.c_str(), flags & ~O_NOFOLLOW, 0644);
#endif
    return fd;
}

std::string WriteAndFlush(int fd, const std::vector<std::uint8_t>& bytes) {
    if (std::string error = Files::WriteFully(fd, bytes); !error.empty()) return error;
    // Whole bytes on disk before the rename, so the save's name never points at a partial file. Some
    // file systems (the browser's) have nothing to flush.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return std::strerror(errno);
    return {};
}

void SyncFolder(const std::string& savePath) {
    const fs::path dir = fs::path(savePath).parent_path();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);  // the rename lasts through a power cut; best effort
    ::close(fd);
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

Lock::Lock(const std::string& savePath) {
    int flags = O_RDWR | O_CREAT | O_CLOEXEC;
#ifdef O_NOFOLLOW
    flags |= O_NOFOLLOW;
#endif
    fd_ = ::open((savePath + ".lock").c_str(), flags, 0644);
    if (fd_ < 0) return;  // a folder we cannot write to: the save itself will say so
    const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // EWOULDBLOCK: another run holds it. Anything else: this platform has no locks.
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) return;
        std::this_thread::sleep_for(kLockRetry);
    }
}

Lock::~Lock() {
    if (fd_ < 0) return;
    if (held_) ::flock(fd_, LOCK_UN);
    ::close(fd_);  // the lock file stays: removing it would let two runs lock two different files
}

std::string TemporaryPath(const std::string& savePath) {
    return savePath + "." + std::to_string(static_cast<long long>(::getpid())) + ".tmp";
}

void RemoveStaleTemporaries(const std::string& savePath, bool locked) {
    const fs::path save(savePath);
    const std::string saveName = save.filename().string();
    const long long self = ::getpid();
    std::error_code ec;
    for (fs::directory_iterator it(save.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const long long owner = TemporaryOwner(it->path().filename().string(), saveName);
        if (owner < 0 || !(locked || owner == self || ProcessGone(owner))) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);  // a link is removed itself, never what it points at
    }
}

std::string Replace(const std::string& savePath, const std::vector<std::uint8_t>& bytes) {
    const std::string tmp = TemporaryPath(savePath);
    int fd = OpenExclusive(tmp);
    if (fd < 0 && errno == EEXIST) {
        // Something was put at our temporary name since the clean-up: remove it (a link itself, not
        // its target) and try once more; what is there again is refused.
        ::unlink(tmp.c_str());
        fd = OpenExclusive(tmp);
    }
    if (fd < 0) return "cannot write '" + tmp + "': " + std::strerror(errno);
    std::string error = WriteAndFlush(fd, bytes);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (error.empty() && ::rename(tmp.c_str(), savePath.c_str()) != 0)
        error = "cannot replace '" + savePath + "': " + std::strerror(errno);
    else if (!error.empty())
        error = "cannot write '" + tmp + "': " + error;
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    SyncFolder(savePath);
    return {};
}

std::string MoveAside(const std::string& savePath, std::string& error) {
    const std::string base = savePath + ".unreadable-" + UtcStamp();
    for (int n = 1; n <= 100; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (::rename(savePath.c_str(), aside.c_str()) == 0) return aside;
        error = std::strerror(errno);
        return {};
    }
    error = "too many unreadable saves kept already";
    return {};
}

}  // namespace KorvelUtils::SaveFile
