/*
 * Reads and writes whole files through POSIX descriptors, turning each failure into a status or a
 * text instead of throwing for it. Reading opens first, then checks type and size on the
 * descriptor, and only then loops over partial reads. Both WriteAll forms end in WriteFully, which
 * loops over partial writes.
 */
#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Files {

namespace {
ReadResult Fail(ReadStatus status, std::string error) { return {status, {}, std::move(error)}; }

ReadStatus StatusOf(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return ReadStatus::Missing;
        case EACCES:
        case EPERM:
            return ReadStatus::Denied;
        default:
            return ReadStatus::Failed;
    }
}
}  // namespace

ReadResult ReadRegular(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because later calls may overwrite errno.
        const int err = errno;
        return Fail(StatusOf(err), std::strerror(err));
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Fail(ReadStatus::Failed, std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail(ReadStatus::NotRegular,
                    S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return Fail(ReadStatus::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
    }
    ReadResult r{ReadStatus::Ok, {}, {}};
    r.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t done = 0;
    // One byte more than the size, to notice a file that grows while it is read.
    while (done < r.bytes.size()) {
        const ssize_t n = ::read(fd, r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return Fail(ReadStatus::Failed, std::strerror(err));
        }
        // End of file; a file that shrank since the size check simply gives fewer bytes.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (done > maxBytes) {
            ::close(fd);
            return Fail(ReadStatus::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        // A full buffer means the file grew. With maxBytes 100 and a size of 10, the buffer goes
        // 11, 22, 44, 88, 101; the cap leaves room for the one byte that proves the file too
        // large.
        if (done == r.bytes.size()) r.bytes.resize(std::min(r.bytes.size() * 2, maxBytes + 1));
    }
    ::close(fd);
    r.bytes.resize(done);
    return r;
}

std::string WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, since retrying it could loop forever.
        if (n <= 0) return n < 0 ? std::strerror(errno) : "nothing more could be written";
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::string WriteAll(const std::string& path, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error = WriteFully(fd, bytes);
    // Some file systems report a failed write only on close, so its result counts too, but an
    // earlier error is kept as the cause.
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

std::string WriteAll(const std::string& path, std::string_view text) {
    return WriteAll(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Files
