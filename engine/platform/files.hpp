#pragma once
// Reading and writing whole files that come from outside the program (saves, art, reports) without
// trusting what sits at the path: a FIFO, a device or a huge file is refused, never waited on or
// swallowed, and a write that does not reach the file whole is reported as failed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

/// How reading a file went.
enum class ReadStatus {
    Ok,
    Missing,     // nothing at the path (or a folder on the way is missing)
    NotRegular,  // a folder, FIFO, device or socket, after following links
    TooLarge,    // bigger than the caller's limit
    Denied,      // no permission to read
    Failed,      // any other error of the file system (may pass)
};

/// A file's bytes, or why they could not be read.
struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::vector<std::uint8_t> bytes;
    /// Why it failed, in a few words ("not a regular file", "Permission denied"); empty when Ok.
    std::string error;
};

/// Reads `path` whole when it is a regular file (links followed) of at most `maxBytes`. Opening never
/// blocks, so a FIFO in the file's place is refused at once.
ReadResult ReadRegular(const std::string& path, std::size_t maxBytes);

/// Creates or truncates `path` and writes `bytes` to it; empty on success, otherwise why not (a full
/// disk, `/dev/full`, a missing folder). Works on devices and pipes too, as a report may go there.
std::string WriteAll(const std::string& path, std::span<const std::uint8_t> bytes);
std::string WriteAll(const std::string& path, std::string_view text);
/// Writes all of `bytes` to the open file `fd`, going on after interruptions; empty or why not.
std::string WriteFully(int fd, std::span<const std::uint8_t> bytes);

}  // namespace Files
