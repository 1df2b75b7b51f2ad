// What the GL renderer decides from the driver's name alone.
#include <gtest/gtest.h>

#include "platform/render/gl_renderer.h"

namespace {

// The match has to find the rasterizer's name anywhere in the string, as in "Google SwiftShader".
TEST(GlRenderer, HandsTheFrameOverInPartsOnlyToSoftwareRasterizers) {
  for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer (swrast)",
                               "Google SwiftShader"}) {
    EXPECT_TRUE(GlRenderer::isSoftwareRasterizer(software)) << software;
  }
  // "LLVM" alone must not count as software, since the radeonsi name holds it too; an empty name
  // is taken for a GPU.
  for (const char* gpu : {"Mali-G78", "Adreno (TM) 660", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)",
                          "NVIDIA GeForce RTX 3060/PCIe/SSE2", ""}) {
    EXPECT_FALSE(GlRenderer::isSoftwareRasterizer(gpu)) << gpu;
  }
}

}  // namespace
