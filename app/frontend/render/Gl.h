#pragma once
// OpenGL ES 3.0 and nothing beyond it, so the renderer runs as it is on phones and as WebGL 2.
#include <GLES3/gl3.h>
