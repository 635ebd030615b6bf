// Drawing a tunnel seen from outside or from within: pillars at its mouth, the roof and the
// two walls, in perspective between its mouth and its exit.
#pragma once

#include "platform/Image.h"
#include "render/ViewImages.h"
#include "state/RenderFields.h"

namespace render {

// The tunnel entry's portal, roof and walls in white; nothing outside the image is touched.
void DrawTunnel(const ViewCanvas& canvas, const state::SpriteEntry& entry);

}  // namespace render
