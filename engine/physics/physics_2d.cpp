/*
 * Forwards 2D queries to the current engine's physics world and keeps the layer collision matrix.
 * Queries throw std::logic_error when the engine has no PhysicsModule. The matrix is static, so it
 * can be changed without one; the world compares its version at the next sync and refilters its
 * contacts.
 */
#include "engine/physics/physics_2d.hpp"

#include <stdexcept>
#include <string>

#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world_2d.hpp"

namespace {
PhysicsWorld2D& World(const char* query) {
    PhysicsModule* m = PhysicsModule::Find();
    if (!m)
        throw std::logic_error(std::string("Physics2D.") + query +
                               ": the engine has no PhysicsModule (add one with AddModule)");
    return m->World2D();
}

void CheckLayer(int layer, const char* what) {
    if (layer < 0 || layer >= Physics2D::kLayerCount)
        throw std::out_of_range(std::string("Physics2D.") + what + ": layer " + std::to_string(layer) +
                                " is outside 0 to 31");
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                float minDepth, float maxDepth) {
    return World("Raycast").Raycast(origin, direction, distance, layerMask, minDepth, maxDepth,
                                    queriesHitTriggers);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
    // The list comes sorted by smallest z, then highest id, so its front is the pick.
    auto all =
        World("OverlapPoint").OverlapPointAll(point, layerMask, minDepth, maxDepth, queriesHitTriggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth,
                                                    float maxDepth) {
    return World("OverlapPointAll").OverlapPointAll(point, layerMask, minDepth, maxDepth, queriesHitTriggers);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Both layers are checked before a bit changes, so a throw leaves the matrix as it was.
    CheckLayer(a, "IgnoreLayerCollision");
    CheckLayer(b, "IgnoreLayerCollision");
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (ignore) {
        // Both rows are kept in step so that argument order does not matter: ignoring 3 and 5 sets
        // bit 5 in row 3 and bit 3 in row 5.
        ignored_[ua] |= 1U << ub;
        ignored_[ub] |= 1U << ua;
    } else {
        ignored_[ua] &= ~(1U << ub);
        ignored_[ub] &= ~(1U << ua);
    }
    ++matrixVersion_;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    CheckLayer(a, "GetIgnoreLayerCollision");
    CheckLayer(b, "GetIgnoreLayerCollision");
    return !LayersCollide(a, b);
}

void Physics2D::ResetLayerCollisions() {
    ignored_.fill(0);
    ++matrixVersion_;
}

bool Physics2D::LayersCollide(int a, int b) {
    // Called from Box2D's contact filter, so a layer outside the matrix meets everything instead
    // of throwing.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return !((ignored_[static_cast<std::size_t>(a)] >> b) & 1U);
}
