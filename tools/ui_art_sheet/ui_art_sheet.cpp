// ui-art-sheet: writes one PNG showing every UI picture, for the artists' review.
//
//   ui-art-sheet OUT.png [--ppu P]
//   ui-art-sheet --list            every picture's name, size and nine-slice borders (units)
//
// The sheet shows each icon at full size and at the size it has beside a number, each
// nine-slice picture stretched and tinted as screens use it (plain and pressed side by
// side), the effects, the emblem, and the menu backdrop with a menu laid over it, so a
// reviewer judges the pictures in the company they keep. Exit 0 written, 1 the file could
// not be written, 2 bad arguments.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/ui/ui_art.h"
#include "content/ui/ui_theme.h"
#include "platform/render/text_layer.h"
#include "platform/window/png_writer.h"
#include "sheet_canvas.h"

namespace {

// Layout units, multiplied by the pixels per unit when the canvas is made. MARGIN, in contrast, is
// used as pixels at every scale.
constexpr int SHEET_WIDTH = 1900;
constexpr int MARGIN = 28;

struct Options {
  std::string out;
  float ppu = 1.0f;
  bool list = false;
  bool help = false;
};

const char* const USAGE =
    "usage: ui-art-sheet OUT.png [--ppu P] | --list | --help\n"
    "Draws every UI picture on one PNG sheet for review.\n"
    "\n"
    "  OUT.png     where the sheet goes\n"
    "  --ppu P     texture pixels per layout unit, 0.25 to 4 (default 1)\n"
    "  --list      print every picture's name, size and nine-slice borders instead\n"
    "  --help      this text\n";

// An empty `error` at the end means success; main prints the text and exits with 2 otherwise.
bool parse(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ppu") {
      if (i + 1 >= argc) {
        error = "--ppu needs a number";
        return false;
      }
      char* end = nullptr;
      options.ppu = std::strtof(argv[++i], &end);
      // Refuses text with no number in it, trailing characters as in "2x", and values out of
      // range. The range test is written as a negated "inside" so that NaN, which fails every
      // comparison, is refused too.
      if (end == argv[i] || *end != '\0' || !(options.ppu >= 0.25f && options.ppu <= 4.0f)) {
        error = std::string("--ppu takes a number from 0.25 to 4, not '") + argv[i] + "'";
        return false;
      }
    } else if (arg == "--list") {
      options.list = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
      // Returns at once, so help needs no output file and nothing after it is checked; a bad
      // argument before it is still reported.
      return true;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option '" + arg + "'";
      return false;
    } else if (options.out.empty()) {
      options.out = arg;
    } else {
      error = "one output file only";
      return false;
    }
  }
  if (options.out.empty() && !options.list) error = "usage: ui-art-sheet OUT.png [--ppu P] | --list";
  return error.empty();
}

// Lays the sheet out from top to bottom with `_y` as the shared cursor, in sheet pixels. Headings
// and rows draw at the cursor and move it down. The two mock screens draw from it without moving
// it, so they can stand side by side, and the caller then calls advance(). The canvas and the text
// layer are only referenced and have to outlive the writer.
class SheetWriter {
 public:
  SheetWriter(SheetCanvas& sheet, TextLayer& text, float ppu) : _sheet(sheet), _text(text), _ppu(ppu) {}

  // `size` is in layout units and is scaled here, while `x` and `y` are sheet pixels the caller
  // has already scaled. If no picture comes back, nothing is drawn.
  void label(const std::string& words, int x, int y, int size = 15, glm::vec4 colour = {0.8f, 0.82f, 0.95f, 1}) {
    auto picture = _text.render(words, "en", static_cast<int>(static_cast<float>(size) * _ppu), colour);
    if (picture) _sheet.blit(*picture, x, y);
  }

  void heading(const std::string& words) {
    label(words, MARGIN, _y, 26, {1, 1, 1, 1});
    _y += static_cast<int>(44 * _ppu);
  }

