#pragma once
// PicturePreparer: rasterises a large picture of the art library a band of rows per frame, from the
// frame after the scene's first, so that the moment that shows it finds it ready (ArtLibrary::Get
// at the same height) instead of rasterising it whole in one long frame.
#include <memory>
#include <string>

#include "engine/render/texture_loader.hpp"
#include "engine/scene/component.hpp"

class PicturePreparer : public Component {
  public:
    std::string picture;   ///< the art library's name ("backdrops/menu_background")
    int rasterHeight = 0;  ///< as ArtLibrary::Get will ask for it
    int bands = 8;

    [[nodiscard]] std::string_view TypeName() const override { return "PicturePreparer"; }
    void OnFrameTick(float dt) override;
    [[nodiscard]] bool Ready() const { return raster_ && raster_->Result(); }

  private:
    bool firstFrameSeen_ = false;
    std::unique_ptr<SvgRaster> raster_;  // holds the finished picture for the scene's life
};
