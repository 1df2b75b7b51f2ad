// A text in an element's rectangle: UTF-8 in any of the game's languages, aligned, wrapped
// at spaces (and between CJK characters), shrunk to fit when best fit is on, with an
// outline or a shadow. Bound to a localization id it follows a change of language.
// "<size=N>...</size>" sets the size of a part of a line.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"

class Text : public Graphic {
 public:
  enum class Align { UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT, LOWER_LEFT, LOWER_CENTER, LOWER_RIGHT };

  Text() { raycastTarget = false; }

  /// Shown as it stands unless `localizationId` is set.
  std::string text;
  /// The id of a localized text; the shown text follows the language.
  std::string localizationId;
  float fontSize = 32.0f;  ///< layout units
  Align alignment = Align::MIDDLE_CENTER;
  bool wrap = true;
  /// Shrinks the size (down to `minSize`) until the whole text fits the rectangle.
  bool bestFit = false;
  float minSize = 12.0f;
  float lineSpacing = 1.0f;
  /// Outline thickness in layout units; 0 for none.
  float outlineWidth = 0.0f;
  glm::vec4 outlineColor{0, 0, 0, 0.8f};
  /// Drop shadow offset in layout units, y up like every layout value: (2, -3) falls
  /// right and down. Zero for none.
  Vector2 shadowOffset{0, 0};
  glm::vec4 shadowColor{0, 0, 0, 0.45f};

  /// The text as it shows now (localized when bound). Localized once per id and table
  /// revision: texts are asked for every frame.
  const std::string& shownText() const;
  void setText(std::string value) {
    text = std::move(value);
    localizationId.clear();
  }

  /// One laid-out line: its text parts and their sizes in pixels.
  struct Piece {
    std::string text;
    int pixelSize = 0;
    float width = 0, height = 0;  ///< pixels
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0;  ///< pixels
  };
  struct Layout {
    std::vector<Line> lines;
    float fontSize = 0;   ///< the size chosen, layout units
    float height = 0;     ///< pixels, all lines
    bool fits = true;
  };
  /// Lays the text out for a rectangle of `size` layout units drawn at `pixelsPerUnit`.
  /// Cached until the text, size, scale or language change.
  const Layout& layout(Vector2 size, float pixelsPerUnit);

  void paint(UiPainter& painter, const RectTransform& rect) override;

 private:
  Layout layoutAt(const std::string& shown, float fontSize, Vector2 size, float pixelsPerUnit) const;

  struct CacheKey {
    std::string shown;
    float fontSize = 0, minSize = 0, width = 0, height = 0, pixelsPerUnit = 0, lineSpacing = 0;
    bool wrap = false, bestFit = false;
    std::string language;
    bool operator==(const CacheKey&) const = default;
  };
  bool keyMatches(const std::string& shown, Vector2 size, float pixelsPerUnit) const;

  CacheKey _key;
  mutable std::string _localized;
  mutable std::string _localizedId;
  mutable int _localizedRevision = -1;
  Layout _layout;
  bool _hasLayout = false;
};
