#pragma once
// Routes the pointer to user-interface elements before the world sees it: the topmost element
// under the pointer catches it; a button clicks when pressed and released on it.
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/scene/engine_module.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

class Button;
class Text;

/// Routes the pointer to the topmost user-interface element under it before the world sees it.
class UIModule final : public EngineModule {
  public:
    [[nodiscard]] ModuleStage Stage() const override { return ModuleStage::kInterfacePointer; }
    void RoutePointer() override;

    /// Visible graphics in drawing order (back to front), across canvases.
    static std::vector<Graphic*> DrawOrder();
    /// Calls `fn(Graphic&)` for each visible graphic in drawing order, building no list: it runs
    /// every frame.
    template <typename Fn>
    static void ForEachDrawn(Fn&& fn) {
        for (Canvas* c : Canvas::All()) VisitDrawn(c->GetGameObject(), fn);
    }
    /// Every visible text in drawing order.
    static std::vector<Text*> VisibleTexts();
    /// The topmost graphic that catches the pointer at a screen point; nullptr when none.
    static Graphic* HitTest(Vector2 screenPoint);

  private:
    template <typename Fn>
    static void VisitDrawn(const GameObject& go, Fn& fn) {
        if (!go.ActiveInHierarchy()) return;
        go.ForEachComponent<Graphic>([&](Graphic& g) {
            if (g.Enabled()) fn(g);
        });
        for (Transform* child : go.GetTransform().Children()) VisitDrawn(child->GetGameObject(), fn);
    }

    Ref<Button> pressed_;
    Ref<Button> hovered_;
};
