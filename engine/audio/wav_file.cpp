/*
 * Converts between float samples and little-endian PCM files. Open puts down a header with zero
 * sizes, Write appends 16-bit samples and advances samples_, and Close seeks back to patch the
 * sizes from that count; SaveWav runs the three in a row. ReadWav loads the entire file and walks
 * its blocks to the first data block, keeping one channel.
 */
#include "engine/audio/wav_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kHeaderBytes = 44;
constexpr int kBytesPerSample = 2;

void PutU32(char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutU16(char* at, std::uint16_t v) {
    at[0] = static_cast<char>(v & 0xFF);
    at[1] = static_cast<char>(v >> 8);
}
std::uint32_t GetU32(const unsigned char* at) {
    // The top byte is made unsigned before its shift, since a set high bit would otherwise land in
    // an int's sign bit.
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
std::uint16_t GetU16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

std::array<char, kHeaderBytes> Header(int sampleRate, std::uint32_t samples) {
    std::array<char, kHeaderBytes> h{};
    const std::uint32_t dataBytes = samples * kBytesPerSample;
    std::memcpy(h.data(), "RIFF", 4);
    // 36 is the 44-byte header less the 8 bytes this size does not count, so 100 samples give 236
    // here and 200 in the data size.
    PutU32(h.data() + 4, 36 + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    PutU32(h.data() + 16, 16);  // size of the format block
    PutU16(h.data() + 20, 1);   // PCM
    PutU16(h.data() + 22, 1);   // mono
    PutU32(h.data() + 24, static_cast<std::uint32_t>(sampleRate));
    PutU32(h.data() + 28, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample);
    PutU16(h.data() + 32, kBytesPerSample);
    PutU16(h.data() + 34, 8 * kBytesPerSample);
    std::memcpy(h.data() + 36, "data", 4);
    PutU32(h.data() + 40, dataBytes);
    return h;
}

}  // namespace

bool WavWriter::Open(const std::string& path, int sampleRate) {
    // Opening a stream that is already open fails, so any previous file is finished first, before
    // its count is reset.
    Close();
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) return false;
    samples_ = 0;
    full_ = false;
    auto h = Header(sampleRate, 0);
    file_.write(h.data(), h.size());
    // The sizes stay 0 until Close knows them.
    return static_cast<bool>(file_);
}

bool WavWriter::Write(std::span<const float> samples) {
    if (!file_.is_open()) return false;
    // samples_ never passes maxSamples_, so the unsigned subtraction cannot wrap. With a limit of
    // 10 and 8 written, a span of 5 is cut to 2, and full_ makes later writes return false until
    // the next Open.
    if (samples.size() > maxSamples_ - samples_) {
        full_ = true;
        samples = samples.first(maxSamples_ - samples_);
    }
    std::vector<char> bytes(samples.size() * kBytesPerSample);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(samples[i], -1.0f, 1.0f);
        // 1 becomes 32767 and -1 becomes -32767; ReadWav divides by 32768, so full scale reads
        // back slightly under 1.
        const auto q = static_cast<std::int16_t>(std::lrint(v * 32767.0f));
        PutU16(bytes.data() + 2 * i, static_cast<std::uint16_t>(q));
    }
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    samples_ += static_cast<std::uint32_t>(samples.size());
    return !full_ && static_cast<bool>(file_);
}

bool WavWriter::Close() {
    if (!file_.is_open()) return true;
    // Only the two size fields change; the rest of the header is already right.
    std::array<char, 4> sizes{};
    PutU32(sizes.data(), 36 + samples_ * kBytesPerSample);
    file_.seekp(4);
    file_.write(sizes.data(), 4);
    PutU32(sizes.data(), samples_ * kBytesPerSample);
    file_.seekp(40);
    file_.write(sizes.data(), 4);
    // Read before closing to catch a failed seek or write; fail() afterwards catches a failed
    // final flush.
    const bool ok = static_cast<bool>(file_);
    file_.close();
    return ok && !file_.fail() && !full_;
}

WavData ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("ReadWav: cannot open '" + path + "'");
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("ReadWav: '" + path + "' is not a WAV file");
    WavData out;
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = GetU32(b.data() + at + 4);
        const unsigned char* body = b.data() + at + 8;
        const std::size_t avail = b.size() - (at + 8);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            if (GetU16(body) != 1) throw std::runtime_error("ReadWav: '" + path + "' is not PCM");
            out.channels = GetU16(body + 2);
            out.sampleRate = static_cast<int>(GetU32(body + 4));
            out.bitsPerSample = GetU16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!haveFormat || out.channels < 1 ||
                (out.bitsPerSample != 8 && out.bitsPerSample != 16 && out.bitsPerSample != 32))
                throw std::runtime_error("ReadWav: '" + path + "' has no usable format block");
            const std::size_t frame = static_cast<std::size_t>(out.channels) * (out.bitsPerSample / 8);
            // A size beyond the end of the file is cut to the bytes present; a size of 0 gives no
            // samples.
            const std::size_t bytes = std::min<std::size_t>(size, avail);
            out.samples.reserve(bytes / frame);
            // Only whole frames count: 16-bit stereo has 4-byte frames, so 10 bytes give 2
            // samples.
            for (std::size_t f = 0; f + frame <= bytes; f += frame) {
                const unsigned char* s = body + f;
                // 8-bit samples are unsigned around 128, so 0 reads as -1 and 255 as about 0.992.
                if (out.bitsPerSample == 8) out.samples.push_back((s[0] - 128) / 128.0f);
                if (out.bitsPerSample == 16)
                    out.samples.push_back(static_cast<std::int16_t>(GetU16(s)) / 32768.0f);
                if (out.bitsPerSample == 32)
                    out.samples.push_back(
                        static_cast<float>(static_cast<std::int32_t>(GetU32(s)) / 2147483648.0));
            }
            return out;
        }
        // Blocks are padded to an even length, so a size of 5 moves on by 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("ReadWav: '" + path + "' has no data block");
}

bool SaveWav(const std::string& path, const AudioClip& clip) {
    WavWriter w;
    if (!w.Open(path)) return false;
    // The result can be dropped because Close also reports a full file or a failed stream.
    w.Write(clip.Samples());
    return w.Close();
}
