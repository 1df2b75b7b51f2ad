/*
 * Cuts a line into wrapping units with ICU. The UTF-8 text becomes UTF-16, a break iterator walks
 * its boundaries, each slice goes back to UTF-8, and trailing spaces then move to the next unit.
 * When the iterator cannot be opened or given the text, the whole line comes back as one unit.
 */
#include "platform/ui/line_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include <memory>

namespace {

struct BreakIteratorCloser {
  void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

// Opening an iterator loads ICU's rules and dictionaries; one per language per thread is
// kept and given each new line.
UBreakIterator* iteratorFor(const std::string& language) {
  thread_local std::string openFor;
  thread_local BreakIterator iterator;
  // Each thread holds one iterator, and another language replaces it. After a failed open it is
  // null, so the next call tries again.
  if (iterator && openFor == language) return iterator.get();
  UErrorCode status = U_ZERO_ERROR;
  iterator.reset(ubrk_open(UBRK_LINE, language.c_str(), nullptr, 0, &status));
  if (U_FAILURE(status)) iterator.reset();
  openFor = language;
  return iterator.get();
}

std::u16string toUtf16(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
  std::u16string out(static_cast<std::size_t>(length), u'\0');
  // Sizing a non-empty text ends in a buffer-overflow status, and ICU functions do nothing when
  // handed a failure, so it is reset before the real conversion.
  status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                       &status);
  return U_SUCCESS(status) ? out : std::u16string{};
}

std::string toUtf8(std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
  std::string out(static_cast<std::size_t>(length), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                     &status);
  return U_SUCCESS(status) ? out : std::string{};
}

// ICU leaves the spaces at the end of the unit before the break; the wrapper wants them
// leading the next unit, where a new line drops them.
void moveTrailingSpacesForward(std::vector<std::string>& units) {
  // "Hello " and "world" become "Hello" and " world". A unit of spaces alone is left as it is, and
  // the last unit keeps its trailing spaces.
  for (std::size_t i = 0; i + 1 < units.size(); ++i) {
    std::string& unit = units[i];
    std::size_t keep = unit.find_last_not_of(' ');
    keep = keep == std::string::npos ? 0 : keep + 1;
    if (keep == unit.size() || keep == 0) continue;
    units[i + 1].insert(0, unit, keep);
    unit.erase(keep);
  }
}

}  // namespace

std::vector<std::string> LineBreaks::units(const std::string& line, const std::string& language) {
  if (line.empty()) return {};
  const std::u16string wide = toUtf16(line);
  UBreakIterator* iterator = iteratorFor(language.empty() ? "en" : language);
  if (wide.empty() || iterator == nullptr) return {line};
  UErrorCode status = U_ZERO_ERROR;
  // ICU reads wide in place instead of copying it, so wide must stay unchanged through the loop.
  // The kept iterator gets new text here before each reuse.
  ubrk_setText(iterator, wide.data(), static_cast<int32_t>(wide.size()), &status);
  if (U_FAILURE(status)) return {line};
  std::vector<std::string> out;
  int32_t start = ubrk_first(iterator);
  for (int32_t end = ubrk_next(iterator); end != UBRK_DONE; start = end, end = ubrk_next(iterator)) {
    // Boundaries are UTF-16 offsets, so the slice comes from wide and not from line.
    out.push_back(toUtf8(std::u16string_view(wide).substr(static_cast<std::size_t>(start),
                                                           static_cast<std::size_t>(end - start))));
  }
  moveTrailingSpacesForward(out);
  return out;
}
