#include "content/scenes/picture_preparer.hpp"

#include "content/art_library.hpp"
#include "engine/render/render_module.hpp"
#include "engine/scene/engine.hpp"

void PicturePreparer::OnFrameTick(float) {
    // The scene's first frame is long enough already.
    if (!firstFrameSeen_) {
        firstFrameSeen_ = true;
        return;
    }
    if (Done()) return;
    const Picture& p = pictures[next_];
    if (!raster_)
        raster_ = std::make_unique<SvgRaster>(ArtLibrary::ContentDir() + "/art/" + p.name + ".svg",
                                              p.rasterHeight, p.bands);
    if (!raster_->Result()) {
        raster_->Step();
        return;
    }
    // The upload has a frame of its own, so that the frame that first shows the picture only draws it.
    if (RenderModule* render = Engine::Current().GetModule<RenderModule>()) render->Upload(*raster_->Result());
    prepared_.push_back(raster_->Result());
    raster_.reset();
    ++next_;
}
