// Splitting a line of text into runs of one script, so each run can be drawn with a font
// that has its glyphs and shaped with its script. Spaces stay with the run they are in;
// digits and Latin punctuation next to Thai or Devanagari go to a Latin run, because
// those fonts lack them; CJK fonts carry their own Latin punctuation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TextScript { LATIN, THAI, DEVANAGARI, CJK, HANGUL };

struct TextRun {
  TextScript script = TextScript::LATIN;
  std::string text;  ///< UTF-8
};

namespace ScriptRuns {

/// The script a code point belongs to; `common` is set for spaces, digits and
/// punctuation that any script may carry.
TextScript scriptOf(char32_t codePoint, bool& common);
/// Decodes UTF-8; a broken sequence becomes U+FFFD and decoding goes on.
std::vector<char32_t> decode(std::string_view utf8);
std::string encode(char32_t codePoint);
/// The runs of `utf8`, in order.
std::vector<TextRun> split(std::string_view utf8);
/// The four-letter script tag HarfBuzz shapes a run with ("Latn", "Thai", "Deva", "Hani",
/// "Hang").
const char* harfBuzzTag(TextScript script);

}  // namespace ScriptRuns
