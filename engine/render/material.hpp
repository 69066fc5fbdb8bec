#pragma once
// Material: how a renderer colours and textures what it draws. Materials are shared by pointer; a
// renderer's own material (Renderer::GetMaterial) is a copy that only that renderer uses.
#include <memory>
#include <string>

#include "engine/core/color.hpp"
#include "engine/render/texture.hpp"

/// How a renderer colours and textures what it draws.
class Material {
  public:
    Material() = default;
    explicit Material(Color color, std::shared_ptr<Texture> mainTexture = nullptr)
        : color_(color), mainTexture_(std::move(mainTexture)) {}
    static std::shared_ptr<Material> Create(Color color = Color::white(),
                                            std::shared_ptr<Texture> mainTexture = nullptr);
    /// A new material with every setting of `source`, named "<name> (Instance)".
    static std::shared_ptr<Material> Copy(const Material& source);
    /// The material renderers start with: white, no texture. It cannot be destroyed.
    static const std::shared_ptr<Material>& Default();

    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    [[nodiscard]] const std::shared_ptr<Texture>& GetMainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
    /// Where texture sampling starts, in texture widths and heights.
    [[nodiscard]] Vector2 GetMainTextureOffset() const { return mainTextureOffset_; }
    void SetMainTextureOffset(Vector2 o) { mainTextureOffset_ = o; }
    /// How many times the texture repeats across the surface.
    [[nodiscard]] Vector2 GetMainTextureScale() const { return mainTextureScale_; }
    void SetMainTextureScale(Vector2 s) { mainTextureScale_ = s; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    /// True once destroyed: renderers stop drawing with it.
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

  private:
    friend void Destroy(const std::shared_ptr<Material>& material);
    Color color_ = Color::white();
    std::shared_ptr<Texture> mainTexture_;
    Vector2 mainTextureOffset_{0, 0};
    Vector2 mainTextureScale_{1, 1};
    std::string name_ = "Material";
    bool destroyed_ = false;
};

/// Destroys a material: it lets go of its texture, and renderers that held it fall back to the
/// material they were given before (or the default). Destroying the default material is refused.
void Destroy(const std::shared_ptr<Material>& material);
