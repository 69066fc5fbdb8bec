#pragma once
// The one shared random generator. Draw order is fixed, so a seeded run repeats exactly.
#include <cstdint>

/// The one shared random generator; draw order is fixed, so a seeded run repeats exactly.
class Random {
  public:
    /// Restarts the shared generator from `seed`.
    static void InitState(std::uint64_t seed);
    /// Uniform integer in [min, max); an empty range (max <= min) gives min.
    static int Range(int min, int max);
    /// Uniform float in [min, max] with both ends possible; min = max gives the bound, and
    /// min > max draws between them all the same.
    static float Range(float min, float max);
    /// Uniform float in [0, 1], both ends possible.
    static float value();
    /// Raw 32 bits, for code that builds its own draws.
    static std::uint32_t NextUInt();

  private:
    static inline std::uint64_t state_ = 0x853c49e6748fea9bULL;
};
