// Drawing text with SDL2_ttf.
#include "platform/render/text_layer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/core/log.h"

namespace {

// Face index in the CJK collection by language: JP, KR, SC, TC; Japanese otherwise.
long cjkFace(const std::string& language) {
  if (language == "ko") return 1;
  if (language == "zhs") return 2;
  if (language == "zht") return 3;
  return 0;
}

// Red lands in the top byte and alpha in the lowest, each rounded to nearest: (1, 0, 0.5, 1) packs
// to FF0080FF. Colours that round to the same bytes share one cached picture.
std::uint32_t packColor(const glm::vec4& c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

}  // namespace

TextLayer::TextLayer() {
  // SDL2_ttf counts its starts: each layer starts it and ends it once, so the fonts of one
  // layer never outlive the library another layer shut down.
  if (TTF_Init() != 0) {
    // With _ready left false, render and measure return empty results and the destructor skips
    // TTF_Quit, keeping starts and ends paired.
    Log::error(std::string("text: cannot start SDL2_ttf: ") + TTF_GetError());
    return;
  }
  _ready = true;
}

TextLayer::~TextLayer() {
  // Fonts must be closed while the library still runs, so this loop comes before TTF_Quit. Null
  // entries are faces that failed to open.
  for (auto& [key, f] : _fonts) {
    if (f != nullptr) TTF_CloseFont(f);
  }
  if (_ready) TTF_Quit();
}

TTF_Font* TextLayer::font(TextScript script, const std::string& language, int pixelSize) {
  int file = 0;
  long face = 0;
  const char* path = LATIN_FONT;
  switch (script) {
    case TextScript::THAI: file = 1; path = THAI_FONT; break;
    case TextScript::DEVANAGARI: file = 2; path = DEVANAGARI_FONT; break;
    case TextScript::CJK:
    case TextScript::HANGUL:
      file = 3;
      path = CJK_FONT;
      // Hangul takes the Korean face unless the text's language is Japanese or Chinese, in which
      // case it takes that language's face: face 1 for "en", face 2 for "zhs".
      face = script == TextScript::HANGUL && language != "ja" && language != "zhs" && language != "zht" ? 1 : cjkFace(language);
      break;
    default: break;
  }
  const auto key = std::make_tuple(file, face, pixelSize);
  auto found = _fonts.find(key);
  if (found != _fonts.end()) return found->second;
  TTF_Font* opened = TTF_OpenFontIndex(path, pixelSize, face);
  if (opened == nullptr) {
    Log::warning(std::string("text: cannot open ") + path + ": " + TTF_GetError());
  } else {
    TTF_SetFontScriptName(opened, ScriptRuns::harfBuzzTag(script));
    TTF_SetFontDirection(opened, TTF_DIRECTION_LTR);
  }
  // A failed open is stored as null too, so a missing file is tried and logged once for each face
  // and size, not on every frame.
  _fonts.emplace(key, opened);
  return opened;
}

TextLayer& TextLayer::shared() {
  static TextLayer layer;
  return layer;
}

namespace {

/// `source`'s alpha grown by a disc of `radius` pixels, as white.
std::shared_ptr<Texture> dilated(const Texture& source, int radius) {
  auto out = std::make_shared<Texture>(source.width + 2 * radius, source.height + 2 * radius);
  out->repeat = false;
  out->mipmaps = false;
  for (std::size_t i = 0; i < out->pixels.size(); i += 4) {
    out->pixels[i] = out->pixels[i + 1] = out->pixels[i + 2] = 255;
    out->pixels[i + 3] = 0;
  }
  // Each source pixel lifts the pixels of the disc around it: a max filter over the disc.
  std::vector<std::pair<int, int>> disc;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // The extra radius in the limit gives a fuller disc than radius squared alone. Radius 2
      // allows up to 6, so (2, 1) with 5 is in and (2, 2) with 8 is out.
      if (dx * dx + dy * dy <= radius * radius + radius) disc.emplace_back(dx, dy);
    }
  }
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const std::uint8_t alpha = source.pixels[(static_cast<std::size_t>(y) * source.width + x) * 4 + 3];
      // A clear pixel cannot raise any maximum, so skipping it saves a walk over the disc.
      if (alpha == 0) continue;
      for (const auto& [dx, dy] : disc) {
        std::uint8_t& target =
            out->pixels[(static_cast<std::size_t>(y + radius + dy) * out->width + (x + radius + dx)) * 4 + 3];
        target = std::max(target, alpha);
      }
    }
  }
  return out;
}

}  // namespace

std::shared_ptr<const Texture> TextLayer::renderOutline(const std::string& utf8, const std::string& language,
                                                        int pixelSize, int radius) {
  if (radius <= 0) return nullptr;
  // Cached beside the pictures, under a colour no text uses: fully transparent, with the
  // radius in the red byte.
  const std::uint32_t radiusMark = static_cast<std::uint32_t>(std::min(radius, 255)) << 24;
  auto cached = _cache.find(KeyView{utf8, language, pixelSize, radiusMark});
  if (cached != _cache.end()) {
    // Moves the entry to the front as the most recently used. splice relinks the node without
    // copying it, so the iterator stored in the cache stays valid.
    _recent.splice(_recent.begin(), _recent, cached->second.second);
    return cached->second.first;
  }
  // White is used whatever colour the text has, since dilated reads only alpha; one outline then
  // serves every colour. This call may itself add a picture to the cache and evict another.
  const auto text = render(utf8, language, pixelSize, {1, 1, 1, 1});
  if (text == nullptr) return nullptr;
  std::shared_ptr<const Texture> outline = dilated(*text, std::min(radius, 255));
  const Key key{utf8, language, pixelSize, radiusMark};
  _recent.push_front(key);
  _cache[key] = {outline, _recent.begin()};
  if (_cache.size() > CACHE_SIZE) {
    _cache.erase(_recent.back());
    _recent.pop_back();
  }
  return outline;
}

