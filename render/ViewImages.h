// The pictures a race frame reads and the images it draws into.
#pragma once

#include "platform/Image.h"

namespace render {

struct ViewImages {
  platform::Image& BackBuffer;         // where the view and the mirror are composed
  const platform::Image& TexturePage;  // the road texture (rows 0..127) and panorama (150..199)
  const platform::Image& SpritePage;   // cars, roadside objects and cockpit pictures
  platform::Image& Screen;             // what the player sees
};

}  // namespace render
