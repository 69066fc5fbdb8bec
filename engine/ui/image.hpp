#pragma once
// Image: a picture (or a flat colour) that fills its rectangle, optionally only in part.
#include <memory>

#include "engine/ui/graphic.hpp"

class Sprite;

/// A picture (or a flat colour) that fills its rectangle, optionally only in part.
class Image final : public Graphic {
  public:
    // Slabs of their own: the distancing crowd fills every shown timer picture each frame.
    static void* operator new(std::size_t size) { return SlabPool::Allocate(size, SlabLane<Image>()); }
    static void operator delete(void* p, std::size_t size) noexcept {
        SlabPool::Free(p, size, SlabLane<Image>());
    }
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Radial fills start at the top and run clockwise unless this is false.
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// Fills the whole rectangle keeping the picture's aspect, cutting off what spills over its
    /// sides (a backdrop on any screen shape); takes precedence over preserveAspect.
    bool coverRect = false;

    /// Stored as given; only drawing clamps it to [0, 1].
    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = f; }
    [[nodiscard]] std::shared_ptr<Sprite> GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }

    /// Its sprite or flat colour, tinted, fitted or cropped to its rectangle, and cut by its fill
    /// amount (clamped to 0..1 here, never in the image itself).
    void Draw(Painter& painter) override;

  private:
    float fillAmount_ = 1.0f;
};
