// A local date-time to the second, as the profile stores its in-app cooldowns.
//
// Its text is one fixed, culture-independent form that reads back what it writes:
// "yyyy-MM-ddTHH:mm:ss" ("0001-01-01T00:00:00" is the minimum). Reading also takes a
// space for the "T", fractional seconds (dropped) and a trailing "Z" or offset
// (ignored: the value is a local wall-clock time), and the general forms
// "MM/dd/yyyy HH:mm:ss" and "M/d/yyyy h:mm:ss AM".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class DateTime {
 public:
  /// 0001-01-01 00:00:00.
  static DateTime minValue() { return DateTime(); }
  /// The local date-time now.
  static DateTime now();
  /// Nothing when a field is out of range (years 1..9999).
  static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);
  /// Nothing when the text is in none of the forms above.
  static std::optional<DateTime> parse(const std::string& text);

  std::string toText() const;

  /// Whole seconds since 0001-01-01 00:00:00.
  std::int64_t seconds() const { return _seconds; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>((_seconds / 3600) % 24); }
  int minute() const { return static_cast<int>((_seconds / 60) % 60); }
  int second() const { return static_cast<int>(_seconds % 60); }

  DateTime addSeconds(std::int64_t seconds) const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a._seconds == b._seconds; }
  friend bool operator<(const DateTime& a, const DateTime& b) { return a._seconds < b._seconds; }

 private:
  std::int64_t _seconds = 0;
};
