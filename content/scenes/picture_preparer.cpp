#include "content/scenes/picture_preparer.hpp"

#include "content/art_library.hpp"

void PicturePreparer::OnFrameTick(float) {
    // The scene's first frame is long enough already.
    if (!firstFrameSeen_) {
        firstFrameSeen_ = true;
        return;
    }
    if (!raster_) raster_ = std::make_unique<SvgRaster>(ArtLibrary::ContentDir() + "/art/" + picture + ".svg",
                                                         rasterHeight, bands);
    if (!raster_->Result()) raster_->Step();
}
