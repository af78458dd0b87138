#pragma once
// Numbers as BASIC wrote and read them: the PRINT USING masks of the screens and printouts, STR$
// and VAL. A single carries 7 significant digits and a double 16, so a quantity shows the digits it
// was typed with, not the tail of its binary value.
#include <initializer_list>
#include <string>
#include <string_view>

namespace costos {

// A value handed to a mask or to STR$, with the precision of the variable it came from.
struct BasicNumber {
  BasicNumber(float v) : value(v), significantDigits(7) {}
  BasicNumber(double v) : value(v), significantDigits(16) {}
  BasicNumber(int v) : value(v), significantDigits(16) {}
  BasicNumber(long v) : value(static_cast<double>(v)), significantDigits(16) {}
  double value;
  int significantDigits;
};

// PRINT USING for numbers. A field is a run of "#" with an optional "." and commas before the
// point (a comma there puts one between every three digits and counts as a position); "+" before
// or after the field prints the sign there, "-" after it a minus or a blank. A negative value
// without a sign position takes one of the digit positions. The value is rounded to the field's
// decimals, half away from zero. Every other character is printed as it stands. A value that does
// not fit is printed whole, with the field's decimals, after "%". With more values than fields the
// mask starts again; after the last value the text goes on up to the next field.
std::string printUsing(std::string_view mask, std::initializer_list<BasicNumber> values);
// The same for a cell on the screen: a value that does not fit shows as much of "%" and the whole
// value as the field is wide, so it never runs over the next column or a box edge.
std::string printUsingCell(std::string_view mask, std::initializer_list<BasicNumber> values);

// STR$: a blank (or "-") before the digits, no zero before the point (" .5"); the exponent form
// ("1.234568E+07", "1D-17") when the plain one would need more than the type's significant digits.
std::string basicStr(BasicNumber number);

// VAL, the numeric value of a text: its leading number (sign, digits, point, exponent with E or D),
// blanks, tabs and line feeds anywhere being ignored, up to the first other character; text that
// does not begin with a number is 0.
double basicVal(std::string_view text);

}  // namespace costos
