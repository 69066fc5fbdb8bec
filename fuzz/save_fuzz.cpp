// Fuzzes the save file's decoder: a save on disk may be truncated, corrupt or random bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/shell/save_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    try {
        auto o = KorvelUtils::SaveCodec::Decode(bytes);
        // Whatever decodes must encode back to the same bytes.
        if (KorvelUtils::SaveCodec::Encode(o) != bytes) __builtin_trap();
    } catch (const KorvelUtils::SaveFormatError&) {
    }
    return 0;
}
