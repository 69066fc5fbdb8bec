/*
 * Moves a person by setting its body's velocity and runs the sneeze cycle through delayed calls.
 * Preparation schedules Sneezing, a tap during preparation leads to InterruptSneeze instead, and
 * StartOver schedules the next round of the cycle. The flags isWaiting, isOnPreparation and
 * isSneezing tell the frame tick whether to hold the body still. Waypoints, the end-of-game flag
 * and the score come from the spawner and the scoreboard, so both instances must exist while
 * people are active.
 */
#include "game/sneeze/sneezer_action.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "game/sneeze/dirt_area.hpp"
#include "game/sneeze/mask_drag_handler.hpp"
#include "game/sneeze/sneeze_counter_mgmt.hpp"
#include "game/sneeze/sneeze_spawner.hpp"
#include "korvelutils/collections/collection_core.hpp"
#include "korvelutils/collections/vector_core.hpp"

using namespace KorvelUtils;

SneezerAction::SneezerAction() {
    // These names must match the strings given to Invoke further down; renaming one side alone
    // breaks the delayed call.
    Callable("Preparation", &SneezerAction::Preparation);
    Callable("Sneezing", &SneezerAction::Sneezing);
    Callable("GoToNextWaypoint", &SneezerAction::GoToNextWaypoint);
}

// ---- Properties -----------------------------------------------------------------------------------

SneezeCounterMGMT& SneezerAction::SneezeCounter() { return *SneezeCounterMGMT::instance; }
Ref<Transform> SneezerAction::FirstWayPoint() { return SneezeSpawner::instance->firstWayPoint; }
// Returns a reference into the spawner, so it must not be kept beyond the spawner's life.
const std::vector<Ref<Transform>>& SneezerAction::WayPoints() { return SneezeSpawner::instance->wayPoints; }

bool SneezerAction::IsWalking() const { return rigidbodyRef->Velocity().magnitude() > walkVelocityTreshold; }
float SneezerAction::RandomSneezeDelay() const {
    // The scale is applied at the draw: 8 to 10 seconds at a scale of 0.9 become 7.2 to 9, and a
    // delay already scheduled keeps its length.
    return Random::Range(minSneezeDelay, maxSneezeDelay) * delayMultiplyer;
}
float SneezerAction::RandomPreparationTime() const {
    return Random::Range(minPreparationTime, maxPreparationTime) * delayMultiplyer;
}
float SneezerAction::RandomIdleTime() const { return Random::Range(minIdleTime, maxIdleTime); }

// ---- Registry and masks ----------------------------------------------------------------------------

void SneezerAction::OnCreate() {
    ClassWide::Keep<&instanceList>();
    ClassWide::Keep<&byObject_>();
    instanceList.push_back(this);
    // try_emplace keeps an existing entry, so if one object carried two persons the first would
    // stay registered.
    byObject_.try_emplace(&GetGameObject(), this);
}

void SneezerAction::OnDestroy() {
    std::erase(instanceList, this);
    // Erases the entry only if it points to this person, since the object may be registered to
    // another one.
    if (auto it = byObject_.find(&GetGameObject()); it != byObject_.end() && it->second == this)
        byObject_.erase(it);
}

SneezerAction* SneezerAction::PersonOf(const GameObject& go) {
    // Starts at the object itself and climbs through its parents, so a collider on a child finds
    // the person on the body above it.
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent())
        if (auto it = byObject_.find(&t->GetGameObject()); it != byObject_.end()) return it->second;
    return nullptr;
}

SneezerAction* SneezerAction::GetClosest(Vector2 pos, float maxDist) {
    if (instanceList.empty()) return nullptr;
    const Vector3 point{pos.x, pos.y, 0};
    auto distance = [&](const SneezerAction* sa) {
        return VectorExtension::DistanceTo(sa->GetTransform().Position(), point);
    };
    // Masked and distant people are filtered out first, so a masked person standing closer cannot
    // hide an unmasked one. A distance of exactly maxDist still qualifies.
    std::vector<SneezerAction*> candidates;
    for (SneezerAction* sa : instanceList)
        if (!sa->HasMask() && distance(sa) <= maxDist) candidates.push_back(sa);
    return CollectionExtension::MinElement(candidates, distance);
}

// Changes the person's side only; the tray mask hides itself in MaskDragHandler::AttachToPerson.
void SneezerAction::PutMask(MaskDragHandler& mask) {
    hasMask_ = true;
    maskHandler = &mask;
    maskObj->SetActive(true);
}

