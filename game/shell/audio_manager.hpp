#pragma once
#include <memory>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"

/// The sound switch: master volume 1 or 0, with the button's picture to match.
class AudioManager : public Component {
  public:
    Ref<Image> buttomImg;
    std::shared_ptr<Sprite> imgRefOn;
    std::shared_ptr<Sprite> imgRefOff;

    void OnFirstFrame() override;
    void ToggleSound();
};