  /// A row of pictures at `unitSize` units each, with names under them.
  void iconRow(const std::vector<std::string>& names, float unitSize, bool withLabels) {
    // At one pixel per unit, labelled icons of 100 units get cells of 150 pixels, so 12 fit
    // between the margins of a 1900 pixel sheet.
    const int cell = static_cast<int>((unitSize + (withLabels ? 50.0f : 14.0f)) * _ppu);
    int x = MARGIN;
    for (const std::string& name : names) {
      // The wrap is decided before drawing, so that a cell never crosses the right margin unless
      // it is wider than the whole row.
      if (x + cell > _sheet.width() - MARGIN) {
        x = MARGIN;
        _y += rowHeight(unitSize, withLabels);
      }
      // The scale is chosen from the picture's width: one that is nominally 100 units wide, shown
      // at 44, is made at 0.44 of the sheet's scale. It is then drawn at exactly the size it was
      // made, so it keeps its proportions and is not stretched.
      const Sprite& sprite = UiArt::make(name, _ppu * unitSize / UiArt::nominalSize(name).x);
      _sheet.drawSprite(sprite, {static_cast<float>(x), static_cast<float>(_y), sprite.rect.z, sprite.rect.w});
      // Drops the family: "icon/play" is labelled "play". A name without a slash would be kept
      // whole, as npos + 1 is 0.
      if (withLabels) label(name.substr(name.find('/') + 1), x, _y + static_cast<int>((unitSize + 4) * _ppu), 13);
      x += cell;
    }
    // Wrapping moves the cursor only past full rows; this moves it past the last one.
    _y += rowHeight(unitSize, withLabels);
  }

  /// Each nine-slice picture stretched to a screen's size and tinted as the theme does.
  void slicedRow() {
    struct Use {
      const char* name;
      glm::vec2 size;
      glm::vec4 tint;
      const char* icon;
    };
    // Sizes are in layout units. Some pictures are listed twice to show another tint or stretch,
    // such as the badge at 40 and at 84 units wide.
    const Use uses[] = {
        {"panel/card", {300, 190}, UiTheme::PANEL, nullptr},
        {"panel/round", {220, 90}, UiTheme::PANEL_INSET, nullptr},
        {"panel/header", {300, 96}, UiTheme::PANEL_HEADER, nullptr},
        {"panel/inset", {220, 90}, UiTheme::PANEL_INSET, nullptr},
        {"button/primary", {300, 104}, UiTheme::PRIMARY, "icon/play"},
        {"button/primary_pressed", {300, 104}, UiTheme::PRIMARY, "icon/play"},
        {"button/pill", {240, 80}, UiTheme::ACCENT, "icon/shop"},
        {"button/pill_pressed", {240, 80}, UiTheme::ACCENT, "icon/shop"},
        {"button/circle", {112, 112}, UiTheme::ACCENT, "icon/settings"},
        {"button/circle_pressed", {112, 112}, UiTheme::ACCENT, "icon/settings"},
        {"button/circle", {112, 112}, UiTheme::DANGER, "icon/close"},
        {"bar/track", {300, 28}, UiTheme::PANEL_INSET, nullptr},
        {"bar/fill", {200, 28}, UiTheme::SUCCESS, nullptr},
        {"frame/box", {220, 90}, UiTheme::GOLD, nullptr},
        {"badge/dot", {40, 40}, UiTheme::DANGER, nullptr},
        {"badge/dot", {84, 40}, UiTheme::DANGER, nullptr},
    };
    int x = MARGIN;
    // Height of the tallest entry in the current row, which sets how far the cursor moves at the
    // next wrap. It starts again from 0 for each row.
    int tallest = 0;
    for (const Use& use : uses) {
      const int width = static_cast<int>((use.size.x + 40) * _ppu);
      if (x + width > _sheet.width() - MARGIN) {
        x = MARGIN;
        _y += tallest;
        tallest = 0;
      }
      const glm::vec4 rect(static_cast<float>(x), static_cast<float>(_y), use.size.x * _ppu, use.size.y * _ppu);
      // The picture is made at the sheet's scale and stretched only by the rectangle, so its
      // borders keep their size while the middle grows.
      _sheet.drawSprite(UiArt::make(use.name, _ppu), rect, use.tint);
      if (use.icon != nullptr) {
        // Pressed faces sink by the press depth; the glyph sinks with them.
        const bool pressed = std::string(use.name).find("_pressed") != std::string::npos;
        const float icon = UiTheme::ICON_SIZE * _ppu;
        const float sink = pressed ? UiTheme::BUTTON_PRESS_DEPTH * _ppu : 0.0f;
        // Centred on the face, then raised by 4 units, plus the sink of a pressed button. Dividing
        // by 100 takes the icons as 100 units wide.
        _sheet.drawSprite(UiArt::make(use.icon, _ppu * UiTheme::ICON_SIZE / 100.0f),
                          {rect.x + (rect.z - icon) * 0.5f, rect.y + (rect.w - icon) * 0.5f - 4 * _ppu + sink, icon, icon});
      }
      label(use.name, x, _y + static_cast<int>((use.size.y + 6) * _ppu), 13);
      // The 40 units over the picture's height hold the label, which starts 6 units below it.
      tallest = std::max(tallest, static_cast<int>((use.size.y + 40) * _ppu));
      x += width;
    }
    _y += tallest;
  }

