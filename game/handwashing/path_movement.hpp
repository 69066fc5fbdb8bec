#pragma once
// PathMovement: the draggable marker of one rubbing path. Its place along the path is one number,
// curDistFromStart, from 0 to length (degrees on an arc, world units on a segment). Pointer samples
// move it by small steps only, and finished loops raise onFinishedLoop.
#include <vector>

#include "engine/core/game_event.hpp"
#include "engine/core/vector.hpp"
#include "engine/scene/component.hpp"

/// The shape of a rubbing path.
enum class Type { Radial = 0, Linear = 1 };

class PathMovement : public Component {
  public:
    /// Every live marker, in creation order: the order in which a press looks for a grabbed one.
    static inline std::vector<PathMovement*> instanceList;

    /// Grab radius in world units around the marker.
    float startDragThreshold = 1;
    /// The largest change of the path value one sample may cause (degrees or world units).
    float maxStepDist = 0.1f;
    /// Fraction of length that makes the end zone, and the start zone.
    float closeToEndThreshold = 0.1f;
    /// True: keep going one way, a loop per pass from the end back to the start. False: back and
    /// forth, a loop per visit to the end followed by a return to the start.
    bool cyclic = true;
    Type type = Type::Radial;
    /// Radial: the arc's centre. Linear: the segment's start.
    Vector3 origin{0, 0, 0};
    /// Radial: centre to the marker at value 0 (its length is the radius). Linear: the segment's
    /// direction, normalised before use.
    Vector3 direction{0, 1, 0};
    /// Radial: the sweep in degrees. Linear: the segment's length. Must be above 0.
    float length = 1;
    GameEvent<> onFinishedLoop;

    float curDistFromStart = 0;
    Vector3 lastDragPos{0, 0, 0};
    bool reachedStart = false;
    bool reachedEnd = false;

    /// Its object is active in the hierarchy.
    [[nodiscard]] bool Active() const;
    /// The marker is within startDragThreshold of `pos`.
    [[nodiscard]] bool CanStartAt(Vector3 pos) const;
    /// A drag begins at `pos`: the first linear sample measures movement from there.
    void StartAt(Vector3 pos) { lastDragPos = pos; }
    [[nodiscard]] bool IsCloseToStart() const { return InStartZone(curDistFromStart); }
    [[nodiscard]] bool IsCloseToEnd() const { return InEndZone(curDistFromStart); }
    /// Processes one pointer sample (a world position): accepts or rejects the candidate value,
    /// counts loops, and places the marker.
    void TryMoveTowards(Vector3 inputPos);
    /// Where `p` lies along a to b as a clamped fraction; 0 when a equals b.
    [[nodiscard]] static float ClampedProjectionOnLineSegment(Vector3 p, Vector3 a, Vector3 b);

    void OnCreate() override {
        ClassWide::Keep<&instanceList>();
        instanceList.push_back(this);
    }
    void OnDestroy() override;
    /// Shows the grab radius while gizmos are on.
    void OnLateFrameTick(float dt) override;

  private:
    [[nodiscard]] bool InStartZone(float v) const { return v / length <= closeToEndThreshold; }
    [[nodiscard]] bool InEndZone(float v) const;
    [[nodiscard]] Vector3 SegmentEnd() const;
    [[nodiscard]] float Candidate(Vector3 inputPos) const;
    void Accept(float target, float diff);
    void PlaceMarker();
};
