// Turns the lines of a path into the outline of a pen of some width: a quad along each
// segment, a wedge or a disc at each corner and a cap at each open end. All pieces wind the
// same way, so filling them under the non-zero rule gives their union without seams.
#pragma once

#include <vector>

#include "content/ui/path.h"

enum class LineCap {
  Round,  ///< half a disc past each end
  Butt,   ///< square at the end point
};

class Stroker {
 public:
  /// Outline pieces of `lines` (pixels) for a pen `width` pixels wide.
  static std::vector<Polyline> outline(const std::vector<Polyline>& lines, float width, LineCap cap,
                                       float tolerance);

 private:
  static void addPiece(std::vector<Polyline>& out, std::vector<glm::vec2> points);
  static void addDisc(std::vector<Polyline>& out, const glm::vec2& centre, float radius, float tolerance);
};