  /// The backdrop with a main menu on it, as the player sees it.
  void menuMock(int x) {
    // The mock screen is laid out on 720 by 1280 units and shown at three quarters, so it takes
    // 540 by 960 pixels at one pixel per unit. The column step in main and its final advance
    // depend on that size.
    const float scale = 0.75f * _ppu;
    // Turns screen units into a sheet rectangle: with one pixel per unit, (130, 640, 460, 104)
    // becomes 345 by 78 pixels, 97.5 to the right of `x` and 480 below the cursor.
    auto at = [&](float ux, float uy, float uw, float uh) {
      return glm::vec4(static_cast<float>(x) + ux * scale, static_cast<float>(_y) + uy * scale, uw * scale, uh * scale);
    };
    _sheet.drawSprite(UiArt::make("bg/menu", scale), at(0, 0, 720, 1280));
    _sheet.drawSprite(UiArt::make("logo/emblem", scale), at(180, 150, 360, 240));
    // label() multiplies the text size by the pixels per unit itself, so only the 0.75 is applied
    // here, giving 42; using `scale` would count the pixels per unit twice. The position does need
    // `scale`.
    label("BOWLING STAR", x + static_cast<int>(190 * scale), _y + static_cast<int>(400 * scale), static_cast<int>(56 * 0.75f),
          {1, 1, 1, 1});
    const float buttonTop = 640;
    const char* icons[] = {"icon/play", "icon/profile", "icon/trophy", "icon/pin"};
    for (int i = 0; i < 4; ++i) {
      // Buttons are 104 units tall and start 130 apart, which leaves gaps of 26.
      const glm::vec4 face = at(130, buttonTop + 130.0f * static_cast<float>(i), 460, 104);
      _sheet.drawSprite(UiArt::make("button/primary", scale), face, i == 0 ? UiTheme::PRIMARY : UiTheme::ACCENT);
      _sheet.drawSprite(UiArt::make(icons[i], scale), {face.x + 30 * scale, face.y + 18 * scale, 60 * scale, 60 * scale});
    }
    const char* tools[] = {"icon/settings", "icon/shop", "icon/menu"};
    for (int i = 0; i < 3; ++i) {
      const glm::vec4 face = at(32 + 130.0f * static_cast<float>(i), 1140, 112, 112);
      _sheet.drawSprite(UiArt::make("button/circle", scale), face, UiTheme::PANEL_HEADER);
      _sheet.drawSprite(UiArt::make(tools[i], scale), {face.x + 26 * scale, face.y + 22 * scale, 60 * scale, 60 * scale});
    }
    // Currencies on a round panel at the top.
    for (int i = 0; i < 2; ++i) {
      const glm::vec4 chip = at(40 + 330.0f * static_cast<float>(i), 40, 300, 72);
      // The tint's alpha of 0.55 lets the backdrop show through the panel.
      _sheet.drawSprite(UiArt::make("panel/round", scale), chip, UiTheme::rgb(10, 8, 40, 0.55f));
      _sheet.drawSprite(UiArt::make(i == 0 ? "icon/coin" : "icon/diamond", scale),
                        {chip.x + 4 * scale, chip.y + 4 * scale, 64 * scale, 64 * scale});
      label(i == 0 ? "12,500" : "340", static_cast<int>(chip.x + 84 * scale), static_cast<int>(chip.y + 14 * scale), 22,
            {1, 1, 1, 1});
    }
  }