void SneezerAction::RemoveMask() {
    hasMask_ = false;
    // The worn-mask picture hides itself; only the tray mask is sent back here.
    if (MaskDragHandler* mask = maskHandler.Get()) mask->GoBack();
    maskHandler = nullptr;
}

// ---- Walking ----------------------------------------------------------------------------------------

void SneezerAction::OnFirstFrame() {
    // The sneeze timer runs independently of walking, so a preparation can begin on the way to a
    // waypoint or during a pause.
    Invoke("Preparation", RandomSneezeDelay());
    GoToFirstWaypoint();
}

void SneezerAction::GoToFirstWaypoint() {
    if (SneezeSpawner::gameEnded) return;
    HeadFor(FirstWayPoint());
}

void SneezerAction::GoToNextWaypoint() {
    if (SneezeSpawner::gameEnded) return;
    // The draw does not exclude the waypoint just reached, so a person may pause at the same place
    // again.
    HeadFor(CollectionExtension::RandomElement(WayPoints()));
}

void SneezerAction::HeadFor(Ref<Transform> waypoint) {
    // Clearing the flag lets the frame tick detect the next arrival.
    isWaiting = false;
    currentWaypoint = waypoint;
    // An offset of (3, 4, 0) normalizes to (0.6, 0.8, 0), which at the default speed of 0.8 gives
    // a velocity of (0.48, 0.64).
    const Vector3 dir = (currentWaypoint->Position() - GetTransform().Position()).normalized();
    rigidbodyRef->SetVelocity(Vector2{dir.x, dir.y} * movementSpeed);
}

void SneezerAction::OnFrameTick(float) {
    if (SneezeSpawner::gameEnded) return;
    Rigidbody2D& body = *rigidbodyRef;
    const Vector3 target = currentWaypoint->Position();
    const float d = Vector2::Distance({target.x, target.y}, body.Position());
    if (isWaiting) {
        // Repeated each frame so that a push from another body does not make a standing person
        // drift.
        body.SetVelocity(Vector2::zero());
    } else if (d < radiusToStop && !isOnPreparation && !isSneezing) {
        // Set before the next move is chosen: the following ticks take the waiting branch, so one
        // arrival schedules one departure. GoToNextWaypoint clears it again.
        isWaiting = true;
        body.SetVelocity(Vector2::zero());
        if (currentWaypoint == FirstWayPoint())
            GoToNextWaypoint();  // no pause at the entrance
        else
            Invoke("GoToNextWaypoint", RandomIdleTime());
    } else if (isOnPreparation || isSneezing) {
        // A GoToNextWaypoint scheduled before the preparation may still fire during it, clearing
        // isWaiting and setting a velocity. This branch stops the body again.
        body.SetVelocity(Vector2::zero());
    }
    // Both calls read the velocity, so they come after the branches above have settled it.
    SetFlipSprite();
    SetWalkAnimation();
}

void SneezerAction::SetFlipSprite() {
    const float vx = rigidbodyRef->Velocity().x;
    auto absolute = [](float x) { return std::fabs(x); };
    auto negative = [](float x) { return -std::fabs(x); };
    // The two thresholds leave a dead band: at the default 0.1, a speed between -0.1 and 0.1 keeps
    // the current facing, so a nearly still person does not flicker. The absolute value sets the
    // sign outright, turning an x scale of 2 into -2 and back without changing its size.
    if (!isLookingRight && vx >= spriteFlipTreshold) {
        spriteRoot->SetLocalScale(VectorExtension::WithX(spriteRoot->LocalScale(), absolute));
        isLookingRight = true;
    }
    if (isLookingRight && vx <= -spriteFlipTreshold) {
        spriteRoot->SetLocalScale(VectorExtension::WithX(spriteRoot->LocalScale(), negative));
        isLookingRight = false;
    }
}

void SneezerAction::SetWalkAnimation() { animatorRef->SetBool(walkParameterName, IsWalking()); }

// ---- The sneeze cycle --------------------------------------------------------------------------

void SneezerAction::Preparation() {
    if (SneezeSpawner::gameEnded) return;
    evPreparation.Invoke();
    isOnPreparation = true;
    // Besides holding the body, this makes OnContact ignore bumps during the preparation.
    isWaiting = true;
    rigidbodyRef->SetVelocity(Vector2::zero());
    animatorRef->SetTrigger(prepareParameterName);
    // Sneezing requires isOnPreparation, which is set above, when this delay ends.
    Invoke("Sneezing", RandomPreparationTime());
}

