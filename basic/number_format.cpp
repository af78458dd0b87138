#include "basic/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace costos {

namespace {

// A non-negative value as 0.digits × 10^exponent, digits without leading or trailing zeros
// (none for zero). At most 17 digits: the significant ones of a double and one carried by
// rounding, so they live on the stack; a report formats a few numbers on every line.
struct Decimal {
  std::array<char, 24> digit{};
  int size = 0;
  int exponent = 0;
  std::string_view digits() const { return {digit.data(), static_cast<std::size_t>(size)}; }
};

void dropTrailingZeros(Decimal& d) {
  while (d.size > 0 && d.digit[d.size - 1] == '0') --d.size;
  if (d.size == 0) d.exponent = 0;
}

// base^k for k = 0 to N - 1.
template <std::size_t N>
constexpr std::array<std::uint64_t, N> powersOf(std::uint64_t base) {
  std::array<std::uint64_t, N> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= base;
  }
  return powers;
}

// 5^k for k = 0 to 27, each below 2^63; 10^k for k = 0 to 18.
constexpr auto kPowersOfFive = powersOf<28>(5);
constexpr auto kPowersOfTen = powersOf<19>(10);

// "00" to "99", two digits written at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// A positive normal double as m × 2^e, m a whole number of 53 bits.
struct BinaryParts {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

BinaryParts binaryParts(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  return {(bits & (kHiddenBit - 1)) | kHiddenBit, biased - 1075};
}

// round(m × 2^e × 10^k), ties to even, computed exactly: the product is m × 5^k × 2^(e + k),
// which 128 bits hold. None when the result needs more than 64 bits.
std::optional<std::uint64_t> scaledExactly(const BinaryParts& value, int k) {
  const int shift = value.exponent + k;
  const unsigned __int128 product =
      static_cast<unsigned __int128>(value.mantissa) * kPowersOfFive[static_cast<std::size_t>(k)];
  if (shift >= 0) {
    if (shift >= 64 || (product >> (64 - shift)) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(product << shift);
  }
  const int down = -shift;
  if (down < 64) {
    // The everyday case, in 64-bit halves: the whole part, the rest below it, and the half.
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const auto low = static_cast<std::uint64_t>(product);
    if ((high >> down) != 0) return std::nullopt;
    const std::uint64_t whole = (high << (64 - down)) | (low >> down);
    const std::uint64_t rest = low & ((std::uint64_t{1} << down) - 1);
    const std::uint64_t half = std::uint64_t{1} << (down - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    // All ones and a carry: 2^64 needs more than 64 bits.
    if (up && whole == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
    return whole + (up ? 1 : 0);
  }
  if (down >= 127) return 0;
  const unsigned __int128 whole = product >> down;
  const unsigned __int128 rest = product - (whole << down);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (down - 1);
  unsigned __int128 rounded = whole;
  if (rest > half || (rest == half && (whole & 1) != 0)) ++rounded;
  if ((rounded >> 64) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(rounded);
}

// A value as the whole number `scaled` × 10^-k.
struct ScaledDigits {
  std::uint64_t scaled = 0;
  int k = 0;
};

// The whole number nearest magnitude × 10^k with `significant` digits, for the values of every
// day (a report formats a few on every line): k is found from the binary exponent and corrected
// by the digits' count. None outside that range.
std::optional<ScaledDigits> scaledDigits(double magnitude, int significant) {
  if (!(magnitude >= 1e-5 && magnitude < 1e15) || significant < 1 || significant > 17) {
    return std::nullopt;
  }
  const BinaryParts parts = binaryParts(magnitude);
  // magnitude lies in [2^(b - 1), 2^b) for b = e + 53, so 10^(digits - 1) <= magnitude <
  // 10^digits for this many digits, give or take one.
  const int top = parts.exponent + 53;
  // floor((top - 1) × log10 2) as a multiply and a shift, exact far beyond these exponents.
  int digits = (((top - 1) * 78913) >> 18) + 1;
  const std::uint64_t lowest = kPowersOfTen[static_cast<std::size_t>(significant - 1)];
  for (int tries = 0; tries < 3; ++tries) {
    const int k = significant - digits;
    if (k < 0 || k >= static_cast<int>(kPowersOfFive.size())) return std::nullopt;
    const std::optional<std::uint64_t> scaled = scaledExactly(parts, k);
    if (!scaled) return std::nullopt;
    if (*scaled < lowest) {
      --digits;
    } else if (*scaled >= lowest * 10) {
      // Either one digit more, or rounding carried into it: one place fewer gives both.
      ++digits;
    } else {
      return ScaledDigits{*scaled, k};
    }
  }
  return std::nullopt;
}

// The value's nearest decimal of `significant` digits without the text of std::to_chars.
std::optional<Decimal> toDecimalExactly(double magnitude, int significant) {
  const std::optional<ScaledDigits> found = scaledDigits(magnitude, significant);
  if (!found) return std::nullopt;
  // The trailing zeros go before the digits are written: an amount in cents has many.
  std::uint64_t rest = found->scaled;
  std::size_t count = static_cast<std::size_t>(significant);
  while (count > 4 && rest % 10000 == 0) rest /= 10000, count -= 4;
  while (count > 1 && rest % 10 == 0) rest /= 10, --count;
  Decimal d;
  std::size_t at = count;
  for (; at >= 2; at -= 2, rest /= 100) {
    const std::size_t pair = 2 * static_cast<std::size_t>(rest % 100);
    d.digit[at - 2] = kDigitPairs[pair];
    d.digit[at - 1] = kDigitPairs[pair + 1];
  }
  if (at == 1) d.digit[0] = static_cast<char>('0' + rest % 10);
  d.size = static_cast<int>(count);
  d.exponent = significant - found->k;
  return d;
}

// The value's nearest decimal of `significant` digits.
Decimal toDecimal(double magnitude, int significant) {
  Decimal d;
  if (magnitude == 0) return d;
  if (std::optional<Decimal> exact = toDecimalExactly(magnitude, significant)) return *exact;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, significant - 1);
  std::string_view text(buffer, result.ptr - buffer);
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.' && d.size < static_cast<int>(d.digit.size()) - 1) d.digit[d.size++] = c;
  }
  int power = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), power);
  d.exponent = power + 1;
  dropTrailingZeros(d);
  return d;
}

// Rounded to `decimals` places after the point, half away from zero.
Decimal roundDecimal(Decimal d, int decimals) {
  int keep = d.exponent + decimals;
  if (keep >= d.size) return d;
  if (keep < 0) return {};
  bool up = d.digit[keep] >= '5';
  d.size = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digit[i] == '9') d.digit[i--] = '0';
    if (i >= 0) {
      ++d.digit[i];
    } else {
      // All nines: the carry is a new first digit and the rest are zeros.
      std::copy_backward(d.digit.begin(), d.digit.begin() + d.size, d.digit.begin() + d.size + 1);
      d.digit[0] = '1';
      ++d.size;
      ++d.exponent;
    }
  }
  dropTrailingZeros(d);
  return d;
}

