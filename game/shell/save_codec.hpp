#pragma once
// The save file's byte format: a versioned binary encoding of our own for the five dictionaries.
//
//   "HYGSAVE" 0x00 | u32 version (1) | five sections in member order | u32 CRC-32 of all before it
//   section  = str member name | u32 entry count | entries sorted by key
//   entry    = str key | u32 value count | values (i32, f32 bits, f64 bits, u8 0/1, str)
//   str      = u32 byte length | UTF-8 bytes
// Integers are little-endian. Floats and doubles are stored bit for bit, so they round-trip exactly.
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace KorvelUtils {

struct SavingObject {
    std::map<std::string, std::vector<int>> intValues;
    std::map<std::string, std::vector<float>> floatValues;
    std::map<std::string, std::vector<double>> doubleValues;
    std::map<std::string, std::vector<bool>> boolValues;
    std::map<std::string, std::vector<std::string>> stringValues;
    bool operator==(const SavingObject&) const = default;
};

/// A save that cannot be read: wrong magic, unknown version, truncated, or a failed checksum.
class SaveFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace SaveCodec {
inline constexpr std::uint32_t kVersion = 1;
std::vector<std::uint8_t> Encode(const SavingObject& o);
/// The CRC-32 a save ends with, over the `n` bytes before it.
std::uint32_t Checksum(const std::uint8_t* data, std::size_t n);
/// Throws SaveFormatError for anything that is not a complete, intact save.
SavingObject Decode(const std::vector<std::uint8_t>& bytes);
}  // namespace SaveCodec

}  // namespace KorvelUtils
