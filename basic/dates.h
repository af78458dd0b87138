#pragma once
// Working dates: typed and stored as "aammdd" (year, month, day, two digits each), shown with the
// Spanish month abbreviations, and with a four-digit year where the title or a header asks for it.
#include <string>
#include <string_view>

namespace costos {

// Month m is characters 3m - 2 to 3m.
constexpr std::string_view kMonthTable = "EneFebMarAbrMayJunJulAgoSepOctNovDic";

// The item error flag of a typed date: 0 when characters 1-6 are digits, the month "01"-"12" and
// the day "01"-"31" (as texts), else 1. Day and month are not checked together (31 February
// passes); characters after the sixth are not looked at.
int checkDate(std::string_view dateText);

// The three letters of the month of characters 3-4 of an "aammdd" date ("Mar" for "03"), by their
// numeric value; empty for a month outside 1-12, so a bad date never reads past the table.
std::string monthName(std::string_view dateText);

// A two-character year gets its century: "20" below "80" (as text), "19" otherwise. Any other
// year (one already widened) stays as it is.
std::string fourDigitYear(std::string_view year);

// A date split as the session keeps it.
struct DateParts {
  std::string date;   // "aammdd"
  std::string day;    // characters 5-6
  std::string month;  // the month name
  std::string year;   // characters 1-2
};
DateParts splitDate(std::string_view dateText);

// dd-Mmm-yyyy, the year widened by fourDigitYear (the title line and the headers).
std::string longDate(std::string_view day, std::string_view month, std::string_view year);
// dd-Mmm-yy, the year as given.
std::string shortDate(std::string_view day, std::string_view month, std::string_view year);

// The computer's date "mm-dd-yyyy" (DATE$) as "aammdd": characters 9-10, 1-2 and 4-5.
std::string computerDate(std::string_view dosDate);

}  // namespace costos
