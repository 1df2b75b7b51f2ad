/*
 * Turns calendar date-times into one count of seconds since 0001-01-01 and back, and reads and
 * writes them as text. Text enters through parse(), which tries the ISO shape and then the slash
 * shape; both end in fromParts(), which refuses fields out of range. Day counts are worked out in
 * years that begin on 1 March, so that a leap day falls at the end of its year. The getters and
 * toText() run the same arithmetic backwards from the stored seconds.
 */
#include "profile/date_time.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::int64_t MAX_SECONDS = 3155378975999LL;  // 9999-12-31 23:59:59

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int year, int month, int day) {
  // January and February count as months 10 and 11 of the year before, which puts 29 February
  // last. For 0001-01-01 this gives y = 0 and doy = (153 * 10 + 2) / 5 = 306, and 306 - 719468 +
  // 719162 is day 0.
  std::int64_t y = year - (month <= 2 ? 1 : 0);
  // Integer division truncates toward zero, so a negative y is shifted first to round down; yoe
  // then stays in 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; 719468 between 0000-03-01 and 1970.
  return era * 146097 + doe - 719468 + 719162;
}

// The inverse of daysFromCivil(), split into the same 400-year eras of 146097 days.
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out the leap days before the division by 365. On the last day of an era,
  // doe = 146096, they give (146096 - 100 + 4 - 1) / 365 = 399, not 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// The month must be 1..12, since it indexes the table. 1900 has no leap day, 2000 has one.
int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// A small cursor over the text.
struct Reader {
  // Held by reference, so the string must outlive the Reader.
  const std::string& text;
  std::size_t at = 0;

  bool done() const { return at >= text.size(); }
  bool literal(char c) {
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  /// minDigits..maxDigits decimal digits.
  bool number(int minDigits, int maxDigits, int& value) {
    // Takes digits greedily and leaves the cursor after them even when it returns false, so a
    // failed read cannot be retried from the same place. Callers ask for nine digits at most,
    // which fit an int.
    int count = 0;
    value = 0;
    while (at < text.size() && count < maxDigits && std::isdigit(static_cast<unsigned char>(text[at]))) {
      value = value * 10 + (text[at] - '0');
      ++at;
      ++count;
    }
    return count >= minDigits;
  }
  void spaces() {
    while (at < text.size() && text[at] == ' ') ++at;
  }
};

std::optional<DateTime> parseIso(const std::string& text) {
  Reader r{text};
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!r.number(4, 4, year) || !r.literal('-') || !r.number(2, 2, month) || !r.literal('-') ||
      !r.number(2, 2, day)) {
    return std::nullopt;
  }
  // A date alone is complete and means midnight.
  if (!r.done()) {
    if (!r.literal('T') && !r.literal(' ')) return std::nullopt;
    if (!r.number(2, 2, hour) || !r.literal(':') || !r.number(2, 2, minute)) return std::nullopt;
    if (r.literal(':') && !r.number(2, 2, second)) return std::nullopt;
    if (r.literal('.') || r.literal(',')) {
      int fraction;
      // At least one digit must follow the mark; the loop below skips those past the ninth.
      if (!r.number(1, 9, fraction)) return std::nullopt;
      while (!r.done() && std::isdigit(static_cast<unsigned char>(text[r.at]))) ++r.at;
    }
    if (r.literal('Z')) {
    } else if (r.literal('+') || r.literal('-')) {
      int offsetHours, offsetMinutes = 0;
      if (!r.number(2, 2, offsetHours)) return std::nullopt;
      // The colon and the minutes are optional, so +09, +0900 and +09:00 all pass.
      r.literal(':');
      r.number(0, 2, offsetMinutes);
    }
  }
  if (!r.done()) return std::nullopt;
  return DateTime::fromParts(year, month, day, hour, minute, second);
}

std::optional<DateTime> parseGeneral(const std::string& text) {
  Reader r{text};
  int month, day, year, hour, minute, second = 0;
  if (!r.number(1, 2, month) || !r.literal('/') || !r.number(1, 2, day) || !r.literal('/') ||
      !r.number(4, 4, year)) {
    return std::nullopt;
  }
  r.spaces();
  if (r.done()) return DateTime::fromParts(year, month, day);
  if (!r.number(1, 2, hour) || !r.literal(':') || !r.number(2, 2, minute)) return std::nullopt;
  if (r.literal(':') && !r.number(2, 2, second)) return std::nullopt;
  r.spaces();
  if (!r.done()) {
    const std::string rest = text.substr(r.at);
    const bool am = rest == "AM" || rest == "am";
    const bool pm = rest == "PM" || rest == "pm";
    if (!am && !pm) return std::nullopt;
    // With a suffix the hour is on the 12-hour clock: 12 AM becomes 12 % 12 = 0 and 12 PM becomes
    // 0 + 12 = 12, while 13 PM is refused.
    if (hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + (pm ? 12 : 0);
  }
  return DateTime::fromParts(year, month, day, hour, minute, second);
}

}  // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
  // The order matters: the month is tested before daysInMonth() uses it as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > daysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  DateTime time;
  time._seconds = daysFromCivil(year, month, day) * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second;
  return time;
}

DateTime DateTime::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return DateTime();
  // std::tm counts years from 1900 and months from 0, and its seconds may reach 60 in a leap
  // second, which fromParts() would refuse.
  return fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec)
      .value_or(DateTime());
}

std::optional<DateTime> DateTime::parse(const std::string& text) {
  // No text fits both shapes: ISO needs four digits first, the general form a slash after at most
  // two.
  if (auto iso = parseIso(text)) return iso;
  return parseGeneral(text);
}

// _seconds is never negative, so plain division finds the day. Each of these three getters decodes
// the whole date and keeps one part.
int DateTime::year() const {
  int y, m, d;
  civilFromDays(_seconds / SECONDS_PER_DAY, y, m, d);
  return y;
}

int DateTime::month() const {
  int y, m, d;
  civilFromDays(_seconds / SECONDS_PER_DAY, y, m, d);
  return m;
}

int DateTime::day() const {
  int y, m, d;
  civilFromDays(_seconds / SECONDS_PER_DAY, y, m, d);
  return d;
}

// A step back past 0001-01-01 stops at 0, which keeps the count non-negative for the getters.
DateTime DateTime::addSeconds(std::int64_t seconds) const {
  DateTime time;
  std::int64_t value = _seconds + seconds;
  time._seconds = value < 0 ? 0 : (value > MAX_SECONDS ? MAX_SECONDS : value);
  return time;
}

std::string DateTime::toText() const {
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(),
                minute(), second());
  return text;
}