// Adds up runs the way render does, skipping those whose font or size cannot be had.
glm::ivec2 TextLayer::measure(const std::string& utf8, const std::string& language, int pixelSize) {
  if (!_ready || utf8.empty() || pixelSize <= 0) return {0, 0};
  int width = 0, ascent = 0, descent = 0;
  for (const TextRun& run : ScriptRuns::split(utf8)) {
    TTF_Font* f = font(run.script, language, pixelSize);
    if (f == nullptr) continue;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0) continue;
    width += w;
    ascent = std::max(ascent, TTF_FontAscent(f));
    // Parts above and below the baseline are maximised separately. Runs of ascent 20, height 27
    // and ascent 24, height 30 give 24 + 7 = 31, taller than either run.
    descent = std::max(descent, h - TTF_FontAscent(f));
  }
  return {width, ascent + descent};
}

int TextLayer::missingGlyphs(const std::string& utf8, const std::string& language, int pixelSize) {
  int missing = 0;
  for (const TextRun& run : ScriptRuns::split(utf8)) {
    TTF_Font* f = font(run.script, language, pixelSize);
    for (char32_t c : ScriptRuns::decode(run.text)) {
      if (c == U' ') continue;
      // Without a font every non-space character of the run counts as missing, and repeated
      // characters count each time.
      if (f == nullptr || TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) == 0) ++missing;
    }
  }
  return missing;
}

std::shared_ptr<const Texture> TextLayer::render(const std::string& utf8, const std::string& language, int pixelSize,
                                                 const glm::vec4& color) {
  // The lookup comes before any drawing, so repeated text costs one map search. On a miss the runs
  // are drawn first and the texture is sized afterwards, once their total width and tallest parts
  // are known.
  if (!_ready || utf8.empty() || pixelSize <= 0) return nullptr;
  auto cached = _cache.find(KeyView{utf8, language, pixelSize, packColor(color)});
  if (cached != _cache.end()) {
    _recent.splice(_recent.begin(), _recent, cached->second.second);
    return cached->second.first;
  }

  struct Piece {
    SDL_Surface* surface;
    int ascent;
  };
  std::vector<Piece> pieces;
  int width = 0, ascent = 0, descent = 0;
  for (const TextRun& run : ScriptRuns::split(utf8)) {
    TTF_Font* f = font(run.script, language, pixelSize);
    if (f == nullptr) continue;
    // Drawn in white because only the alpha is used; the wanted colour is written during the copy
    // below.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) continue;
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any platform, which the
    // copy relies on when it reads s[3].
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) continue;
    pieces.push_back({rgba, TTF_FontAscent(f)});
    width += rgba->w;
    ascent = std::max(ascent, TTF_FontAscent(f));
    descent = std::max(descent, rgba->h - TTF_FontAscent(f));
  }
  // Nothing is cached in this case, so the same text is tried again on the next call.
  if (pieces.empty()) return nullptr;

  auto texture = std::make_shared<Texture>(std::max(width, 1), std::max(ascent + descent, 1));
  // Runs of different heights leave rows above or below them that the copy never touches; those
  // must be transparent.
  std::fill(texture->pixels.begin(), texture->pixels.end(), 0);
  texture->repeat = false;
  texture->mipmaps = false;
  int x = 0;
  for (const Piece& piece : pieces) {
    // With a tallest ascent of 24, a run of ascent 20 starts 4 rows down, so its baseline also
    // falls on row 24.
    const int top = ascent - piece.ascent;  // every run on one baseline
    const auto* source = static_cast<const std::uint8_t*>(piece.surface->pixels);
    for (int y = 0; y < piece.surface->h; ++y) {
      const int ty = top + y;
      if (ty < 0 || ty >= texture->height) continue;
      for (int px = 0; px < piece.surface->w; ++px) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        const std::uint8_t* s = source + static_cast<std::size_t>(y) * piece.surface->pitch + static_cast<std::size_t>(px) * 4;
        std::uint8_t* d = &texture->pixels[(static_cast<std::size_t>(ty) * texture->width + static_cast<std::size_t>(x + px)) * 4];
        d[0] = static_cast<std::uint8_t>(color.r * 255.0f);
        d[1] = static_cast<std::uint8_t>(color.g * 255.0f);
        d[2] = static_cast<std::uint8_t>(color.b * 255.0f);
        d[3] = std::max(d[3], static_cast<std::uint8_t>(s[3] * std::clamp(color.a, 0.0f, 1.0f)));
      }
    }
    x += piece.surface->w;
    // Each surface is owned by this function from the conversion on and is freed once copied.
    SDL_FreeSurface(piece.surface);
  }

  const Key key{utf8, language, pixelSize, packColor(color)};
  // The lookup above missed, so the key is new and the list gets exactly one node for each cache
  // entry.
  _recent.push_front(key);
  _cache[key] = {texture, _recent.begin()};
  if (_cache.size() > CACHE_SIZE) {
    // The map entry goes first because its key is read from the list's last node. Callers still
    // holding the evicted picture keep it through their shared pointer.
    _cache.erase(_recent.back());
    _recent.pop_back();
  }
  return texture;
}