// The digit at position `at` of 0.digits (0 before the first and past the last).
char digitAt(const Decimal& d, int at) {
  return at >= 0 && at < d.size ? d.digit[at] : '0';
}

// The whole part's digits, with a comma between every three when asked; the end of what was
// written.
char* writeWholePart(char* at, const Decimal& d, bool commas) {
  // Digits left before the next comma: the first group may be short.
  int group = d.exponent % 3 == 0 ? 3 : d.exponent % 3;
  for (int i = 0; i < d.exponent; ++i) {
    if (group == 0) {
      if (commas) *at++ = ',';
      group = 3;
    }
    *at++ = digitAt(d, i);
    --group;
  }
  return at;
}

char* writeFractionPart(char* at, const Decimal& d, int decimals) {
  for (int i = 0; i < decimals; ++i) *at++ = digitAt(d, d.exponent + i);
  return at;
}

struct Field {
  std::size_t length = 0;  // characters of the mask it takes
  bool plusBefore = false;
  bool plusAfter = false;
  bool minusAfter = false;
  bool commas = false;
  bool point = false;
  int wholePositions = 0;  // "#" and "," before the point
  int decimals = 0;
};

bool startsField(std::string_view mask, std::size_t i) {
  auto at = [&](std::size_t k) { return k < mask.size() ? mask[k] : '\0'; };
  if (at(i) == '+') ++i;
  return at(i) == '#' || (at(i) == '.' && at(i + 1) == '#');
}

