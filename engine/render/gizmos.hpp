#pragma once
// Gizmos: debug lines in world space. They are recorded only while shown (F1 toggles them in a
// running game, through the input module), drawn over the game and the interface, and forgotten at
// the end of each frame.
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vector.hpp"

/// Debug lines in world space.
class Gizmos {
  public:
    /// One recorded debug line in world space.
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    /// The colour of the lines drawn next.
    static Color color() { return color_; }
    static void SetColor(Color c) { color_ = c; }

    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawRay(Vector3 from, Vector3 direction) { DrawLine(from, from + direction); }
    /// The sphere's outline as the camera sees it: a circle in the x-y plane.
    static void DrawWireSphere(Vector3 center, float radius);
    /// The box's outline in the x-y plane.
    static void DrawWireCube(Vector3 center, Vector3 size);

    /// Whether gizmos are recorded and drawn.
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool on);
    /// The lines recorded this frame.
    static const std::vector<Line>& Lines() { return lines_; }
    static void Clear() { lines_.clear(); }

    /// A frame records at most this many lines, so a runaway loop cannot exhaust memory.
    static constexpr std::size_t kMaxLines = 200000;

  private:
    static inline Color color_ = Color::white();
    static inline bool enabled_ = false;
    static inline std::vector<Line> lines_;
};
