#pragma once
// Physics2D: queries against the 2D physics world and the layer collision matrix. Queries see the
// transforms as they are at the moment of the call. They need a PhysicsModule in the engine.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/mathf.hpp"
#include "engine/core/vector.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/scene/object.hpp"

class Collider2D;
class GameObject;

/// The first thing a 2D ray met. Point and normal are 3D with z = 0; empty when nothing was hit.
struct RaycastHit2D {
    Vector3 point{};
    /// Along the ray from its origin, in world units.
    float distance = 0;
    /// The surface normal at the point, pointing out of the collider.
    Vector3 normal{};
    Ref<Collider2D> collider;
    /// The collider's own object.
    Ref<GameObject> gameObject;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Queries against the 2D physics world and the layer collision matrix.
class Physics2D {
  public:
    static constexpr int kLayerCount = kPhysicsLayerCount;
    /// A layer mask with every layer in it.
    static constexpr int AllLayers = ~0;
    /// Whether ray casts and point queries see trigger colliders.
    static inline bool queriesHitTriggers = true;

    /// The closest collider along the ray from `origin` in `direction` (any length) within
    /// `distance`, on a layer of `layerMask`, whose object's z lies in [minDepth, maxDepth]. A ray
    /// that starts inside a collider does not hit that collider.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = AllLayers, float minDepth = -Mathf::Infinity,
                                float maxDepth = Mathf::Infinity);
    /// The collider that contains `point`: the one with the smallest z (nearest a camera looking
    /// down +z), the latest created on a tie; nullptr when none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers,
                                    float minDepth = -Mathf::Infinity, float maxDepth = Mathf::Infinity);
    /// Every collider that contains `point`, in the order OverlapPoint picks from (first = its pick).
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers,
                                                    float minDepth = -Mathf::Infinity,
                                                    float maxDepth = Mathf::Infinity);

    /// Makes colliders on layers `a` and `b` pass through each other unnoticed (or meet again).
    /// Layers are 0 to 31; others are an error. The matrix is a project setting: it outlives scenes.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b);
    /// Every layer meets every layer again.
    static void ResetLayerCollisions();
    /// Whether colliders on these layers meet (tolerates any int, for the world's filter).
    [[nodiscard]] static bool LayersCollide(int a, int b);
    /// Changes whenever the matrix changes.
    [[nodiscard]] static unsigned long long MatrixVersion() { return matrixVersion_; }

  private:
    static inline std::array<std::uint32_t, kLayerCount> ignored_{};
    static inline unsigned long long matrixVersion_ = 0;
};
