#pragma once
// Where a line of text may wrap, by the Unicode line-breaking rules: between words in
// scripts with spaces, between Thai words (Thai has no spaces; ICU finds its words with a
// dictionary), between CJK characters except before closing punctuation such as "。" or
// after opening brackets. Without this, Thai would break inside a syllable and a Japanese
// line could start with a full stop.
#include <string>
#include <vector>

namespace LineBreaks {

/// The line cut into wrapping units, in order; joined they give the line back. Spaces
/// between words lead the unit after them (" word"), so a wrapped line can drop them.
std::vector<std::string> units(const std::string& line, const std::string& language);

}  // namespace LineBreaks
