// Every scene laid out on every screen shape the game supports, and on an upright phone: what the
// player sees and touches stays on screen, texts fit their boxes, controls do not overlap, card
// buttons stay inside the cards' frame lines, and the world's pictures are in the camera's view.
// Each panel a scene can show is looked at too: every object directly on a canvas is shown (or
// hidden) in turn.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/app/game_bootstrap.hpp"
#include "content/scenes/ui_kit.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_painter.hpp"
#include "engine/render/view_cover.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_module.hpp"

namespace {

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"4:3", 1024, 768},    {"16:10", 1280, 800}, {"16:9", 1280, 720},
                             {"19.5:9", 1560, 720}, {"21:9", 1680, 720},  {"upright 9:19.5", 720, 1560}};

// Pixels of slack for rounding.
constexpr float kSlack = 1.0f;

bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool Overlap(Rect a, Rect b) {
    return a.x < b.xMax() - kSlack && b.x < a.xMax() - kSlack && a.y < b.yMax() - kSlack &&
           b.y < a.yMax() - kSlack;
}

std::string Describe(Rect r) {
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    // Appended piece by piece: GCC 12 at -O3 reads "(" + ... as an overlapping copy (-Wrestrict).
    std::string text("(");
    text.append(n(r.x)).append(", ").append(n(r.y)).append(") ");
    return text.append(n(r.width)).append(" x ").append(n(r.height));
}

/// The object directly on a canvas that `go` belongs to: texts under different ones may cover each
/// other (a panel over the bar below it); texts under the same one must not.
const GameObject* Group(const GameObject& go) {
    const Transform* t = &go.GetTransform();
    while (t->Parent() && !t->Parent()->GetGameObject().GetComponent<Canvas>()) t = t->Parent();
    return &t->GetGameObject();
}

float Scale(const Graphic& g) {
    const Canvas* c = g.GetRectTransform()->GetCanvas();
    return c ? c->ScaleFactor() : 1.0f;
}