  /// A popup over the dimmed backdrop.
  void popupMock(int x) {
    const float scale = 0.75f * _ppu;
    auto at = [&](float ux, float uy, float uw, float uh) {
      return glm::vec4(static_cast<float>(x) + ux * scale, static_cast<float>(_y) + uy * scale, uw * scale, uh * scale);
    };
    _sheet.drawSprite(UiArt::make("bg/menu", scale), at(0, 0, 720, 1280));
    // Darkens everything drawn so far in this rectangle, so it has to come after the backdrop and
    // before the card.
    _sheet.drawSprite(UiArt::make("bg/dim", scale), at(0, 0, 720, 1280), UiTheme::DIM);
    // The rectangle is enlarged by the shadow insets on each side, so that the card itself covers
    // 600 by 620 units from (60, 300) and the header below lines up with its top edge.
    const glm::vec4 card = at(60 - UiTheme::SHADOW_INSET_CARD_SIDE, 300 - UiTheme::SHADOW_INSET_CARD_TOP,
                              600 + 2 * UiTheme::SHADOW_INSET_CARD_SIDE,
                              620 + UiTheme::SHADOW_INSET_CARD_TOP + UiTheme::SHADOW_INSET_CARD_BOTTOM);
    _sheet.drawSprite(UiArt::make("panel/card", scale), card);
    _sheet.drawSprite(UiArt::make("panel/header", scale), at(60, 300, 600, 96), UiTheme::PANEL_HEADER);
    label("SETTINGS", static_cast<int>(x + 250 * scale), static_cast<int>(_y + 322 * scale), 30, {1, 1, 1, 1});
    // Drawn after the header because it overlaps the header's top right corner, reaching 20 units
    // past its side and 30 above it.
    _sheet.drawSprite(UiArt::make("button/circle", scale), at(600, 270, 80, 80), UiTheme::DANGER);
    _sheet.drawSprite(UiArt::make("icon/close", scale), at(618, 282, 44, 44));
    const char* rows[] = {"icon/sound_on", "icon/tilt", "icon/touch"};
    for (int i = 0; i < 3; ++i) {
      const glm::vec4 row = at(100, 430 + 110.0f * static_cast<float>(i), 520, 90);
      _sheet.drawSprite(UiArt::make("panel/inset", scale), row, UiTheme::PANEL_INSET);
      _sheet.drawSprite(UiArt::make(rows[i], scale), {row.x + 16 * scale, row.y + 13 * scale, 64 * scale, 64 * scale},
                        UiTheme::PANEL_HEADER);
      _sheet.drawSprite(UiArt::make("bar/track", scale), {row.x + 110 * scale, row.y + 31 * scale, 380 * scale, 28 * scale},
                        UiTheme::rgb(210, 216, 235));
      // Starts where the track starts and is drawn over it; the three rows are filled to 120, 230
      // and 340 of the track's 380 units.
      _sheet.drawSprite(UiArt::make("bar/fill", scale),
                        {row.x + 110 * scale, row.y + 31 * scale, (120 + 110 * i) * scale, 28 * scale}, UiTheme::SUCCESS);
    }
    const glm::vec4 ok = at(140 - UiTheme::SHADOW_INSET_BUTTON_SIDE, 780 - UiTheme::SHADOW_INSET_BUTTON_TOP, 440 + 20, 104 + 28);
    _sheet.drawSprite(UiArt::make("button/primary", scale), ok, UiTheme::PRIMARY);
    // The text is not measured: it starts 14 units left of the button's middle, a distance that
    // suits only this word at this size.
    label("OK", static_cast<int>(ok.x + ok.z * 0.5f - 14 * scale), static_cast<int>(ok.y + 30 * scale), 30, {1, 1, 1, 1});
    // Stars and a glow, as a result screen shows them.
    _sheet.drawSprite(UiArt::make("fx/glow", scale), at(230, 1000, 260, 260), UiTheme::GOLD);
    for (int i = 0; i < 3; ++i) {
      // Two full stars and an empty one, 110 units apart, over the glow drawn before them.
      _sheet.drawSprite(UiArt::make(i < 2 ? "icon/star" : "icon/star_empty", scale),
                        at(200 + 110.0f * static_cast<float>(i), 1070, 100, 100));
    }
  }

