/*
 * Matches a text against a date pattern in one left-to-right pass and turns the fields it finds
 * into ticks. ParseExactDate hands ReadPattern a Reader, the cursor over the text, and a blank
 * Fields; ReadPattern matches literals character by character and passes each letter run to
 * ReadField. Nothing is rewound or retried, so the first mismatch ends the parse. Missing date
 * parts, the 12-hour clock and the weekday are settled after the whole text has matched, because a
 * pattern may name its fields in any order.
 */
#include "core/lua/ExactDate.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/settings/DatePattern.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/time/CivilTime.h"
#include "platform/engine/time/Clock.h"

namespace orvessa {

namespace {

// -1 marks a part the pattern did not supply; digits are read without a sign, so no reading can
// produce it. The time parts start at 0, so a pattern without them means midnight. A field that
// occurs twice keeps its later reading.
struct Fields {
  int year = -1;
  int month = -1;
  int day = -1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t fractionTicks = 0;
  int dayOfWeek = -1;
  int meridiem = -1;  // 0 AM, 1 PM
  bool twelveHour = false;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }

  // Between `least` and `most` digits; false when fewer are there.
  bool Digits(size_t least, size_t most, int64_t& value, size_t* count = nullptr) {
    size_t read = 0;
    value = 0;
    // Takes as many digits as allowed, with no thought for the next field: "Hmm" on "123" reads
    // hour 12, then fails because one digit is left for the minutes.
    while (read < most && position_ < text_.size() && engine::ascii::IsDigit(text_[position_])) {
      value = value * 10 + (text_[position_] - '0');
      ++position_;
      ++read;
    }
    if (count) *count = read;
    return read >= least;
  }

  bool Literal(char c) {
    if (position_ >= text_.size() || text_[position_] != c) return false;
    ++position_;
    return true;
  }