inline Field readField(std::string_view mask, std::size_t start) {
  Field f;
  const char* const first = mask.data() + start;
  const char* const end = mask.data() + mask.size();
  const char* at = first;
  if (*at == '+') {
    f.plusBefore = true;
    ++at;
  }
  // Before the point "#" and "," (a comma never first), after it "#" only.
  const char* const whole = at;
  if (at < end && *at == '#') {
    bool commas = false;
    for (++at; at < end; ++at) {
      if (*at == '#') continue;
      if (*at != ',') break;
      commas = true;
    }
    f.commas = commas;
  }
  f.wholePositions = static_cast<int>(at - whole);
  if (at < end && *at == '.') {
    f.point = true;
    const char* const decimals = ++at;
    while (at < end && *at == '#') ++at;
    f.decimals = static_cast<int>(at - decimals);
  }
  if (!f.plusBefore && at < end && (*at == '+' || *at == '-')) {
    (*at == '+' ? f.plusAfter : f.minusAfter) = true;
    ++at;
  }
  f.length = static_cast<std::size_t>(at - first);
  return f;
}

// The value in units of the field's last decimal place: its `significant` digits rounded to
// `decimals` places half away from zero, as roundDecimal rounds their text. None outside the
// values of every day.
std::optional<std::uint64_t> roundedUnits(double magnitude, int significant, int decimals) {
  if (decimals >= static_cast<int>(kPowersOfTen.size())) return std::nullopt;
  if (magnitude == 0) return 0;
  const std::optional<ScaledDigits> found = scaledDigits(magnitude, significant);
  if (!found) return std::nullopt;
  if (found->k > decimals) {
    const int dropped = found->k - decimals;
    // At most 17 digits: 19 places or more down there is not even a half left.
    if (dropped >= static_cast<int>(kPowersOfTen.size())) return 0;
    const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(dropped)];
    return (found->scaled + unit / 2) / unit;
  }
  const std::uint64_t zeros = kPowersOfTen[static_cast<std::size_t>(decimals - found->k)];
  if (found->scaled > std::numeric_limits<std::uint64_t>::max() / zeros) return std::nullopt;
  return found->scaled * zeros;
}

// Writes the two digits of n < 100 before `at`.
char* writePairBefore(char* at, std::uint64_t n) {
  const std::size_t pair = 2 * static_cast<std::size_t>(n);
  at[-2] = kDigitPairs[pair];
  at[-1] = kDigitPairs[pair + 1];
  return at - 2;
}

// "000" to "999", a group between commas written at once.
constexpr auto kDigitTriples = [] {
  std::array<char, 3000> triples{};
  for (std::size_t n = 0; n < 1000; ++n) {
    triples[3 * n] = static_cast<char>('0' + n / 100);
    triples[3 * n + 1] = static_cast<char>('0' + n / 10 % 10);
    triples[3 * n + 2] = static_cast<char>('0' + n % 10);
  }
  return triples;
}();

