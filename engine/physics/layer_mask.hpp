#pragma once
// Layer masks: bit n of a mask stands for physics layer n (0 to 31).

inline constexpr int kPhysicsLayerCount = 32;

/// Whether `layer` is in `mask`; a layer outside 0 to 31 is in no mask.
[[nodiscard]] constexpr bool LayerInMask(int layer, int mask) {
    return layer >= 0 && layer < kPhysicsLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1U) != 0;
}
