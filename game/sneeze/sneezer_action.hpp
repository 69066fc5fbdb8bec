#pragma once
// SneezerAction: one person of the sneeze-and-mask game. It walks between the spawner's waypoints,
// idles at each, and now and then prepares a sneeze that the player can interrupt with a tap; a
// sneeze while masked is protected, an open one leaves a contaminated area behind.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_event.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"

class MaskDragHandler;
class SneezeCounterMGMT;

class SneezerAction : public Component {
  public:
    /// Every live person, in creation order.
    static inline std::vector<SneezerAction*> instanceList;

    Ref<Rigidbody2D> rigidbodyRef;
    /// The worn-mask picture, shown by PutMask.
    Ref<GameObject> maskObj;
    /// Shown while an unmasked person's sneeze is interrupted; may be absent.
    Ref<GameObject> coverObj;
    /// The person's picture; the sign of its local x scale is the facing.
    Ref<Transform> spriteRoot;
    Ref<Animator> animatorRef;
    /// Objects with an audio source each: walking sounds.
    std::vector<Ref<GameObject>> walkRefs;
    /// Objects with an audio source each: idle sounds.
    std::vector<Ref<GameObject>> idleRefs;
    float minSneezeDelay = 8;
    float maxSneezeDelay = 10;
    float minPreparationTime = 8;
    float maxPreparationTime = 10;
    float minIdleTime = 1;
    float maxIdleTime = 2;
    /// World units per second.
    float movementSpeed = 0.8f;
    /// A waypoint is reached closer than this (world units).
    float radiusToStop = 1;
    std::string walkParameterName = "Walking";
    std::string prepareParameterName = "StartPreparation";
    std::string sneezeParameterName = "Sneeze";
    float walkVelocityTreshold = 0.1f;
    float spriteFlipTreshold = 0.1f;
    /// The contaminated area an open sneeze leaves; its root carries a DirtArea. May be empty.
    Template areaPrefab;
    GameEvent<> evSneezing;
    GameEvent<> evProtected;
    GameEvent<> evPreparation;
    GameEvent<> evInterruptedSneeze;

    /// Scales every person's sneeze delays and preparation times; the controller lowers it.
    static inline float delayMultiplyer = 1;

    bool isSneezing = false;
    bool isOnPreparation = false;
    bool isWaiting = false;
    Ref<Transform> currentWaypoint;
    /// The tray mask worn now, returned to its tray by RemoveMask.
    Ref<MaskDragHandler> maskHandler;
    bool isLookingRight = true;

    SneezerAction();
    [[nodiscard]] std::string_view TypeName() const override { return "SneezerAction"; }

    [[nodiscard]] bool HasMask() const { return hasMask_; }
    [[nodiscard]] bool IsInfected() const { return isInfected_; }
    void SetIsInfected(bool v) { isInfected_ = v; }

    /// The scoreboard of the scene.
    [[nodiscard]] static SneezeCounterMGMT& SneezeCounter();
    /// The spawner's first waypoint, where every new person heads first.
    [[nodiscard]] static Ref<Transform> FirstWayPoint();
    /// The spawner's waypoints, among which people roam.
    [[nodiscard]] static const std::vector<Ref<Transform>>& WayPoints();
    /// The body moves faster than walkVelocityTreshold.
    [[nodiscard]] bool IsWalking() const;
    /// Seconds to the next preparation, scaled by delayMultiplyer.
    [[nodiscard]] float RandomSneezeDelay() const;
    /// Seconds a preparation lasts, scaled by delayMultiplyer.
    [[nodiscard]] float RandomPreparationTime() const;
    /// Seconds of a pause at a waypoint (not scaled).
    [[nodiscard]] float RandomIdleTime() const;

    /// The nearest person without a mask within `maxDist` of `pos`; the earlier created on a tie,
    /// nullptr when there is none.
    [[nodiscard]] static SneezerAction* GetClosest(Vector2 pos, float maxDist);

    void PutMask(MaskDragHandler& mask);
    /// Takes the mask off and sends the tray mask back to its tray.
    void RemoveMask();

    // The sneeze cycle.
    void Preparation();
    void Sneezing();
    void InterruptSneeze();
    /// Ends a sneeze: the next preparation is scheduled and the person walks on. Scene data calls
    /// it at the end of the sneeze animation.
    void StartOver();

    /// Plays a random walking sound; the list must not be empty.
    void PlayAudioList();
    /// While standing, plays a random idle sound; the list must not be empty then.
    void PlayAudioIdleList();

    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    void OnFrameTick(float dt) override;
    void OnPointerOver() override;
    void OnContactEnter(Collider2D& other) override { OnContact(other); }
    void OnContactStay(Collider2D& other) override { OnContact(other); }
    void OnTriggerEnter(Collider2D& other) override { OnOverlap(other); }
    void OnTriggerStay(Collider2D& other) override { OnOverlap(other); }

  private:
    void GoToFirstWaypoint();
    void GoToNextWaypoint();
    void HeadFor(Ref<Transform> waypoint);
    void SetFlipSprite();
    void SetWalkAnimation();
    void OnContact(Collider2D& other);
    void OnOverlap(Collider2D& other);
    static void PlayRandom(const std::vector<Ref<GameObject>>& sources, const char* listName);
    /// The person on `go` or its nearest ancestor; nullptr when none.
    static SneezerAction* PersonOf(const GameObject& go);

    // Contacts in a crowd ask "whose person is this" on every physics step; a lookup by object
    // keeps that from searching components.
    static inline std::unordered_map<const GameObject*, SneezerAction*> byObject_;

    bool hasMask_ = false;
    bool isInfected_ = false;
};
