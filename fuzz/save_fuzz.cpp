// Fuzzes the save file's decoder: a save on disk may be truncated, corrupt or random bytes. The input's
// last four bytes are overwritten with the right checksum first; otherwise almost every mutation would
// stop at the checksum and never reach the sections behind it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/shell/save_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (bytes.size() >= 4) {
        const std::size_t body = bytes.size() - 4;
        const std::uint32_t crc = KorvelUtils::SaveCodec::Checksum(bytes.data(), body);
        for (std::size_t i = 0; i < 4; ++i) bytes[body + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    try {
        auto o = KorvelUtils::SaveCodec::Decode(bytes);
        // Whatever decodes must encode back to the same bytes.
        if (KorvelUtils::SaveCodec::Encode(o) != bytes) __builtin_trap();
    } catch (const KorvelUtils::SaveFormatError&) {
    }
    return 0;
}
