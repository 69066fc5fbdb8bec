#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class GameObject;

/// Hides the two splash pictures 2 and 4 seconds after its first frame.
class Splash_Screen : public Component {
  public:
    Ref<GameObject> image1;
    Ref<GameObject> image2;

    void OnCreate() override;
    void OnFirstFrame() override;
    void desactive_image1();
    void desactive_image2();
};