// Writes the digits of `whole` (none for zero) before `at`, with a comma between every three
// when asked.
char* writeWholeBefore(char* at, std::uint64_t whole, bool commas) {
  for (; whole >= 1000; whole /= 1000) {
    at -= 3;
    std::memcpy(at, &kDigitTriples[3 * static_cast<std::size_t>(whole % 1000)], 3);
    if (commas) *--at = ',';
  }
  // The first group: one to three digits, the last of its triple.
  const char* first = &kDigitTriples[3 * static_cast<std::size_t>(whole)];
  if (whole >= 100) {
    at -= 3;
    std::memcpy(at, first, 3);
  } else if (whole >= 10) {
    at -= 2;
    std::memcpy(at, first + 1, 2);
  } else if (whole > 0) {
    *--at = first[2];
  }
  return at;
}

// Writes `decimals` digits of `fraction`, zeros first, before `at`.
char* writeFractionBefore(char* at, std::uint64_t fraction, int decimals) {
  for (; decimals > 2; decimals -= 2, fraction /= 100) at = writePairBefore(at, fraction % 100);
  // The last one or two, of a fraction below 100.
  if (decimals == 2) return writePairBefore(at, fraction);
  if (decimals == 1) *--at = static_cast<char>('0' + fraction);
  return at;
}

// Room after a field for blanks written eight at a time.
constexpr std::size_t kBlanksPastField = 8;

// The field of an everyday value that fits, written from the right straight into the
// f.length characters at `field` without a digit string: the same text formatField writes.
// The kBlanksPastField characters after it are left blank. False for any other value.
bool formatFitting(char* field, const Field& f, BasicNumber number) {
  const double value = number.value;
  const bool negative = value < 0;
  const std::optional<std::uint64_t> units =
      roundedUnits(std::fabs(value), number.significantDigits, f.decimals);
  if (!units) return false;
  const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(f.decimals)];
  const std::uint64_t whole = *units / scale;
  char sign = 0;
  if (f.plusBefore) {
    sign = negative ? '-' : '+';
  } else if (negative && !f.plusAfter && !f.minusAfter) {
    sign = '-';  // takes a digit position
  }
  // Positions left for the whole part's digits and commas.
  const int room = f.wholePositions + (f.plusBefore ? 1 : 0) - (sign != 0 ? 1 : 0);
  bool zeroWhole = false;
  if (whole == 0) {
    // A digit position left over before the point shows the zero; with no decimals at all the
    // zero is the number.
    zeroWhole = (f.wholePositions > 0 && room > 0) || f.decimals == 0;
    if (room < (zeroWhole ? 1 : 0)) return false;
  } else {
    // With commas, d digits take d + (d - 1) / 3 positions.
    const int digits = f.commas ? room - room / 4 : room;
    if (digits < 1) return false;
    // Wider fields than 18 digits are left to the digit string.
    if (digits >= static_cast<int>(kPowersOfTen.size()) ||
        whole >= kPowersOfTen[static_cast<std::size_t>(digits)]) {
      return false;
    }
  }
  // A field that fits is as long as its mask; what the digits leave before them is blank.
  constexpr std::uint64_t kBlanks = 0x2020202020202020;
  for (std::size_t blank = 0; blank < f.length; blank += sizeof kBlanks) {
    std::memcpy(field + blank, &kBlanks, sizeof kBlanks);
  }
  char* at = field + f.length;
  if (f.plusAfter) *--at = negative ? '-' : '+';
  if (f.minusAfter) *--at = negative ? '-' : ' ';
  if (f.point) {
    at = writeFractionBefore(at, *units % scale, f.decimals);
    *--at = '.';
  }
  if (zeroWhole) *--at = '0';
  at = writeWholeBefore(at, whole, f.commas);
  if (sign != 0) *--at = sign;
  return true;
}

// A field that fits is never longer than its mask: one this long or shorter is written on the
// stack.
constexpr std::size_t kFieldOnStack = 64;

