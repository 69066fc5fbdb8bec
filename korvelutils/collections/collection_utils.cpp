/*
 * Builds runs of consecutive integers, and grids or blocks whose cells hold their own index plus
 * an offset. The list form clamps its count and hands over to the array form, while the scalar
 * overloads widen their arguments and hand over to the all-vector ones. Sizes are checked before
 * any cell is written.
 */
#include "korvelutils/collections/collection_utils.hpp"

namespace KorvelUtils::CollectionUtils {

std::vector<int> NaturalsList(int quantity, int start) {
    return NaturalsArray(quantity < 0 ? 0 : quantity, start);
}

std::vector<int> NaturalsArray(int quantity, int start) {
    std::vector<int> out;
    // The check comes before the conversion to an unsigned size, so -1 throws instead of
    // requesting a huge reservation.
    out.reserve(detail::CheckedExtent(quantity, "NaturalsArray"));
    // Computed wide and wrapped back, so a start near the int bound cannot overflow.
    for (int i = 0; i < quantity; ++i) out.push_back(static_cast<int>(static_cast<long long>(start) + i));
    return out;
}

Array2D<Vector2Int> Naturals2(Vector2Int quantity, Vector2Int start) {
    Array2D<Vector2Int> grid(quantity.x, quantity.y);
    // For quantity (2, 3) and start (5, 5), the last cell is (1, 2), holding (6, 7).
    for (int i = 0; i < quantity.x; ++i)
        for (int j = 0; j < quantity.y; ++j) grid(i, j) = Vector2Int{i, j} + start;
    return grid;
}
Array2D<Vector2Int> Naturals2(int quantity, int start) {
    return Naturals2({quantity, quantity}, {start, start});
}
Array2D<Vector2Int> Naturals2(int quantity, Vector2Int start) {
    return Naturals2({quantity, quantity}, start);
}
Array2D<Vector2Int> Naturals2(Vector2Int quantity, int start) { return Naturals2(quantity, {start, start}); }

Array3D<Vector3Int> Naturals3(Vector3Int quantity, Vector3Int start) {
    Array3D<Vector3Int> block(quantity.x, quantity.y, quantity.z);
    // The last index runs fastest, matching the block's flat storage order.
    for (int i = 0; i < quantity.x; ++i)
        for (int j = 0; j < quantity.y; ++j)
            for (int k = 0; k < quantity.z; ++k) block(i, j, k) = Vector3Int{i, j, k} + start;
    return block;
}
Array3D<Vector3Int> Naturals3(int quantity, int start) {
    return Naturals3({quantity, quantity, quantity}, {start, start, start});
}
Array3D<Vector3Int> Naturals3(int quantity, Vector3Int start) {
    return Naturals3({quantity, quantity, quantity}, start);
}
Array3D<Vector3Int> Naturals3(Vector3Int quantity, int start) {
    return Naturals3(quantity, {start, start, start});
}

}  // namespace KorvelUtils::CollectionUtils
