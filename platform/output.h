#pragma once
// Screen output in the program's current colour, as LOCATE, COLOR, PRINT and CLS did it.
#include <string_view>

namespace costos {

struct Program;

void locate(Program& p, int row, int col);
void setCursorShown(Program& p, bool shown);
void setCursorBlock(Program& p, bool block);
void setColor(Program& p, int foreground, int background);
// PRINT text; : writes at the cursor and leaves the cursor after it (clipped at column 80).
void print(Program& p, std::string_view text);
// PRINT text : the same, then the cursor goes to column 1 of the next row, scrolling the screen
// when it passes row 25.
void printLine(Program& p, std::string_view text = {});
// PRINT text of a utility that writes line after line: a text longer than the rest of the row
// goes on at the start of the next one, as DOS's teletype output did, then the line ends.
void printLineWrapped(Program& p, std::string_view text);
// LOCATE row, col: PRINT text; a place off the screen draws only what falls on it.
void printAt(Program& p, int row, int col, std::string_view text);
// CLS in the current colour; the cursor goes home.
void clearScreen(Program& p);
// The character 7: rings the bell.
void bell(Program& p);

}  // namespace costos