void SneezerAction::Sneezing() {
    if (SneezeSpawner::gameEnded) return;
    if (!isOnPreparation) return;  // interrupted meanwhile
    rigidbodyRef->SetVelocity(Vector2::zero());
    isSneezing = true;
    isOnPreparation = false;
    animatorRef->SetTrigger(sneezeParameterName);
    if (!HasMask()) {
        // Without an area template nothing is left on the floor, but evSneezing is still raised.
        if (areaPrefab) {
            Transform& self = GetTransform();
            GameObject& area = Instantiate(areaPrefab, self.Position(), self.Rotation());
            DirtArea* dirt = area.GetComponent<DirtArea>();
            if (!dirt)
                throw std::invalid_argument("SneezerAction.Sneezing: the area template \"" + areaPrefab.name +
                                            "\" has no DirtArea on its root");
            // The area takes over the person's state at this moment; one left by a healthy person
            // infects nobody in OnOverlap.
            dirt->SetIsInfected(IsInfected());
        }
        evSneezing.Invoke();
    } else {
        SneezeCounterMGMT& counter = SneezeCounter();
        counter.protectedCount += 1;
        counter.UpdateCount();
        evProtected.Invoke();
    }
}

// Scores the interruption and plays the sneeze animation early. A masked person raises both the
// protected and the avoided count, two points with multipliers of 1; an unmasked one raises only
// the avoided count and shows the cover, if there is one.
void SneezerAction::InterruptSneeze() {
    if (SneezeSpawner::gameEnded) return;
    isSneezing = true;
    isOnPreparation = false;
    animatorRef->SetTrigger(sneezeParameterName);
    // Drops the pending Sneezing call, so the interrupted sneeze does not go off later as well.
    CancelInvoke();
    SneezeCounterMGMT& counter = SneezeCounter();
    if (HasMask()) {
        counter.protectedCount += 1;
        counter.UpdateCount();
    } else if (GameObject* cover = coverObj.Get()) {
        cover->SetActive(true);
    }
    counter.sneezeCount += 1;
    counter.UpdateCount();
    evInterruptedSneeze.Invoke();
}

void SneezerAction::StartOver() {
    if (SneezeSpawner::gameEnded) return;
    if (GameObject* cover = coverObj.Get()) cover->SetActive(false);
    // Must be cleared for the walk started below, because the frame tick stops the body while it
    // is set.
    isSneezing = false;
    Invoke("Preparation", RandomSneezeDelay());
    GoToNextWaypoint();
}

// ---- Hooks ------------------------------------------------------------------------------------

void SneezerAction::OnPointerOver() {
    // InterruptSneeze clears isOnPreparation, so a second tap on the same sneeze has no effect.
    if (Input::GetMouseButtonDown(0) && isOnPreparation) InterruptSneeze();
}

void SneezerAction::OnContact(Collider2D& other) {
    GameObject& go = other.GetGameObject();
    // A waiting person stays put; the one still walking turns away. Enter and stay contacts both
    // arrive here, so it may draw a new waypoint repeatedly while they touch.
    if (!go.CompareTag("People") || isWaiting) return;
    GoToNextWaypoint();
    // The other person's collider may sit on a child of its body.
    if (SneezerAction* sa = PersonOf(go); sa && sa->isWaiting) sa->rigidbodyRef->SetVelocity(Vector2::zero());
}

void SneezerAction::OnOverlap(Collider2D& other) {
    GameObject& go = other.GetGameObject();
    if (!go.CompareTag("DirtArea")) return;
    const DirtArea* area = go.GetComponent<DirtArea>();
    if (!area)
        throw std::invalid_argument("SneezerAction: '" + go.Name() +
                                    "' is tagged \"DirtArea\" but has no DirtArea");
    // Contact only ever sets the flag: an uninfected area does not cure an infected person.
    if (area->IsInfected()) SetIsInfected(true);
}

// ---- Sounds ------------------------------------------------------------------------------------

void SneezerAction::PlayRandom(const std::vector<Ref<GameObject>>& sources, const char* listName) {
    // Checked before the random pick, which needs at least one element; the list name tells which
    // scene list to fill.
    if (sources.empty())
        throw std::out_of_range(std::string("SneezerAction: ") + listName +
                                " is empty; there is no sound to play");
    const Ref<GameObject>& go = CollectionExtension::RandomElement(sources);
    AudioSource* source = go->GetComponent<AudioSource>();
    if (!source)
        throw std::invalid_argument(std::string("SneezerAction: '") + go->Name() + "' in " + listName +
                                    " has no AudioSource");
    source->Play();
}

void SneezerAction::PlayAudioList() { PlayRandom(walkRefs, "walkRefs"); }

void SneezerAction::PlayAudioIdleList() {
    // The flag is tested first, so an empty idle list does not throw while the person walks.
    if (isWaiting) PlayRandom(idleRefs, "idleRefs");
}
