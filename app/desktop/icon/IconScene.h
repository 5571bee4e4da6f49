#pragma once
// The app's icon: a truck of the garage, three-quarters from the front, on grass under the sky,
// drawn by the world renderer. The page's install manifest lists these pictures.
#include <string>

#include "app/frontend/render/PixelImage.h"

namespace desktop {

struct IconFormat {
    int size = 512;
    // A maskable icon is cut to any shape the phone likes: the truck keeps inside the centred
    // circle every mask leaves whole (a fifth of the side in from each edge).
    bool maskable = false;
};

// The share of the icon's half-side the truck reaches out to, from the centre.
float IconReach(const IconFormat& format);

// Builds the icon's world in an empty world: the sun, the ground, the truck and the camera
// framing it.
void BuildIconWorld(const IconFormat& format);

// Renders the icon of `format` with the current GL ES 3 context, drawn at four times the size
// and averaged down so its edges are smooth. An empty image when the frame cannot be made.
frontend::PixelImage RenderIcon(const IconFormat& format);

}  // namespace desktop
