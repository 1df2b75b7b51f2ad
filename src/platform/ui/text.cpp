/*
 * Breaks a string into measured lines, caches the result and draws it through the painter. paint()
 * asks layout() for lines at the element's effective pixel scale; layout() returns the cached ones
 * while their key matches, otherwise it runs layoutAt(), repeatedly at smaller sizes when best fit
 * is on and the text does not fit. layoutAt() splits at newlines, then at size tags, and wraps
 * lines that have no sized parts. Font sizes and boxes come in layout units, while measured widths
 * and heights are pixels.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/script_runs.h"
#include "platform/render/text_layer.h"
#include "platform/ui/line_breaks.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_text_settings.h"

namespace {

// Marks that belong to the character before them (Thai vowels and tones, Devanagari signs).
bool isCombining(char32_t c) {
  return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x0900 && c <= 0x0903) ||
         (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963 ||
         (c >= 0x0300 && c <= 0x036F);
}

// Characters (with their marks), to cut a word wider than the line.
std::vector<std::string> characters(const std::string& word) {
  std::vector<std::string> out;
  for (char32_t c : ScriptRuns::decode(word)) {
    // A mark with nothing before it becomes an entry of its own, so back() is not called on an
    // empty list.
    if (isCombining(c) && !out.empty()) out.back() += ScriptRuns::encode(c);
    else out.push_back(ScriptRuns::encode(c));
  }
  return out;
}

struct Segment {
  std::string text;
  float scale = 1.0f;  // size relative to the text's own
};

// "<size=N>" parts of one line; sizes relative to `baseSize`.
std::vector<Segment> segments(const std::string& line, float baseSize) {
  std::vector<Segment> out;
  // The top of the stack is the scale in force, and the bottom 1.0 is not popped, so back() is
  // valid throughout. With a base of 32, "a<size=16>b</size>c" gives a at 1, b at 0.5 and c at 1.
  std::vector<float> stack{1.0f};
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t open = line.find('<', at);
    const std::size_t end = open == std::string::npos ? line.size() : open;
    if (end > at) out.push_back({line.substr(at, end - at), stack.back()});
    if (open == std::string::npos) break;
    const std::size_t close = line.find('>', open);
    // A '<' that is not closed on this line is ordinary text: the rest of the line is shown as it
    // stands.
    if (close == std::string::npos) {
      out.push_back({line.substr(open), stack.back()});
      break;
    }
    const std::string tag = line.substr(open + 1, close - open - 1);
    if (tag.rfind("size=", 0) == 0) {
      char* parsed = nullptr;
      const float size = std::strtof(tag.c_str() + 5, &parsed);
      // parsed stays at the start when there is no number to read. The range test also turns away
      // the NaN and infinity that strtof accepts. A refused tag is shown as literal text.
      if (parsed != tag.c_str() + 5 && size > 0 && size < 1000 && baseSize > 0) stack.push_back(size / baseSize);
      else out.push_back({line.substr(open, close - open + 1), stack.back()});
    } else if (tag == "/size") {
      // A closing tag with nothing open is dropped without being shown.
      if (stack.size() > 1) stack.pop_back();
    } else {
      out.push_back({line.substr(open, close - open + 1), stack.back()});
    }
    at = close + 1;
  }
  return out;
}

// Gives one line more than there are newlines: "a\n" gives "a" and "", and an empty text gives one
// empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

Text::Piece measured(const std::string& text, int pixelSize) {
  Text::Piece piece{text, pixelSize, 0, 0};
  const glm::ivec2 size = TextLayer::shared().measure(text, UiTextSettings::language(), pixelSize);
  // Zero in both directions for a text that is not empty means nothing could be measured. The
  // guess for 10 characters at 20 pixels is 110 wide and 27.2 high.
  if (size.x == 0 && size.y == 0 && !text.empty()) {
    // No font (a machine without the Noto faces): a fair guess keeps layout working.
    piece.width = static_cast<float>(ScriptRuns::decode(text).size()) * pixelSize * 0.55f;
    piece.height = pixelSize * 1.36f;
  } else {
    piece.width = static_cast<float>(size.x);
    // An empty text may measure no height; the fallback still gives its line some.
    piece.height = size.y > 0 ? static_cast<float>(size.y) : pixelSize * 1.36f;
  }
  return piece;
}

void finishLine(Text::Line& line) {
  line.width = 0;
  line.height = 0;
  for (const Text::Piece& piece : line.pieces) {
    line.width += piece.width;
    line.height = std::max(line.height, piece.height);
  }
}

}  // namespace

// The returned reference points into this object, at text or at the localized copy, so it holds
// until either changes.
const std::string& Text::shownText() const {
  if (localizationId.empty()) return text;
  if (_localizedRevision != UiTextSettings::revision() || _localizedId != localizationId) {
    _localized = UiTextSettings::localize(localizationId);
    _localizedId = localizationId;
    _localizedRevision = UiTextSettings::revision();
  }
  return _localized;
}

// Compares field by field, so a cache hit builds no CacheKey. Anything layoutAt() reads must be
// listed here and in the key; alignment, colours, outline and shadow are left out because paint()
// applies them to a finished layout.
bool Text::keyMatches(const std::string& shown, Vector2 size, float pixelsPerUnit) const {
  return _key.shown == shown && _key.fontSize == fontSize && _key.minSize == minSize && _key.width == size.x &&
         _key.height == size.y && _key.pixelsPerUnit == pixelsPerUnit && _key.lineSpacing == lineSpacing &&
         _key.wrap == wrap && _key.bestFit == bestFit && _key.language == UiTextSettings::language();
}

Text::Layout Text::layoutAt(const std::string& shown, float size, Vector2 box, float pixelsPerUnit) const {
  Layout result;
  result.fontSize = size;
  const float maxWidth = box.x * pixelsPerUnit;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
  bool wordCut = false;
  for (const std::string& raw : splitLines(shown)) {
    // Tag sizes are taken relative to the fontSize member, not to the size being tried, so sized
    // parts shrink along with the rest. With fontSize 32, "<size=16>" tried at 24 and 2 pixels per
    // unit is 48 * 0.5 = 24 pixels.
    const std::vector<Segment> parts = segments(raw, fontSize);
    if (parts.size() != 1 || !wrap || parts.front().scale != 1.0f) {
      // Lines with sized parts stay whole.
      Line line;
      for (const Segment& part : parts) {
        line.pieces.push_back(measured(part.text, std::max(1, static_cast<int>(std::lround(pixelSize * part.scale)))));
      }
      // A line without parts, such as an empty one, takes its height from a space.
      if (line.pieces.empty()) line.pieces.push_back(measured(" ", pixelSize));
      finishLine(line);
      result.lines.push_back(std::move(line));
      continue;
    }
    std::string current;
    // Ends a line. An empty one is measured as a space for its height but given no width, which
    // also makes paint() skip it.
    auto flush = [&](const std::string& text) {
      Line line;
      line.pieces.push_back(measured(text.empty() ? " " : text, pixelSize));
      if (text.empty()) line.pieces.back().width = 0;
      finishLine(line);
      result.lines.push_back(std::move(line));
    };
    for (std::string token : LineBreaks::units(parts.front().text, UiTextSettings::language())) {
      std::string candidate = current + token;
      // A space at the start of a line is dropped, so wrapped lines begin flush with the edge.
      if (current.empty() && !token.empty() && token.front() == ' ') candidate = token.substr(1);
      // The joined text is measured as a whole, not as a sum of its units, so the width is that of
      // the line as it will be drawn.
      if (measured(candidate, pixelSize).width <= maxWidth || current.empty()) {
        if (measured(candidate, pixelSize).width > maxWidth && current.empty()) {
          // A word wider than the line is cut between characters.
          wordCut = true;
          std::string piece;
          for (const std::string& c : characters(candidate)) {
            // The test for an empty piece puts at least one character on each cut line, even in a
            // box narrower than a character.
            if (!piece.empty() && measured(piece + c, pixelSize).width > maxWidth) {
              flush(piece);
              piece.clear();
            }
            piece += c;
          }
          // The tail of the cut word stays open, so the next unit can still join its line.
          current = piece;
          continue;
        }
        current = candidate;
      } else {
        flush(current);
        current = !token.empty() && token.front() == ' ' ? token.substr(1) : token;
      }
    }
    flush(current);
  }
  for (Line& line : result.lines) {
    // Spacing scales each line's height, the last included: two lines of 40 pixels at 1.5 take
    // 120. A single line ignores it. The half pixel allowed below absorbs rounding.
    result.height += line.height * (result.lines.size() > 1 ? lineSpacing : 1.0f);
    if (line.width > maxWidth + 0.5f) result.fits = false;
  }
  if (result.height > box.y * pixelsPerUnit + 0.5f) result.fits = false;
  // A best-fit text shrinks rather than cut a word in two; only at its smallest size is a
  // word still too wide for the line cut.
  if (wordCut && bestFit) result.fits = false;
  return result;
}

const Text::Layout& Text::layout(Vector2 size, float pixelsPerUnit) {
  const std::string& shown = shownText();
  if (_hasLayout && keyMatches(shown, size, pixelsPerUnit)) return _layout;
  // The key keeps its own copy of the shown text, and the layout calls below read that copy.
  _key = CacheKey{shown, fontSize, minSize, size.x, size.y, pixelsPerUnit, lineSpacing, wrap, bestFit, UiTextSettings::language()};
  _hasLayout = true;
  float chosen = fontSize;
  _layout = layoutAt(_key.shown, chosen, size, pixelsPerUnit);
  if (bestFit) {
    // A minSize above fontSize must not enlarge the text, so the smaller of the two is the limit.
    const float floor = std::min(minSize, fontSize);
    while (!_layout.fits && chosen > floor) {
      // Steps down by 6 percent but at least one unit: 32, 30.08, about 28.3. The minimum step
      // makes the loop reach the limit, where the last layout is kept even if it does not fit.
      chosen = std::max(floor, chosen - std::max(1.0f, chosen * 0.06f));
      _layout = layoutAt(_key.shown, chosen, size, pixelsPerUnit);
    }
  }
  return _layout;
}

void Text::paint(UiPainter& painter, const RectTransform& rect) {
  const UiRect world = rect.worldRect();
  // The element's vertical scale goes into the pixel scale and so into the cache key: animating
  // that scale lays the text out again at each new value.
  const float ppu = painter.pixelsPerUnit() * rect.worldScale().y;
  const Layout& laid = layout({rect.localRect().width, rect.localRect().height}, ppu);
  if (laid.lines.empty()) return;
  // Relies on Align listing three columns per row, upper row first: MIDDLE_RIGHT is 5, which gives
  // column 2 and row 1.
  const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
  const Vector2 topLeft = painter.toPixels({world.x, world.y + world.height});
  const float boxWidth = world.width * painter.pixelsPerUnit();
  const float boxHeight = world.height * painter.pixelsPerUnit();
  float y = topLeft.y;
  // Text taller than the box makes this negative, so it runs over equally above and below; in the
  // lower row it runs over at the top.
  if (row == 1) y += (boxHeight - laid.height) * 0.5f;
  if (row == 2) y += boxHeight - laid.height;
  const float spacing = laid.lines.size() > 1 ? lineSpacing : 1.0f;
  const float outline = outlineWidth * ppu;
  // Layout units run up, pixels down.
  const Vector2 shadow{shadowOffset.x * ppu, -shadowOffset.y * ppu};
  for (const Line& line : laid.lines) {
    float x = topLeft.x;
    if (column == 1) x += (boxWidth - line.width) * 0.5f;
    if (column == 2) x += boxWidth - line.width;
    for (const Piece& piece : line.pieces) {
      // Parts of a line share its baseline: smaller parts sit lower in the line's box.
      const float top = y + (line.height - piece.height);
      if (piece.width > 0) {
        TextLayer& layer = TextLayer::shared();
        auto texture = layer.render(piece.text, UiTextSettings::language(), piece.pixelSize, {1, 1, 1, 1});
        if (texture != nullptr) {
          // The outline is one grown picture of the text, drawn under it.
          const int radius = outline > 0.0f ? std::max(1, static_cast<int>(std::round(outline))) : 0;
          auto grown = radius > 0 ? layer.renderOutline(piece.text, UiTextSettings::language(), piece.pixelSize, radius)
                                  : nullptr;
          // Rounding to whole pixels happens only here; x and y keep their fractions, so errors do
          // not add up along a line.
          painter.textQuads(texture, std::round(x), std::round(top), color, grown, static_cast<float>(radius),
                            outlineColor, shadow, shadowColor);
        }
      }
      x += piece.width;
    }
    y += line.height * spacing;
  }
}
