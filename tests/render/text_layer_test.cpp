// Script runs and the text layer: every one of the game's 16 languages draws without a
// missing glyph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/text_layer.h"

namespace {

// A language code, as handed to the text layer, and a line in that language.
struct LanguageLine {
  const char* language;
  const char* text;
};

// One line per language the game speaks, with the digits and punctuation the screens use.
const LanguageLine kLines[] = {
    {"ko", "스트라이크! 점수: 300점 (완벽한 게임)"},
    {"en", "Strike! Score: 300 (a perfect game)"},
    {"ja", "ストライク！スコア：300点（パーフェクト）"},
    {"zhs", "全中！得分：300分（完美比赛）"},
    {"zht", "全倒！得分：300分（完美比賽）"},
    {"de", "Strike! Punktzahl: 300 (ein perfektes Spiel) – Größe"},
    {"it", "Strike! Punteggio: 300 (una partita perfetta), più"},
    {"es", "¡Chuza! Puntuación: 300 (¿un juego perfecto?)"},
    {"fr", "Strike ! Score : 300 (une partie parfaite), « déjà »"},
    {"id", "Strike! Skor: 300 (permainan sempurna)"},
    {"pt", "Strike! Pontuação: 300 (um jogo perfeito), ação"},
    {"vi", "Strike! Điểm: 300 (một ván đấu hoàn hảo)"},
    {"tr", "Strike! Skor: 300 (mükemmel bir oyun), ığüşöç"},
    {"th", "สไตรค์! คะแนน: 300 (เกมที่สมบูรณ์แบบ)"},
    {"ru", "Страйк! Счёт: 300 (идеальная игра)"},
    {"hi", "स्ट्राइक! स्कोर: 300 (एकदम सही खेल)।"},
};

// Counting missing glyphs is not enough, as a picture could still come out blank; so its width and
// its inked pixels are checked as well.
TEST(TextLayer, EveryLanguageDrawsWithoutAMissingGlyph) {
  TextLayer text;
  ASSERT_TRUE(text.ready());
  for (const LanguageLine& line : kLines) {
    EXPECT_EQ(text.missingGlyphs(line.text, line.language, 28), 0) << line.language << ": " << line.text;
    auto picture = text.render(line.text, line.language, 28, glm::vec4(1.0f));
    ASSERT_NE(picture, nullptr) << line.language;
    EXPECT_GT(picture->width, 150) << line.language;
    int inked = 0;
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits only the
    // alphas; one above 128 counts as inked.
    for (std::size_t i = 3; i < picture->pixels.size(); i += 4) inked += picture->pixels[i] > 128;
    EXPECT_GT(inked, 200) << line.language << " drew almost nothing";
  }
}

TEST(TextLayer, ThaiOrHindiPunctuationAloneInItsFaceWouldBeMissing) {
  // The reason for the runs: the Thai face has no "!" or Latin digits.
  TextLayer text;
  ASSERT_TRUE(text.ready());
  // The "!" ends the Thai run and opens a Latin one, which also takes the space and the digits:
  // two runs, not four.
  const std::vector<TextRun> runs = ScriptRuns::split("สไตรค์! 300");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].script, TextScript::THAI);
  EXPECT_EQ(runs[0].text, "สไตรค์");
  EXPECT_EQ(runs[1].script, TextScript::LATIN);
  EXPECT_EQ(runs[1].text, "! 300");
}

// Comparing the returned pointers shows whether the cache was hit: the same text, size and colour
// give the same picture, while a new colour or size makes another.
TEST(TextLayer, PicturesAreCachedByTextSizeAndColour) {
  TextLayer text;
  ASSERT_TRUE(text.ready());
  auto a = text.render("Frame 3", "en", 20, glm::vec4(1.0f));
  EXPECT_EQ(text.render("Frame 3", "en", 20, glm::vec4(1.0f)), a);
  EXPECT_NE(text.render("Frame 3", "en", 20, glm::vec4(1, 0, 0, 1)), a);
  EXPECT_NE(text.render("Frame 3", "en", 24, glm::vec4(1.0f)), a);
  // Empty text gives null rather than an empty picture, so callers must check before using it.
  EXPECT_EQ(text.render("", "en", 20, glm::vec4(1.0f)), nullptr);
}

// Digits and "!" stay in a CJK or Hangul run but leave a Devanagari or Thai one for a Latin run.
// Cyrillic has no script of its own here and counts as LATIN.
TEST(ScriptRuns, SplitsByScriptAndKeepsSpacesAndCjkPunctuationInTheirRun) {
  struct Case {
    const char* text;
    std::vector<TextScript> scripts;
  };
  const Case cases[] = {
      {"Strike!", {TextScript::LATIN}},
      {"ストライク! 300", {TextScript::CJK}},
      {"스트라이크 300점", {TextScript::HANGUL}},
      {"स्कोर: 300", {TextScript::DEVANAGARI, TextScript::LATIN}},
      {"Score สไตรค์ x", {TextScript::LATIN, TextScript::THAI, TextScript::LATIN}},
      {"Счёт 3", {TextScript::LATIN}},
  };
  for (const Case& c : cases) {
    std::vector<TextScript> got;
    for (const TextRun& run : ScriptRuns::split(c.text)) got.push_back(run.script);
    EXPECT_EQ(got, c.scripts) << c.text;
  }
}

TEST(ScriptRuns, BrokenUtf8BecomesReplacementCharactersNotACrash) {
  // E0 must be followed by a byte from A0 to BF, so 80 cannot continue it, and FF never occurs in
  // UTF-8. Each bad byte becomes one U+FFFD and decoding goes on at the next byte, which is how
  // the "x" survives.
  const std::string broken = std::string("ok") + '\xE0' + '\x80' + "x" + '\xFF';
  const std::vector<char32_t> decoded = ScriptRuns::decode(broken);
  EXPECT_EQ(decoded, (std::vector<char32_t>{U'o', U'k', 0xFFFD, 0xFFFD, U'x', 0xFFFD}));
  EXPECT_EQ(ScriptRuns::decode("\xED\xA0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD}));  // a lone surrogate
  TextLayer text;
  // Only drawing depends on the layer being ready; the decoding checks above run either way.
  if (text.ready()) {
    EXPECT_NE(text.render(broken, "en", 16, glm::vec4(1.0f)), nullptr);
  }
}

}  // namespace