// Appends the field's text to `out`.
void formatField(std::string& out, const Field& f, BasicNumber number, bool cutToField) {
  double value = number.value;
  bool negative = value < 0;
  std::string text;
  if (!std::isfinite(value)) {
    text = basicStr(number).substr(negative ? 0 : 1);
  } else {
    const Decimal d =
        roundDecimal(toDecimal(std::fabs(value), number.significantDigits), f.decimals);
    const int wholeDigits = std::max(0, d.exponent);
    const int wholeLength = wholeDigits + (f.commas && wholeDigits > 0 ? (wholeDigits - 1) / 3 : 0);
    char sign = 0;
    if (f.plusBefore) {
      sign = negative ? '-' : '+';
    } else if (negative && !f.plusAfter && !f.minusAfter) {
      sign = '-';  // takes a digit position
    }
    int width = f.wholePositions + (f.plusBefore ? 1 : 0);
    int needed = (sign != 0 ? 1 : 0) + wholeLength;
    // A digit position left over before the point shows the zero; with no decimals at all the
    // zero is the number.
    const bool zeroWhole =
        wholeLength == 0 && ((f.wholePositions > 0 && needed < width) || f.decimals == 0);
    if (zeroWhole) ++needed;
    const bool overflow = needed > width;
    const std::size_t padding = overflow ? 0 : static_cast<std::size_t>(width - needed);
    const std::size_t length = padding + static_cast<std::size_t>(needed) +
                               (f.point ? 1 + static_cast<std::size_t>(f.decimals) : 0);
    auto write = [&](char* at) {
      at = std::fill_n(at, padding, ' ');
      if (sign != 0) *at++ = sign;
      at = zeroWhole ? (*at = '0', at + 1) : writeWholePart(at, d, f.commas);
      if (f.point) {
        *at++ = '.';
        at = writeFractionPart(at, d, f.decimals);
      }
      return at;
    };
    if (!overflow && length + 1 <= kFieldOnStack) {
      char field[kFieldOnStack];
      char* end = write(field);
      if (f.plusAfter) *end++ = negative ? '-' : '+';
      if (f.minusAfter) *end++ = negative ? '-' : ' ';
      out.append(field, end);
      return;
    }
    text.assign(length, ' ');
    write(text.data());
    if (!overflow) {
      if (f.plusAfter) text += negative ? "-" : "+";
      if (f.minusAfter) text += negative ? "-" : " ";
      out += text;
      return;
    }
  }
  // The value does not fit: "%" and the whole value.
  if (f.plusAfter) text += negative ? "-" : "+";
  if (f.minusAfter) text += negative ? "-" : " ";
  text.insert(0, "%");
  if (cutToField && text.size() > f.length) text.resize(f.length);
  out += text;
}

std::string usingText(std::string_view mask, std::initializer_list<BasicNumber> values,
                      bool cutToField) {
  bool hasField = false;
  for (std::size_t i = 0; i < mask.size() && !hasField; ++i) hasField = startsField(mask, i);
  if (!hasField) return std::string(mask);
  // No room asked for beforehand: a short field's text stays inside the string itself.
  std::string out;
  auto next = values.begin();
  std::size_t i = 0;
  for (;;) {
    if (i == mask.size()) {
      if (next == values.end()) break;
      i = 0;
    }
    if (startsField(mask, i)) {
      if (next == values.end()) break;
      Field f = readField(mask, i);
      formatField(out, f, *next++, cutToField);
      i += f.length;
    } else {
      out += mask[i++];
    }
  }
  return out;
}

// The text of a line's masks: a few everyday values in fields that fit, put together on the
// stack in one pass over the mask, to be copied into the string once. Its length, or
// kNotFitting when any value needs the digit string or the text is longer than the buffer.
constexpr std::size_t kTextOnStack = 64;
constexpr std::size_t kNotFitting = std::numeric_limits<std::size_t>::max();