  // The index of the first name that the text continues with (letter case ignored), using
  // either the names' first three letters or the whole names.
  template <size_t N>
  bool Name(const std::array<const char*, N>& names, bool abbreviated, int& index) {
    for (size_t i = 0; i < N; ++i) {
      const std::string_view name =
          abbreviated ? std::string_view(names[i]).substr(0, 3) : std::string_view(names[i]);
      if (MatchesIgnoringCase(name)) {
        position_ += name.size();
        index = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }

  bool MatchesIgnoringCase(std::string_view word) const {
    return engine::ascii::EqualsIgnoringCase(text_.substr(position_, word.size()), word);
  }

  void Skip(size_t count) { position_ += count; }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

// Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
int FullYear(int64_t twoDigits) {
  return static_cast<int>(twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits);
}

// Reads one run of a pattern letter, `count` long.
bool ReadField(Reader& reader, DateField field, size_t count, Fields& fields) {
  int64_t value = 0;
  // A single letter accepts one or two digits ("d" reads "7" or "07"); a doubled one needs exactly
  // two.
  const size_t pair = count >= 2 ? 2 : 1;
  switch (field) {
    case DateField::Year:
      if (count <= 2) {
        if (!reader.Digits(pair, 2, value)) return false;
        fields.year = FullYear(value);
      } else {
        // Three letters still read four digits; longer runs read exactly their own length.
        const size_t digits = count < 4 ? 4 : count;
        if (!reader.Digits(digits, digits, value)) return false;
        fields.year = static_cast<int>(value);
      }
      return true;
    case DateField::Month:
      if (count >= 3) {
        int index = 0;
        if (!reader.Name(kDatePatternMonthNames, count == 3, index)) return false;
        fields.month = index + 1;
        return true;
      }
      if (!reader.Digits(pair, 2, value)) return false;
      fields.month = static_cast<int>(value);
      return true;
    case DateField::Day:
      // A weekday name is kept aside for the check in ParseExactDate and does not count as a day
      // of the month.
      if (count >= 3) return reader.Name(kDatePatternDayNames, count == 3, fields.dayOfWeek);
      if (!reader.Digits(pair, 2, value)) return false;
      fields.day = static_cast<int>(value);
      return true;
    case DateField::Hour24:
    case DateField::Hour12:
      if (!reader.Digits(pair, 2, value)) return false;
      fields.hour = static_cast<int>(value);
      fields.twelveHour = field == DateField::Hour12;
      return true;
    case DateField::Minute:
      if (!reader.Digits(pair, 2, value)) return false;
      fields.minute = static_cast<int>(value);
      return true;
    case DateField::Second:
      if (!reader.Digits(pair, 2, value)) return false;
      fields.second = static_cast<int>(value);
      return true;
    case DateField::Fraction:
    case DateField::FractionTrimmed: {
      size_t read = 0;
      const size_t least = field == DateField::Fraction ? count : 0;
      if (!reader.Digits(least, count, value, &read)) return false;
      // Scales what was read to seven decimal places, the size of a tick: "25" becomes 2500000, a
      // quarter of a second. With FractionTrimmed no digit need be present, which gives 0.
      for (size_t i = read; i < 7; ++i) value *= 10;
      fields.fractionTicks = value;
      return true;
    }
    case DateField::Meridiem: {
      const bool full = count >= 2;
      for (int half = 0; half < 2; ++half) {
        const std::string_view designator = half == 0 ? "AM" : "PM";
        const std::string_view word = full ? designator : designator.substr(0, 1);
        if (reader.MatchesIgnoringCase(word)) {
          reader.Skip(word.size());
          fields.meridiem = half;
          return true;
        }
      }
      return false;
    }
    case DateField::Zone:
      return false;
  }
  return false;
}

bool ReadPattern(Reader& reader, std::string_view pattern, Fields& fields) {
  const std::optional<std::vector<DatePatternPiece>> pieces = SplitDatePattern(pattern);
  if (!pieces) return false;
  for (const DatePatternPiece& piece : *pieces) {
    if (piece.letter) {
      if (!ReadField(reader, piece.letter->field, piece.run, fields)) return false;
      continue;
    }
    for (const char c : piece.literal) {
      if (!reader.Literal(c)) return false;
    }
  }
  // Text left over after the last piece is a mismatch.
  return reader.AtEnd();
}

}  // namespace

std::optional<int64_t> ParseExactDate(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return std::nullopt;
  Fields fields;
  Reader reader(text);
  if (!ReadPattern(reader, pattern, fields)) return std::nullopt;

  if (fields.year < 0 || fields.month < 0 || fields.day < 0) {
    const auto today = engine::CivilTime::FromTicks(engine::Clock::LocalNowTicks());
    if (!today) return std::nullopt;
    // Worked out before the fields are filled in, since filling the year would make a missing date
    // look like a partial one. With no date part, month and day come from today; with a year
    // alone, such as 2024, the result is 1 January 2024.
    const bool noDate = fields.year < 0 && fields.month < 0 && fields.day < 0;
    if (fields.year < 0) fields.year = today->year;
    if (fields.month < 0) fields.month = noDate ? today->month : 1;
    if (fields.day < 0) fields.day = noDate ? today->day : 1;
  }
  if (fields.twelveHour) {
    // The hour is checked before conversion, so 0 and 13 are refused here. Then 12 AM becomes 0, 1
    // PM becomes 13 and 12 PM stays 12; without a designator the hour is kept as read.
    if (fields.hour < 1 || fields.hour > 12) return std::nullopt;
    if (fields.meridiem == 0 && fields.hour == 12) fields.hour = 0;
    if (fields.meridiem == 1 && fields.hour < 12) fields.hour += 12;
  }

  const std::optional<int64_t> ticks = engine::CivilTime::ToTicks(
      fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
  if (!ticks) return std::nullopt;
  // A weekday in the text must agree with the date, including one filled in from today. The
  // comparison relies on kDatePatternDayNames being in the same order as the numbering of
  // CivilTime's dayOfWeek.
  if (fields.dayOfWeek >= 0) {
    const auto civil = engine::CivilTime::FromTicks(*ticks);
    if (!civil || civil->dayOfWeek != fields.dayOfWeek) return std::nullopt;
  }
  // ToTicks takes whole seconds, so the fraction is added last.
  return *ticks + fields.fractionTicks;
}

}  // namespace orvessa
