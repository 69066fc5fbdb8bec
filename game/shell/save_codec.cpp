/*
 * Turns the five value maps of a SavingObject into bytes and back. The layout is an 8-byte header,
 * a version, one section per value type and a checksum over everything before it. Decode verifies
 * header, checksum and version before it reads the sections, and a failed check throws
 * SaveFormatError. Encode and Decode must name the same sections in the same order and with the
 * same value widths, so a change to one needs the matching change to the other.
 */
#include "game/shell/save_codec.hpp"

#include <array>
#include <bit>
#include <cstring>

namespace KorvelUtils::SaveCodec {

// The common reflected CRC-32. The table, built once on the first call, holds the result of eight
// bit steps for each byte value, so the loop advances a whole byte at a time.
std::uint32_t Checksum(const std::uint8_t* data, std::size_t n) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

// The closing zero is part of the header: all eight bytes are written and compared.
constexpr char kMagic[8] = {'H', 'Y', 'G', 'S', 'A', 'V', 'E', '\0'};

class Writer {
  public:
    std::vector<std::uint8_t> out;
    // Shifting puts the low byte first whatever the machine's own byte order: 258 becomes 2, 1, 0,
    // 0.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Str(const std::string& s) {
        // With the length in front, a string may contain zero bytes and needs no terminator.
        U32(static_cast<std::uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    void Value(int v) { U32(static_cast<std::uint32_t>(v)); }
    // Storing the bit pattern brings back the exact value, with no rounding through text.
    void Value(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void Value(double v) { U64(std::bit_cast<std::uint64_t>(v)); }
    void Value(bool v) { out.push_back(v ? 1 : 0); }
    void Value(const std::string& v) { Str(v); }
    template <typename T>
    void Section(const char* name, const std::map<std::string, std::vector<T>>& m) {
        Str(name);
        U32(static_cast<std::uint32_t>(m.size()));
        for (const auto& [key, list] : m) {
            Str(key);
            U32(static_cast<std::uint32_t>(list.size()));
            // Iterating a vector of bool may yield a proxy object; the cast makes it a real bool,
            // which selects the one-byte overload.
            for (const auto& v : list) Value(static_cast<T>(v));
        }
    }
};

class Reader {
  public:
    Reader(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    void Need(std::size_t k, const char* what) {
        // pos_ never passes n_, so this subtraction cannot wrap, whereas pos_ + k might.
        if (n_ - pos_ < k)
            throw SaveFormatError(std::string("save file is truncated (while reading ") + what + ")");
    }
    std::uint32_t U32(const char* what) {
        Need(4, what);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(d_[pos_++]) << (8 * i);
        return v;
    }
    std::uint64_t U64(const char* what) {
        Need(8, what);
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(d_[pos_++]) << (8 * i);
        return v;
    }
    std::string Str(const char* what) {
        std::uint32_t len = U32(what);
        Need(len, what);
        std::string s(reinterpret_cast<const char*>(d_ + pos_), len);
        pos_ += len;
        return s;
    }
    /// A count that cannot exceed what is left (each item takes at least `minBytes`).
    std::uint32_t Count(std::size_t minBytes, const char* what) {
        // The product is taken in 64 bits so it cannot wrap. With 10 bytes left, a count of 3 at 4
        // bytes each needs 12 and is refused before Section reserves memory for it.
        std::uint32_t c = U32(what);
        if (static_cast<std::uint64_t>(c) * minBytes > n_ - pos_)
            throw SaveFormatError(std::string("save file is truncated or corrupt (") + what +
                                  " count too large)");
        return c;
    }
    void Read(int& v) { v = static_cast<int>(U32("an integer")); }
    void Read(float& v) { v = std::bit_cast<float>(U32("a float")); }
    void Read(double& v) { v = std::bit_cast<double>(U64("a double")); }
    void Read(std::string& v) { v = Str("a string"); }
    bool ReadBool() {
        Need(1, "a boolean");
        std::uint8_t b = d_[pos_++];
        if (b > 1) throw SaveFormatError("save file is corrupt (a boolean that is neither 0 nor 1)");
        return b == 1;
    }
    template <typename T>
    void Section(const char* name, std::size_t valueBytes, std::map<std::string, std::vector<T>>& m) {
        if (Str("a section name") != name)
            throw SaveFormatError(std::string("save file is corrupt (expected the section ") + name + ")");
        // The smallest entry is 8 bytes: a key length and a value count of 4 bytes each, with an
        // empty key and list.
        std::uint32_t entries = Count(8, "entry");
        std::string previous;
        for (std::uint32_t i = 0; i < entries; ++i) {
            std::string key = Str("a key");
            // Encode walks a std::map, so keys arrive strictly ascending. An equal key is a
            // duplicate, which emplace would otherwise drop silently.
            if (i > 0 && key <= previous) throw SaveFormatError("save file is corrupt (keys out of order)");
            std::uint32_t count = Count(valueBytes, "value");
            std::vector<T> list;
            list.reserve(count);
            for (std::uint32_t k = 0; k < count; ++k) {
                // Booleans have their own reader because a byte above 1 must be refused.
                if constexpr (std::is_same_v<T, bool>) {
                    list.push_back(ReadBool());
                } else {
                    T v{};
                    Read(v);
                    list.push_back(std::move(v));
                }
            }
            m.emplace(key, std::move(list));
            previous = std::move(key);
        }
    }
    [[nodiscard]] std::size_t Pos() const { return pos_; }

  private:
    // Borrowed, not copied: the buffer has to outlive the reader.
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::uint8_t> Encode(const SavingObject& o) {
    Writer w;
    w.out.insert(w.out.end(), kMagic, kMagic + 8);
    w.U32(kVersion);
    w.Section("intValues", o.intValues);
    w.Section("floatValues", o.floatValues);
    w.Section("doubleValues", o.doubleValues);
    w.Section("boolValues", o.boolValues);
    w.Section("stringValues", o.stringValues);
    // The checksum is computed before U32 appends it, so it does not cover itself.
    w.U32(Checksum(w.out.data(), w.out.size()));
    return w.out;
}

SavingObject Decode(const std::vector<std::uint8_t>& bytes) {
    // Header, version and checksum alone take 8 + 4 + 4 = 16 bytes. The size test comes first so
    // that neither memcmp nor the subtraction below runs on a shorter buffer.
    if (bytes.size() < 16 || std::memcmp(bytes.data(), kMagic, 8) != 0)
        throw SaveFormatError("not a save file (missing the save header)");
    const std::size_t body = bytes.size() - 4;
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<std::uint32_t>(bytes[body + static_cast<std::size_t>(i)]) << (8 * i);
    if (Checksum(bytes.data(), body) != stored)
        throw SaveFormatError("save file is truncated or corrupt (checksum mismatch)");
    // The reader sees neither header nor checksum, and its position counts from the version, which
    // is why the final test compares with body - 8.
    Reader r(bytes.data() + 8, body - 8);
    std::uint32_t version = r.U32("the version");
    if (version != kVersion)
        throw SaveFormatError("save file has version " + std::to_string(version) +
                              "; this game reads version " + std::to_string(kVersion));
    SavingObject o;
    // The number is the least a value can occupy, used to bound the counts; a string needs at
    // least its 4-byte length.
    r.Section("intValues", 4, o.intValues);
    r.Section("floatValues", 4, o.floatValues);
    r.Section("doubleValues", 8, o.doubleValues);
    r.Section("boolValues", 1, o.boolValues);
    r.Section("stringValues", 4, o.stringValues);
    if (r.Pos() != body - 8) throw SaveFormatError("save file is corrupt (bytes after the last section)");
    return o;
}

}  // namespace KorvelUtils::SaveCodec