std::size_t usingTextFitting(std::string_view mask, std::initializer_list<BasicNumber> values,
                             std::array<char, kTextOnStack + kBlanksPastField>& text) {
  std::size_t length = 0;
  auto next = values.begin();
  bool anyField = false;
  std::size_t i = 0;
  for (;;) {
    if (i == mask.size()) {
      // A mask without a field is printed once whatever the values.
      if (next == values.end() || !anyField) break;
      i = 0;
    }
    // A field begins with "#", "+" or ".", and most masks with their field.
    const char c = mask[i];
    if (c != '#' && ((c != '+' && c != '.') || !startsField(mask, i))) {
      if (length == kTextOnStack) return kNotFitting;
      text[length++] = mask[i++];
      continue;
    }
    anyField = true;
    if (next == values.end()) break;
    const Field f = readField(mask, i);
    if (f.length > kTextOnStack - length || !formatFitting(text.data() + length, f, *next)) {
      return kNotFitting;
    }
    length += f.length;
    i += f.length;
    ++next;
  }
  return length;
}

bool ignoredByVal(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

std::string printUsing(std::string_view mask, std::initializer_list<BasicNumber> values) {
  std::array<char, kTextOnStack + kBlanksPastField> text;
  const std::size_t length = usingTextFitting(mask, values, text);
  if (length != kNotFitting) return std::string(text.data(), length);
  return usingText(mask, values, false);
}

std::string printUsingCell(std::string_view mask, std::initializer_list<BasicNumber> values) {
  std::array<char, kTextOnStack + kBlanksPastField> text;
  const std::size_t length = usingTextFitting(mask, values, text);
  if (length != kNotFitting) return std::string(text.data(), length);
  return usingText(mask, values, true);
}

std::string basicStr(BasicNumber number) {
  double value = number.value;
  std::string sign = value < 0 ? "-" : " ";
  if (!std::isfinite(value)) return std::isnan(value) ? " NaN" : sign + "Inf";
  const Decimal decimal = toDecimal(std::fabs(value), number.significantDigits);
  const std::string digits(decimal.digits());
  if (digits.empty()) return " 0";
  int n = static_cast<int>(digits.size());
  int e = decimal.exponent;
  int significant = number.significantDigits;
  if (e > 0 && e <= significant) {
    if (e >= n) return sign + digits + std::string(e - n, '0');
    return sign + digits.substr(0, e) + "." + digits.substr(e);
  }
  if (e <= 0 && n - e <= significant) return sign + "." + std::string(-e, '0') + digits;
  std::string out = sign + digits.substr(0, 1);
  if (n > 1) out += "." + digits.substr(1);
  int power = e - 1;
  out += significant <= 7 ? 'E' : 'D';
  out += power < 0 ? '-' : '+';
  std::string powerDigits = std::to_string(power < 0 ? -power : power);
  if (powerDigits.size() < 2) powerDigits.insert(0, "0");
  return out + powerDigits;
}

double basicVal(std::string_view text) {
  std::string mantissa;
  bool negative = false;
  bool point = false;
  bool anyDigit = false;
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && ignoredByVal(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  for (;; ++i) {
    skip();
    if (i == text.size()) break;
    char c = text[i];
    if (c >= '0' && c <= '9') {
      mantissa += c;
      anyDigit = true;
    } else if (c == '.' && !point) {
      mantissa += c;
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0.0;
  long power = 0;
  bool powerNegative = false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) powerNegative = text[i++] == '-';
    for (;; ++i) {
      skip();
      if (i == text.size() || text[i] < '0' || text[i] > '9') break;
      // Far past the range of a double either way; the cap keeps the count from overflowing.
      if (power < 100000) power = power * 10 + (text[i] - '0');
    }
  }
  std::string number = "0" + mantissa + "e" + (powerNegative ? "-" : "") + std::to_string(power);
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    bool zeroMantissa = mantissa.find_first_not_of("0.") == std::string::npos;
    value = powerNegative || zeroMantissa ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative && value != 0 ? -value : value;
}

}  // namespace costos