  void advance(int pixels) { _y += pixels; }
  int y() const { return _y; }

 private:
  // Used both for wrapping and for the end of a row, so the spacing stays even: 130 units for
  // labelled icons of 100, and 58 for plain ones of 44.
  int rowHeight(float unitSize, bool withLabels) const {
    return static_cast<int>((unitSize + (withLabels ? 30.0f : 14.0f)) * _ppu);
  }

  SheetCanvas& _sheet;
  TextLayer& _text;
  float _ppu;
  int _y = MARGIN;
};

std::vector<std::string> namesIn(const std::string& family) {
  std::vector<std::string> found;
  for (const std::string& name : UiArt::names()) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The slash keeps a family from matching a longer one that begins with the same letters.
    if (name.rfind(family + "/", 0) == 0) found.push_back(name);
  }
  return found;
}

void printList() {
  for (const std::string& name : UiArt::names()) {
    const glm::vec2 size = UiArt::nominalSize(name);
    // Made at one pixel per unit, so the borders printed below can be read as units.
    const Sprite sprite = UiArt::make(name, 1.0f);
    std::printf("%-24s %4.0f x %-4.0f", name.c_str(), size.x, size.y);
    if (sprite.sliced()) {
      // The components are left, bottom, right and top, the same order the canvas slices by.
      std::printf("  border l %.0f b %.0f r %.0f t %.0f", sprite.border.x, sprite.border.y, sprite.border.z,
                  sprite.border.w);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!parse(argc, argv, options, error)) {
    std::fprintf(stderr, "ui-art-sheet: %s\n", error.c_str());
    return 2;
  }
  // Tested before the list, so help wins when both are given. Neither needs an output file, and
  // both leave before the canvas is allocated.
  if (options.help) {
    std::fputs(USAGE, stdout);
    return 0;
  }
  if (options.list) {
    printList();
    return 0;
  }
  const float ppu = options.ppu;
  // The height is an allowance that is cropped at the end; the canvas drops whatever is drawn
  // below it, so a longer sheet needs a larger number. Memory grows with the square of the scale:
  // four floats for each of 1900 by 3400 pixels are about 103 MB at 1, and sixteen times that at
  // 4.
  SheetCanvas sheet(static_cast<int>(SHEET_WIDTH * ppu), static_cast<int>(3400 * ppu), UiTheme::rgb(36, 30, 84));
  TextLayer text;
  SheetWriter writer(sheet, text, ppu);

  writer.heading("Icons, 100 units");
  writer.iconRow(namesIn("icon"), 100, true);
  writer.heading("Icons beside a number, 44 units");
  writer.iconRow(namesIn("icon"), 44, false);
  writer.heading("Nine-slice pictures, stretched and tinted");
  writer.slicedRow();
  writer.heading("Effects and emblem");
  writer.iconRow({"fx/glow", "fx/shine", "bg/dim"}, 128, true);
  writer.iconRow({"logo/emblem"}, 360, true);
  writer.heading("Menu backdrop, the main menu on it, a popup over it");
  const int top = writer.y();
  // At one pixel per unit the step is 540 + 28 = 568, which puts the three screens at 28, 596 and
  // 1164; the last ends at 1704, inside the sheet.
  const int mock = static_cast<int>(540 * ppu + MARGIN);
  sheet.drawSprite(UiArt::make("bg/menu", 0.75f * ppu), {static_cast<float>(MARGIN), static_cast<float>(top), 540 * ppu, 960 * ppu});
  writer.menuMock(MARGIN + mock);
  writer.popupMock(MARGIN + 2 * mock);
  // The screens left the cursor at their top; this moves it past their 960 units, with 20 to
  // spare.
  writer.advance(static_cast<int>(980 * ppu));

  // Has to follow the last drawing and come before the size and pixels are read, since the cursor
  // now marks the end of the content.
  sheet.cropHeight(writer.y());
  if (!PngWriter::write(options.out, sheet.width(), sheet.height(), sheet.rgba(), error)) {
    std::fprintf(stderr, "ui-art-sheet: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %s (%d x %d, %zu pictures)\n", options.out.c_str(), sheet.width(), sheet.height(),
              UiArt::names().size());
  return 0;
}
