// The look of every menu, popup and HUD element, in one place: colours, text sizes, corner
// radii and standard sizes, in layout units of the 720 x 1280 reference screen.
//
// The look: a night at a bowling alley. Screens stand on a deep blue-to-violet backdrop
// (bg/menu); content sits on white cards with generously rounded corners (28) and a soft
// shadow that lifts them off the backdrop; rows and chips inside cards are smaller rounded
// panels (16). The one action that matters on a screen is a warm orange primary button;
// secondary actions are cyan or white pills; closing and small tools are round buttons with
// white glyphs. Currencies are always a gold chip (coin) and a cyan diamond, stars are gold.
// Text is Noto Sans: dark navy on cards, white on the backdrop and on coloured buttons, with
// a soft dark shadow on white text over busy art.
//
// The panel and button pictures are drawn white to light grey: the UI tints them with the
// colours below, so one picture serves every colour. Glyph icons are white and tinted the
// same way; colour icons (coin, diamond, star, ball, pin, items, gift) are shown untinted.
//
// Pictures with a shadow carry it inside their own rectangle: lay them out grown by their
// inset (SHADOW_INSET_*) so the visible face lands on the element's rectangle.
#pragma once

#include "platform/core/math.h"

namespace UiTheme {

// ---- Colours (straight RGBA, 0..1) ----
constexpr glm::vec4 rgb(int r, int g, int b, float a = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

/// The main call to action ("Play", "Start", "Buy"): warm orange.
constexpr glm::vec4 PRIMARY = rgb(255, 140, 26);
/// Secondary actions, selected tabs, the versus side: bright cyan.
constexpr glm::vec4 ACCENT = rgb(38, 198, 255);
/// Chips, stars, rewards, the best score.
constexpr glm::vec4 GOLD = rgb(255, 200, 46);
/// Quit, lose, warnings, the "new" dot.
constexpr glm::vec4 DANGER = rgb(242, 61, 79);
/// Success, a cleared stage, an owned item.
constexpr glm::vec4 SUCCESS = rgb(64, 201, 92);
/// Cards and popups.
constexpr glm::vec4 PANEL = rgb(255, 255, 255);
/// Rows and wells inside a card.
constexpr glm::vec4 PANEL_INSET = rgb(234, 239, 250);
/// Headers of cards and popups: deep indigo.
constexpr glm::vec4 PANEL_HEADER = rgb(58, 52, 160);
/// A disabled button.
constexpr glm::vec4 DISABLED = rgb(168, 174, 190);
/// Body text on cards.
constexpr glm::vec4 TEXT = rgb(30, 38, 74);
/// Quieter text on cards (captions, hints).
constexpr glm::vec4 TEXT_MUTED = rgb(112, 121, 152);
/// Text on the backdrop and on coloured buttons.
constexpr glm::vec4 TEXT_ON_DARK = rgb(255, 255, 255);
/// Drop shadows of text and of drawn shapes.
constexpr glm::vec4 SHADOW = rgb(10, 8, 40, 0.45f);
/// The layer behind a popup (tint of bg/dim).
constexpr glm::vec4 DIM = rgb(8, 6, 30, 0.62f);
/// Backdrop gradient, top to bottom.
constexpr glm::vec4 BACKDROP_TOP = rgb(22, 28, 86);
constexpr glm::vec4 BACKDROP_BOTTOM = rgb(58, 22, 104);

// ---- Text sizes (layout units) ----
constexpr float FONT_TITLE = 84.0f;
constexpr float FONT_HEADING = 52.0f;
constexpr float FONT_BUTTON = 40.0f;
constexpr float FONT_BODY = 32.0f;
constexpr float FONT_SMALL = 24.0f;
/// Text shadow offset on the backdrop.
constexpr float TEXT_SHADOW_OFFSET = 3.0f;

// ---- Corner radii ----
constexpr float RADIUS_CARD = 28.0f;
constexpr float RADIUS_ROUND = 16.0f;
constexpr float RADIUS_BUTTON = 24.0f;

// ---- Standard sizes ----
constexpr float BUTTON_HEIGHT = 104.0f;        ///< primary buttons
constexpr float BUTTON_HEIGHT_SMALL = 80.0f;   ///< pills, secondary buttons
constexpr float BUTTON_WIDTH_WIDE = 440.0f;    ///< the one big button of a screen
constexpr float CIRCLE_BUTTON_SIZE = 112.0f;   ///< round tool buttons (settings, pause)
constexpr float CLOSE_BUTTON_SIZE = 80.0f;     ///< the round close button on a popup's corner
constexpr float ICON_SIZE = 64.0f;             ///< a glyph inside a button
constexpr float ICON_SIZE_SMALL = 44.0f;       ///< currency icons beside numbers
constexpr float BAR_HEIGHT = 28.0f;            ///< progress bars
constexpr float BADGE_SIZE = 40.0f;            ///< counters and the "new" dot
constexpr float MARGIN = 32.0f;                ///< screen edge to content
constexpr float SPACING = 20.0f;               ///< between stacked elements
constexpr float CARD_PADDING = 36.0f;          ///< card edge to its content
constexpr float HEADER_HEIGHT = 96.0f;         ///< panel/header strip on top of a card
constexpr float BUTTON_PRESS_DEPTH = 4.0f;     ///< how far a pressed button's face sinks

// ---- Shadow insets: how far a picture's rectangle reaches past its visible face ----
/// panel/card
constexpr float SHADOW_INSET_CARD_SIDE = 18.0f;
constexpr float SHADOW_INSET_CARD_TOP = 12.0f;
constexpr float SHADOW_INSET_CARD_BOTTOM = 26.0f;
/// button/primary, button/pill, button/circle and their pressed forms
constexpr float SHADOW_INSET_BUTTON_SIDE = 10.0f;
constexpr float SHADOW_INSET_BUTTON_TOP = 6.0f;
constexpr float SHADOW_INSET_BUTTON_BOTTOM = 22.0f;  ///< includes the bevel under the face

}  // namespace UiTheme
