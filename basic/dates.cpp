#include "basic/dates.h"

#include "basic/number_format.h"
#include "basic/text.h"

namespace costos {

int checkDate(std::string_view dateText) {
  for (std::size_t i = 1; i <= 6; ++i) {
    std::string c = midText(dateText, i, 1);
    if (c < "0" || c > "9") return 1;
  }
  std::string month = midText(dateText, 3, 2);
  std::string day = midText(dateText, 5, 2);
  if (month < "01" || month > "12") return 1;
  if (day < "01" || day > "31") return 1;
  return 0;
}

std::string monthName(std::string_view dateText) {
  double m = basicVal(midText(dateText, 3, 2));
  for (int month = 1; month <= 12; ++month) {
    if (m == month) return std::string(kMonthTable.substr(3 * month - 3, 3));
  }
  return {};
}

std::string fourDigitYear(std::string_view year) {
  if (year.size() != 2) return std::string(year);
  return (year < "80" ? "20" : "19") + std::string(year);
}

DateParts splitDate(std::string_view dateText) {
  return {leftText(dateText, 6), midText(dateText, 5, 2), monthName(dateText),
          leftText(dateText, 2)};
}

std::string longDate(std::string_view day, std::string_view month, std::string_view year) {
  return shortDate(day, month, fourDigitYear(year));
}

std::string shortDate(std::string_view day, std::string_view month, std::string_view year) {
  return std::string(day) + "-" + std::string(month) + "-" + std::string(year);
}

std::string computerDate(std::string_view dosDate) {
  return midText(dosDate, 9, 2) + midText(dosDate, 1, 2) + midText(dosDate, 4, 2);
}

}  // namespace costos
