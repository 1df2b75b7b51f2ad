// Text in pictures, for the screen: a line of UTF-8 is split into script runs, each run
// drawn with the Noto face that has its glyphs (the CJK face of the text's language for
// Han), shaped by HarfBuzz with the run's script, and the runs joined on one baseline.
// Pictures are cached by text, language, size and colour.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/script_runs.h"
#include "platform/render/texture.h"

struct _TTF_Font;

class TextLayer {
 public:
  TextLayer();
  ~TextLayer();
  TextLayer(const TextLayer&) = delete;
  TextLayer& operator=(const TextLayer&) = delete;

  /// False when SDL2_ttf or the Latin face could not be opened (then nothing draws).
  bool ready() const { return _ready; }

  /// The picture of `utf8` in `language` ("en", "ja", "th", ...) at `pixelSize`,
  /// coloured `color`; null for empty text or when no font opened.
  std::shared_ptr<const Texture> render(const std::string& utf8, const std::string& language, int pixelSize,
                                        const glm::vec4& color);
  /// The outline around `render`'s picture: its shape grown by `radius` pixels on every
  /// side, in white, `2 * radius` pixels wider and taller (the text sits `radius` in).
  /// One picture drawn under the text instead of many shifted copies of it.
  std::shared_ptr<const Texture> renderOutline(const std::string& utf8, const std::string& language, int pixelSize,
                                               int radius);
  /// Width and height in pixels that `render` would give, without drawing (0, 0 for
  /// empty text or when no font opened).
  glm::ivec2 measure(const std::string& utf8, const std::string& language, int pixelSize);
  /// The text layer the UI shares (opened on first use).
  static TextLayer& shared();

  /// Code points of `utf8` (other than spaces) that the font chosen for their run
  /// cannot draw.
  int missingGlyphs(const std::string& utf8, const std::string& language, int pixelSize);

  /// Where the fonts are looked for.
  static constexpr const char* LATIN_FONT = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  static constexpr const char* THAI_FONT = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";
  static constexpr const char* DEVANAGARI_FONT = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
  static constexpr const char* CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  /// Cached pictures kept at most.
  static constexpr std::size_t CACHE_SIZE = 256;

 private:
  _TTF_Font* font(TextScript script, const std::string& language, int pixelSize);

  bool _ready = false;
  std::map<std::tuple<int, long, int>, _TTF_Font*> _fonts;  // (face file, face index, size)
  using Key = std::tuple<std::string, std::string, int, std::uint32_t>;
  // Looked up by views, so a picture found again costs no copy of its text each frame.
  using KeyView = std::tuple<std::string_view, std::string_view, int, std::uint32_t>;
  std::map<Key, std::pair<std::shared_ptr<const Texture>, std::list<Key>::iterator>, std::less<>> _cache;
  std::list<Key> _recent;
};
