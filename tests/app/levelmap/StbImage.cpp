// The PNG reader's code, compiled once for the map tests.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
