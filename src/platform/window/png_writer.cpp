// PNG output through SDL2_image.
#include "platform/window/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>

bool PngWriter::write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error) {
  // Widening to size_t before multiplying keeps a large picture from overflowing int. 540 by 960
  // needs 2073600 bytes.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    error = "no picture to write";
    return false;
  }
  // The surface borrows the caller's pixels without copying, so `rgba` must outlive it; freeing
  // the surface leaves them alone. RGBA32 means bytes in R, G, B, A order on either endianness.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = std::string("cannot write ") + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}