class LayoutTest : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        engine_.reset();
        Input::Reset();
        Screen::SetSize(1280, 720);
    }

    /// Where `text` draws, as the painter places it in its box.
    Rect DrawnRect(const Text& text, Rect box, const TextPainter::Layout& l) const {
        const auto w = static_cast<float>(l.width), h = static_cast<float>(l.height);
        float x = box.x + (box.width - w) / 2, y = box.y + (box.height - h) / 2;
        switch (text.alignment) {
            case TextAnchor::UpperLeft:
            case TextAnchor::MiddleLeft:
            case TextAnchor::LowerLeft:
                x = box.x;
                break;
            case TextAnchor::UpperRight:
            case TextAnchor::MiddleRight:
            case TextAnchor::LowerRight:
                x = box.xMax() - w;
                break;
            default:
                break;
        }
        if (text.alignment == TextAnchor::UpperLeft || text.alignment == TextAnchor::UpperCenter ||
            text.alignment == TextAnchor::UpperRight)
            y = box.yMax() - h;
        if (text.alignment == TextAnchor::LowerLeft || text.alignment == TextAnchor::LowerCenter ||
            text.alignment == TextAnchor::LowerRight)
            y = box.y;
        return {x, y, w, h};
    }

    void CheckTexts(const std::string& where, const Rect screen) {
        std::vector<std::pair<const Text*, Rect>> drawn;
        for (Text* t : UIModule::VisibleTexts()) {
            const Rect box = t->GetRectTransform()->ScreenRect();
            const std::string name =
                where + " text '" + t->GetText() + "' (" + t->GetGameObject().Name() + ")";
            EXPECT_TRUE(Inside(box, screen)) << name << " box " << Describe(box);
            const int pixels = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * Scale(*t)));
            const TextPainter::Layout l =
                painter_.Measure(t->GetText(), pixels, t->bold, static_cast<int>(std::floor(box.width)));
            ASSERT_GT(l.lines, 0) << name << ": the font is missing";
            // A box too low for two lines holds a one-line text: it must not wrap.
            const bool oneLine =
                t->GetText().find('\n') == std::string::npos && box.height < 2.0f * l.lineHeight;
            if (oneLine) {
                EXPECT_EQ(l.lines, 1) << name << " wraps in a one-line box " << Describe(box);
            }
            const Rect r = DrawnRect(*t, box, l);
            EXPECT_LE(r.width, box.width + kSlack) << name << " is wider than its box " << Describe(box);
            EXPECT_LE(r.height, box.height + 0.25f * l.lineHeight)
                << name << " is taller than its box " << Describe(box);
            EXPECT_TRUE(Inside(r, screen)) << name << " drawn at " << Describe(r);
            for (const auto& [other, otherRect] : drawn)
                if (Group(other->GetGameObject()) == Group(t->GetGameObject())) {
                    EXPECT_FALSE(Overlap(r, otherRect)) << name << " overlaps '" << other->GetText() << "' "
                                                        << Describe(r) << " / " << Describe(otherRect);
                }
            drawn.emplace_back(t, r);
        }
    }

    void CheckControls(const std::string& where, const Rect screen) {
        std::vector<std::pair<Button*, Rect>> reachable;
        for (Button* b : engine_->FindAll<Button>()) {
            if (!b->IsActiveAndEnabled() || !b->interactable) continue;
            const Rect r = b->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
            const std::string name = where + " button " + b->GetGameObject().Name();
            EXPECT_TRUE(Inside(r, screen)) << name << " at " << Describe(r);
            // Only what the pointer can reach counts; a panel's shade covers what is below it.
            Graphic* hit = UIModule::HitTest(r.center());
            if (!hit || hit->GetGameObject().GetComponentInParent<Button>() != b) continue;
            for (const auto& [other, otherRect] : reachable)
                EXPECT_FALSE(Overlap(r, otherRect)) << name << " overlaps " << other->GetGameObject().Name();
            reachable.emplace_back(b, r);
            // On a card, a button stays inside the card's frame line.
            for (Transform* p = b->GetTransform().Parent(); p; p = p->Parent()) {
                auto* card = p->GetGameObject().GetComponent<Image>();
                if (!card || !card->sprite || card->sprite->name() != "panel.svg") continue;
                const Rect c = card->GetRectTransform()->ScreenRect();
                const float s = Scale(*card);
                const UiKit::Frame f = UiKit::CardFrame({c.width / s, c.height / s});
                const Rect inner{c.x + f.side * s, c.y + f.bottom * s, c.width - 2 * f.side * s,
                                 c.height - (f.bottom + f.top) * s};
                EXPECT_TRUE(Inside(r, inner))
                    << name << " crosses the frame of " << p->GetGameObject().Name();
                break;
            }
        }
    }

    void CheckImages(const std::string& where, const Rect screen) {
        for (Graphic* g : UIModule::DrawOrder()) {
            auto* img = dynamic_cast<Image*>(g);
            if (!img || (img->GetColor() * img->tint).a <= 0) continue;
            const Rect r = img->GetRectTransform()->ScreenRect();
            EXPECT_TRUE(Inside(r, screen))
                << where << " image " << img->GetGameObject().Name() << " at " << Describe(r);
        }
    }

    void CheckWorld(const std::string& where) {
        const Camera* cam = Camera::main();
        ASSERT_TRUE(cam);
        const Vector2 half = cam->HalfExtentsAt(0);
        const Vector3 c = cam->GetTransform().Position();
        for (SpriteRenderer* r : engine_->FindAll<SpriteRenderer>()) {
            if (!r->IsActiveAndEnabled() || !r->sprite) continue;
            const std::string name = where + " world picture " + r->GetGameObject().Name();
            const Vector3 p = r->GetTransform().Position();
            const Vector3 s = r->GetTransform().LossyScale();
            const Vector2 size{r->sprite->Size().x * s.x, r->sprite->Size().y * s.y};
            if (r->GetComponent<ViewCover>()) {
                EXPECT_TRUE(p.x - size.x / 2 <= c.x - half.x && p.x + size.x / 2 >= c.x + half.x &&
                            p.y - size.y / 2 <= c.y - half.y && p.y + size.y / 2 >= c.y + half.y)
                    << name << " does not cover the view";
                continue;
            }
            EXPECT_TRUE(std::abs(p.x - c.x) + size.x / 2 <= half.x + 0.01f &&
                        std::abs(p.y - c.y) + size.y / 2 <= half.y + 0.01f)
                << name << " at (" << p.x << ", " << p.y << ") is out of the view " << half.x << " x "
                << half.y;
        }
    }

    void CheckAll(const std::string& where) {
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        CheckImages(where, screen);
        CheckTexts(where, screen);
        CheckControls(where, screen);
    }

    std::unique_ptr<Engine> engine_;
    TextPainter painter_;
};

TEST_P(LayoutTest, EveryPanelFitsEveryScreenShape) {
    const int scene = GetParam();
    for (const Shape& shape : kShapes) {
        Screen::SetSurfaceSize(shape.width, shape.height);
        engine_ = MakeHeadlessGame(7);
        ASSERT_TRUE(engine_->LoadNow(scene));
        for (int i = 0; i < 72; ++i) engine_->Step(1 / 60.0f);  // the fade has opened
        const std::string where = engine_->ActiveScene().Name() + " at " + shape.name;
        CheckAll(where);
        if (scene >= 3) CheckWorld(where);
        // Every panel and bar on its own: shown if hidden, hidden if shown.
        std::vector<GameObject*> toggles;
        for (Canvas* c : Canvas::All())
            for (Transform* child : c->GetTransform().Children()) toggles.push_back(&child->GetGameObject());
        for (GameObject* go : toggles) {
            const bool was = go->ActiveSelf();
            go->SetActive(!was);
            CheckAll(where + (was ? " without " : " with ") + go->Name());
            go->SetActive(was);
        }
        EXPECT_EQ(Log::CountContaining(" failed"), 0) << where;
        if (HasFailure()) return;  // one shape's faults are enough to read
    }
}

std::string SceneName(const ::testing::TestParamInfo<int>& info) {
    return "Scene" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayoutTest, ::testing::Range(0, 6), SceneName);

}  // namespace
