#pragma once
// PicturePreparer: rasterises large pictures of the art library a band of rows per frame, one
// picture after another, from the frame after the scene's first, and uploads each to the GPU in a
// frame of its own. The moment that shows them finds them ready (ArtLibrary::Get at the same
// height) instead of rasterising and uploading them in one long frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_loader.hpp"
#include "engine/scene/component.hpp"

class PicturePreparer : public Component {
  public:
    struct Picture {
        std::string name;      ///< the art library's name ("backdrops/menu_background")
        int rasterHeight = 0;  ///< as ArtLibrary::Get will ask for it
        int bands = 8;  ///< 1: whole, in one frame (see SvgRaster)
    };
    /// The pictures, in the order they are prepared.
    std::vector<Picture> pictures;

    [[nodiscard]] std::string_view TypeName() const override { return "PicturePreparer"; }
    void OnFrameTick(float dt) override;
    /// True once every picture is rasterised and uploaded.
    [[nodiscard]] bool Done() const { return next_ >= pictures.size(); }
    /// The pictures prepared so far, in order.
    [[nodiscard]] const std::vector<std::shared_ptr<Texture>>& Prepared() const { return prepared_; }

  private:
    bool firstFrameSeen_ = false;
    std::size_t next_ = 0;
    std::unique_ptr<SvgRaster> raster_;                   // the picture being rasterised
    std::vector<std::shared_ptr<Texture>> prepared_;  // held for the scene's life
};
