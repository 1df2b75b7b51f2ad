// Script runs.
#include "platform/render/script_runs.h"

namespace ScriptRuns {

// The ranges do not overlap, so the order of the tests does not affect the result. Code points
// outside them all, accented Latin letters among them, fall through to LATIN.
TextScript scriptOf(char32_t c, bool& common) {
  common = false;
  if (c < 0x80) {
    common = !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return TextScript::LATIN;
  }
  if (c >= 0x0E00 && c <= 0x0E7F) return TextScript::THAI;
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) || (c >= 0x1CD0 && c <= 0x1CFF)) return TextScript::DEVANAGARI;
  if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) return TextScript::HANGUL;
  if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
      (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)) {
    return TextScript::CJK;
  }
  // General punctuation (dashes, quotes, ellipsis) goes with whatever surrounds it.
  if ((c >= 0x2000 && c <= 0x206F) || c == 0x00A0 || c == 0x00B7) common = true;
  return TextScript::LATIN;
}

// The lead byte gives the length and its own payload bits, and each following byte adds six more.
// E0 B8 81 starts at 0, becomes 0x38, then 0x38 << 6 | 1 = 0xE01, a Thai letter.
std::vector<char32_t> decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    // The length is checked against the end before any following byte is read, so a sequence cut
    // short cannot run past the string.
    bool ok = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((next >> 6) != 0x2) ok = false;
      c = (c << 6) | (next & 0x3F);
    }
    // Surrogates and values above U+10FFFF are not valid in UTF-8, even when the bytes are well
    // formed.
    if (ok && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    out.push_back(ok ? c : 0xFFFD);
    // A failure skips one byte only, so a good character right after a broken lead byte is still
    // found. E0 B8 at the end of the text gives two U+FFFD.
    i += ok ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

// Does not check its input: split passes it only what decode returned, which holds no surrogates
// and nothing above U+10FFFF.
std::string encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::vector<TextRun> split(std::string_view utf8) {
  std::vector<TextRun> runs;
  for (char32_t c : decode(utf8)) {
    bool common = false;
    TextScript script = scriptOf(c, common);
    // Common characters at the very start have no run to join and stay LATIN, so "12" before Thai
    // text forms its own run.
    if (common && !runs.empty()) {
      const TextScript current = runs.back().script;
      // Thai and Devanagari faces have spaces but no Latin digits or punctuation.
      const bool keeps = c == U' ' || c == 0x00A0 || (current != TextScript::THAI && current != TextScript::DEVANAGARI);
      script = keeps ? current : TextScript::LATIN;
    }
    // A new run opens only when the script changes, so neighbouring runs always differ and joining
    // their texts gives the decoded line back.
    if (runs.empty() || runs.back().script != script) runs.push_back(TextRun{script, {}});
    runs.back().text += encode(c);
  }
  return runs;
}

const char* harfBuzzTag(TextScript script) {
  switch (script) {
    case TextScript::THAI: return "Thai";
    case TextScript::DEVANAGARI: return "Deva";
    case TextScript::CJK: return "Hani";
    case TextScript::HANGUL: return "Hang";
    default: return "Latn";
  }
}

}  // namespace ScriptRuns
