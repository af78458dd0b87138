/*
 * Checks the older generation's input, message, print, page and frame routines from the outside:
 * what they leave on a simulated screen, in the kit, in the recorded pauses and in the printer's
 * spool files. Each test, and each row of a case table, builds a fresh LegacyFixture, so bells,
 * cells and delays count from nothing. Keys are scripted through typing(), which runs the routine
 * and tells whether it asked for more keys than the script held. Page tests write their page to
 * the fixture's folder before the routine opens it. Tests that look at the spools call endPrintout
 * first.
 */
#include "common/legacy_kit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks2_test.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"

namespace costos {
namespace {

using testing::cellText;
using testing::Kit2Fixture;

// A program of the older generation: Kit2Fixture's machine and program, with a kit whose
// settings are the given text of "CRVCRT.GRL".
struct LegacyFixture : Kit2Fixture {
  legacy::LegacyKit legacyKit;
  explicit LegacyFixture(std::string settingsBytes = {}) {
    legacyKit.settings = TerminalSettings(std::move(settingsBytes));
  }
  std::string row(int r) const { return rowText(machine.screen, r); }
  // One string for each file in the "LPT1" folder, read in binary so that "\r\n" and "\f" arrive
  // unchanged. The error code makes a folder that does not exist give an empty list, not an
  // exception. The directory's order is unspecified, so callers check the size before they take
  // element 0.
  std::vector<std::string> spools() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "LPT1", ec)) {
      std::ifstream in(entry.path(), std::ios::binary);
      out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
  }
  // Uses file number 20, apart from kPageFileNumber (9), and closes it again, so that the page is
  // complete on disk before the routine under test opens it.
  void writePage(std::string_view name, std::string_view bytes) {
    openOutput(p, 20, name);
    writeText(p, 20, bytes, false);
    closeFile(p, 20);
  }
};

// Settings with setting 20 (bytes 52-54) and setting 31 (bytes 85-88) as given.
std::string settingsWith(std::string_view formFeed, std::string_view pause) {
  // Blanks everywhere, then the two settings over them: byte 52 is index 51 and byte 85 is index
  // 84. A shorter text stands at the left of its setting with blanks after it, so "25" becomes "25
  // ". A text longer than its setting (3 and 4 bytes) would run into the bytes that follow.
  std::string bytes(104, ' ');
  bytes.replace(51, formFeed.size(), formFeed);
  bytes.replace(84, pause.size(), pause);
  return bytes;
}

TEST(LegacyKeyInput, EachTypeTakesItsKeysOneByOne) {
  using legacy::FieldType;
  struct Case {
    const char* name;
    FieldType type;
    int length;
    bool autoEnd;
    const char* keys;
    const char* typed;
    Key lastKey;
    const char* cells;  // the field's row from its column, 6 cells
    // One bell for each refused key: "1.2" in a digits field rings once, for the point.
    int bells;
  };
  const Key enter = keys::plain(keys::kEnter);
  const Key esc = keys::plain(keys::kEsc);
  // The two Backspace cases differ in what follows: after "12{Bksp}3" the 3 is written over the
  // shade and none is left, while "12{Bksp}{Enter}" leaves "1▒" on the screen.
  const Case cases[] = {
      {"digits refuse the point", FieldType::digits, 4, false, "1.2{Enter}", "12", enter, "12    ",
       1},
      {"numbers take points and signs anywhere", FieldType::number, 6, false, "-1.2.-{Enter}",
       "-1.2.-", enter, "-1.2.-", 0},
      {"numbers refuse letters", FieldType::number, 3, false, "a5{Enter}", "5", enter, "5     ", 1},
      {"text takes the blank and ! to ~", FieldType::text, 5, false, " !~a{Enter}", " !~a", enter,
       " !~a  ", 0},
      {"text refuses accented letters", FieldType::text, 3, false, "ñé{Enter}", "", enter, "      ",
       2},
      {"an extended key is refused by every type", FieldType::text, 3, false, "{F1}{Up}x{Enter}",
       "x", enter, "x     ", 2},
      {"a full field rings", FieldType::digits, 2, false, "123{Enter}", "12", enter, "12    ", 1},
      {"backspace writes the shade over the last character", FieldType::digits, 3, false,
       "12{Bksp}3{Enter}", "13", enter, "13    ", 0},
      {"backspace on an empty field is silent", FieldType::digits, 3, false, "{Bksp}{Bksp}4{Esc}",
       "4", esc, "4     ", 0},
      {"backspace in a full field is taken", FieldType::digits, 2, false, "12{Bksp}{Enter}", "1",
       enter, "1▒    ", 0},
      {"esc keeps the typed text", FieldType::text, 20, false, "AB{Esc}", "AB", esc, "AB    ", 0},
      {"auto ends when full, its last key the last character", FieldType::digits, 2, true, "07",
       "07", keys::plain('7'), "07    ", 0},
      {"auto with one position needs no Enter", FieldType::text, 1, true, "C", "C",
       keys::plain('C'), "C     ", 0},
      {"auto ends on Enter before it is full", FieldType::digits, 2, true, "5{Enter}", "5", enter,
       "5     ", 0},
      {"auto ends on Esc with nothing typed", FieldType::digits, 6, true, "{Esc}", "", esc,
       "      ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyFixture f;
    bool exhausted = f.typing(c.keys, [&] {
      if (c.autoEnd) {
        legacy::keyFieldInputAuto(f.p, f.legacyKit, 4, 10, c.length, c.type);
      } else {
        legacy::keyFieldInput(f.p, f.legacyKit, 4, 10, c.length, c.type);
      }
    });
    // False means the field ended on a key of the script. For the automatic field this proves that
    // "07" in two positions ends without Enter; a field still waiting would have run out of keys.
    EXPECT_FALSE(exhausted);
    EXPECT_EQ(f.legacyKit.typed, dosText(c.typed));
    EXPECT_EQ(f.legacyKit.lastKey, c.lastKey);
    // Six cells are compared even for shorter fields, so a refused key that reached the screen
    // would show: with length 2 and "123", column 12 must stay blank.
    EXPECT_EQ(cellText(f.screen(), 4, 10, 15), c.cells);
    EXPECT_EQ(f.screen().bells, static_cast<std::uint64_t>(c.bells));
  }
}

TEST(LegacyKeyInput, EnterMovesToTheNextLineOnlyInThePlainField) {
  LegacyFixture plain;
  plain.typing("12{Enter}", [&] {
    legacy::keyFieldInput(plain.p, plain.legacyKit, 6, 24, 20, legacy::FieldType::text);
  });
  EXPECT_EQ(plain.screen().cursor.row, 7);
  EXPECT_EQ(plain.screen().cursor.col, 1);
  LegacyFixture automatic;
  automatic.typing("12{Enter}", [&] {
    legacy::keyFieldInputAuto(automatic.p, automatic.legacyKit, 6, 24, 20, legacy::FieldType::text);
  });
  // The automatic field leaves the cursor right after the text: it starts at column 24, and two
  // characters bring it to 26.
  EXPECT_EQ(automatic.screen().cursor.row, 6);
  EXPECT_EQ(automatic.screen().cursor.col, 26);
}

TEST(LegacyMessages, TheTimedMessageShowsForSetting31AndClearsThirtyCells) {
  LegacyFixture f(settingsWith("", "4000"));
  legacy::color10(f.p);
  // Forty "x" fill columns 2-41, so both the extent of the message and that of the clearing can be
  // read from what is left of them.
  printAt(f.p, 23, 2, std::string(40, 'x'));
  legacy::msgNotFoundLegacy(f.p, f.legacyKit);
  ASSERT_EQ(f.console.delays.size(), 1u);
  EXPECT_EQ(f.console.delays[0].steps, 4000);
  // Each recorded delay keeps the screen as it was during the pause, the one moment when the
  // message can be seen. "NO EXISTE" covers columns 2-10 and the "x" go on from column 11.
  EXPECT_EQ(rowText(f.console.delays[0].screen, 23).substr(0, 13), " NO EXISTExxx");
  // Thirty blanks from column 2 end at column 31, so with the blank column 1 there are 31 blanks,
  // and the "x" of columns 32-41 survive.
  EXPECT_EQ(f.row(23).substr(0, 41), std::string(31, ' ') + std::string(10, 'x'));
  EXPECT_EQ(f.screen().bells, 1u);
}

TEST(LegacyMessages, PauseCountsBelowOneAreNoPause) {
  // Zero, a negative count, blanks and letters: the last two read as 0.
  for (const char* pause : {"0", "-999", "", "ab"}) {
    SCOPED_TRACE(pause);
    LegacyFixture f(settingsWith("", pause));
    legacy::msgInvalidLegacy(f.p, f.legacyKit);
    // Accepts a pause of 0 steps as well as no recorded pause at all.
    for (const auto& seen : f.console.delays) EXPECT_EQ(seen.steps, 0);
    EXPECT_EQ(f.row(23), std::string(80, ' '));
    EXPECT_EQ(f.legacyKit.messageText, "INVALIDO");
    EXPECT_EQ(f.screen().bells, 1u);
    // The 1000 is added to the setting itself, before the limit at zero: -999 gives 1, not 1000.
    // The std::string makes this a comparison of text, not of pointers.
    EXPECT_EQ(legacy::longWaitSteps(f.legacyKit), std::string(pause) == "-999" ? 1 : 1000);
  }
}

TEST(LegacyMessages, NoticesStandAtColumn16TheEndNoticesOverTheScreen) {
  LegacyFixture f(settingsWith("", "25"));
  printAt(f.p, 1, 1, "caller");
  legacy::msgPrintingLegacy(f.p, f.legacyKit);
  EXPECT_EQ(f.row(1).substr(0, 6), "      ");
  EXPECT_EQ(f.row(5).substr(15, 43), "ESTA IMPRIMIENDO, FAVOR DE ESPERAR...      ");
  EXPECT_EQ(f.screen().bells, 0u);
  legacy::msgPrintDoneLegacy(f.p, f.legacyKit);
  // The printing notice is still on row 5: unlike that notice, the end notices do not clear the
  // screen.
  EXPECT_EQ(f.row(5).substr(15, 16), "ESTA IMPRIMIENDO");
  EXPECT_EQ(f.row(7).substr(15, 32), "LA IMPRESION TERMINO, GRACIAS...");
  legacy::msgPrintCancelledLegacy(f.p, f.legacyKit);
  // This notice has 29 characters and the one before it 32, so the three blanks prove that the old
  // tail is overwritten.
  EXPECT_EQ(f.row(7).substr(15, 32), "LA IMPRESION FUE CANCELADA...   ");
  EXPECT_EQ(f.screen().bells, 2u);
  ASSERT_EQ(f.console.delays.size(), 3u);
  for (const auto& seen : f.console.delays) EXPECT_EQ(seen.steps, 25);
}

TEST(LegacyWaits, EnterEndsTheWaitAndOtherKeysAreDropped) {
  LegacyFixture f(settingsWith("", "4000"));
  bool exhausted = f.typing("1x{Enter}", [&] { legacy::waitEnterOrTimeout(f.p, f.legacyKit); });
  EXPECT_FALSE(exhausted);
  // The dropped keys are taken out of the buffer, so "1" and "x" cannot reach the next read.
  EXPECT_EQ(f.console.keysLeft(), 0u);
  EXPECT_EQ(f.screen().bells, 0u);
  LegacyFixture late;
  // The "1" must not end the wait; it runs out, and the bell tells so.
  late.typing("1{timeout}", [&] { legacy::waitEnterOrTimeout(late.p, late.legacyKit); });
  EXPECT_EQ(late.screen().bells, 1u);
}

TEST(LegacyPrinting, OnlyCapitalPPausesAndOnlyCapitalCCancels) {
  struct Case {
    const char* keys;
    legacy::PrintState state;
    const char* row7;  // from column 16
  };
  // Capitals matter at both steps: "p" is no request to pause, and after "P" a small "c" is just
  // another key, so printing resumes.
  const Case cases[] = {
      {"{ahead}p", legacy::PrintState::goesOn, ""},
      {"", legacy::PrintState::goesOn, ""},
      {"{ahead}Pc", legacy::PrintState::resumed, ""},
      {"{ahead}PC", legacy::PrintState::cancelled, "LA IMPRESION FUE CANCELADA..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    LegacyFixture f;
    printAt(f.p, 3, 1, "work");  // a poll after work finds only keys typed ahead
    f.typing(c.keys, [&] { legacy::pausePrintLegacy(f.p, f.legacyKit); });
    EXPECT_EQ(f.legacyKit.printState, c.state);
    EXPECT_EQ(f.row(7).substr(15, std::string(c.row7).size()), c.row7);
  }
}

TEST(LegacyPrinting, ThePauseHintStandsOnTheNextLine) {
  LegacyFixture f;
  locate(f.p, 8, 30);
  bool exhausted = f.typing("{ahead}P", [&] { legacy::pausePrintLegacy(f.p, f.legacyKit); });
  // The script holds only the "P", so the routine runs out of keys while it waits for the second
  // one. That leaves the hint on the screen to be read, at the start of the row below the cursor's
  // row 8.
  EXPECT_TRUE(exhausted);
  EXPECT_EQ(f.row(9).substr(0, 19), " <C> para cancelar ");
}

TEST(LegacyPrinting, TheChecklistTakesOneKeyAndShowsThePaper) {
  struct Case {
    int paper;
    const char* text;
  };
  // Paper 7 stands for the types other than 1 and 2, which all show as special.
  const Case cases[] = {{1, "<< CARTA >>."}, {2, "<< 15x11 >>."}, {7, "<< ESPECIAL >>."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paper);
    LegacyFixture f;
    f.typing("1", [&] { legacy::showPrintChecklistLegacy(f.p, f.legacyKit, c.paper); });
    EXPECT_EQ(f.legacyKit.answer, "1");
    // The last column follows from the text's length: "<< CARTA >>." has 12 characters and fills
    // columns 35-46.
    EXPECT_EQ(cellText(f.screen(), 10, 35, 34 + static_cast<int>(std::string(c.text).size())),
              c.text);
    EXPECT_EQ(cellText(f.screen(), 6, 12, 70),
              "│  EFECTUE EL SIGUIENTE PROCEDIMIENTO ANTES DE IMPRIMIR:  │");
    EXPECT_EQ(cellText(f.screen(), 4, 12, 13), "┌─");
    EXPECT_EQ(cellText(f.screen(), 13, 69, 70), "─┘");
    // The arrow fills columns 14-17 and the typed key is echoed at column 18.
    EXPECT_EQ(cellText(f.screen(), 16, 1, 18), std::string(13, ' ') + "══> 1");
    EXPECT_EQ(f.screen().attrAt(16, 14), attributeOf(10, 0));
    EXPECT_EQ(f.screen().attrAt(6, 15), attributeOf(2, 0));
  }
}

TEST(LegacyPrinting, TheFormFeedIsTheCodeOfSetting20) {
  LegacyFixture f(settingsWith(" 12", ""));
  legacy::printerFormFeedLegacy(f.p, f.legacyKit);
  endPrintout(f.p);
  ASSERT_EQ(f.spools().size(), 1u);
  // The whole spool is the single character of code 12, which also proves that no line end follows
  // it.
  EXPECT_EQ(f.spools()[0], "\f");
}

TEST(LegacyPrinting, AFormFeedCodeThatIsNoCharacterIsError5) {
  // The values just outside the range 0-255 on both sides, and the largest number three digits can
  // hold.
  for (const char* code : {"256", "-1", "999"}) {
    SCOPED_TRACE(code);
    LegacyFixture f(settingsWith(code, ""));
    std::vector<int> errors;
    f.p.onError = [&](Program&, int error, int) {
      errors.push_back(error);
      // Continue lets the routine carry on after the error, so the list also shows that it is
      // raised once and that nothing is printed afterwards.
      return ErrorAnswer::Continue;
    };
    legacy::printerFormFeedLegacy(f.p, f.legacyKit);
    endPrintout(f.p);
    EXPECT_EQ(errors, std::vector<int>{5});
    EXPECT_TRUE(f.spools().empty());
  }
}

TEST(LegacyPages, AShownPageHas22LinesTheFirstFromItsFourthCharacter) {
  LegacyFixture f;
  // Characters 2-3 give the selection 12, and the text shown starts with the fourth character, at
  // column 4.
  std::string page = "N12COMPANIAS\r\n";
  for (int i = 2; i <= 25; ++i) {
    // Odd lines begin with "N" and even ones with "x", which the attribute checks below tell apart
    // as normal and dim. With 25 lines, three are beyond the 22 that a screen takes.
    page += (i % 2 ? "N " : "x ") + std::string("linea ") + std::to_string(i) + "\r\n";
  }
  f.writePage("HLP000.CST", page);
  legacy::showFormTextPage(f.p, f.legacyKit, "HLP000.CST");
  EXPECT_EQ(f.legacyKit.highestSelection, 12);
  EXPECT_EQ(f.row(1).substr(0, 12), "   COMPANIAS");
  EXPECT_EQ(f.screen().attrAt(1, 4), attributeOf(10, 0));
  EXPECT_EQ(f.row(2).substr(0, 10), "  linea 2 ");
  EXPECT_EQ(f.screen().attrAt(2, 3), attributeOf(2, 0));
  EXPECT_EQ(f.screen().attrAt(3, 3), attributeOf(10, 0));
  EXPECT_EQ(f.row(22).substr(0, 10), "  linea 22");
  EXPECT_EQ(f.row(23).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(f.p.foreground, 10);
}

TEST(LegacyPages, DamagedPagesShowWithoutHarm) {
  struct Case {
    const char* name;
    std::string bytes;
    int highest;
    std::string row1;
  };
  // The "NULs" page is built with its length, 8, because a plain literal would end at the NUL;
  // that byte shows as a blank. In "Nab EMPRESAS" the "ab" reads as 0, and the fourth character is
  // itself a blank, hence four blanks before the name.
  const Case cases[] = {
      {"a count that is no number", "Nab EMPRESAS\r\n", 0, "    EMPRESAS"},
      {"no line end", "N03UNA", 3, "   UNA"},
      {"NULs", std::string("N02A\0B\r\n", 8), 2, "   A B"},
      {"a long line is cut at column 79", "N01" + std::string(100, 'L') + "\r\n", 1,
       "   " + std::string(9, 'L')},
      {"empty", "", 0, "            "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyFixture f;
    // A value no case expects, so a selection left over from an earlier page would be noticed,
    // above all for the empty page, which must set 0.
    f.legacyKit.highestSelection = 44;
    f.writePage("HLP000.CST", c.bytes);
    legacy::showFormTextPage(f.p, f.legacyKit, "HLP000.CST");
    EXPECT_EQ(f.legacyKit.highestSelection, c.highest);
    EXPECT_EQ(f.row(1).substr(0, c.row1.size()), c.row1);
    EXPECT_EQ(f.row(1).size(), 80u);
  }
}

TEST(LegacyPages, AMissingPageIsCreatedEmptyByOpeningIt) {
  LegacyFixture f;
  legacy::showFormTextPage(f.p, f.legacyKit, "HLP003.CST");
  EXPECT_TRUE(fileExists(f.p, "HLP003.CST"));
  EXPECT_EQ(f.legacyKit.highestSelection, 0);
  legacy::printFormTextPage(f.p, "HLP004.CST");
  endPrintout(f.p);
  EXPECT_TRUE(fileExists(f.p, "HLP004.CST"));
  // An empty page sends nothing to the printer, so there is no spool file even after the printout
  // is ended.
  EXPECT_TRUE(f.spools().empty());
}

TEST(LegacyPages, APrintedPageStopsAfter63WholeLines) {
  LegacyFixture f;
  std::string page;
  // Lines end in a bare "\n" here but are expected with "\r\n": the routine writes its own line
  // ends instead of copying the page's. The 64th line is the one that must be missing.
  for (int i = 1; i <= 64; ++i) page += "N" + std::to_string(i) + "\n";
  f.writePage("HLP001.CST", page);
  legacy::printFormTextPage(f.p, "HLP001.CST");
  endPrintout(f.p);
  std::string expected;
  for (int i = 1; i <= 63; ++i) expected += "N" + std::to_string(i) + "\r\n";
  ASSERT_EQ(f.spools().size(), 1u);
  EXPECT_EQ(f.spools()[0], expected);
}

TEST(LegacyPages, AStartLineSkipsTheLinesBeforeIt) {
  LegacyFixture f;
  f.writePage("HLP002.CST", "N05UNO\r\nx DOS\r\nN07TRES\r\n");
  legacy::showFormTextPage(f.p, f.legacyKit, "HLP002.CST", 3);
  // The selection comes from the first line shown, "N07TRES", and not from the first line of the
  // page, which would give 5.
  EXPECT_EQ(f.legacyKit.highestSelection, 7);
  EXPECT_EQ(f.row(1).substr(0, 7), "   TRES");
}

TEST(LegacyScreen, FramesOfColumns1To79) {
  LegacyFixture f;
  legacy::drawShadedBlockFrame(f.p);
  // Two edges and 77 cells between them make 79 columns; column 80 stays blank in every frame.
  EXPECT_EQ(cellText(f.screen(), 1, 1, 80), "█" + testing::repeated("▀", 77) + "█ ");
  EXPECT_EQ(cellText(f.screen(), 5, 1, 80), "█" + testing::repeated("▄", 77) + "█ ");
  EXPECT_EQ(cellText(f.screen(), 6, 1, 80), "█" + testing::repeated("▒", 77) + "█ ");
  EXPECT_EQ(cellText(f.screen(), 21, 1, 80), "█" + testing::repeated("▒", 77) + "█ ");
  EXPECT_EQ(cellText(f.screen(), 22, 1, 80), testing::repeated("▀", 79) + " ");
  LegacyFixture plain;
  legacy::drawBlockFrame79(plain.p);
  EXPECT_EQ(cellText(plain.screen(), 5, 1, 80), "█" + std::string(77, ' ') + "█ ");
  EXPECT_EQ(cellText(plain.screen(), 21, 1, 80), "█" + std::string(77, ' ') + "█ ");
  LegacyFixture band;
  legacy::drawTitleBand(band.p);
  EXPECT_EQ(cellText(band.screen(), 5, 1, 80), "█" + testing::repeated("▄", 77) + "█ ");
  EXPECT_EQ(cellText(band.screen(), 6, 1, 80), std::string(80, ' '));
}

TEST(LegacyScreen, TheRightsNoticeLeavesRoomForTheCentredTitleAndName) {
  LegacyFixture f;
  legacy::drawRightsNotice(f.p);
  std::string notice = trimRight(f.row(2));
  EXPECT_EQ(notice.substr(0, 1), " ");
  // A text of 35 characters centred in 79 columns starts at column 23, so the notice has to end by
  // column 22 or the two would overlap.
  EXPECT_LT(notice.size(), 23u);
  EXPECT_LT(trimRight(f.row(3)).size(), 22u);
  // The title has 33 characters: (79 - 33) / 2 + 1 = 24. For 90 characters the same sum falls
  // below 1, and column 1 is given.
  EXPECT_EQ(legacy::centreColumn("S I S T E M A   D E   C O S T E O", 79), 24);
  EXPECT_EQ(legacy::centreColumn(std::string(35, 'X'), 79), 23);
  EXPECT_EQ(legacy::centreColumn(std::string(90, 'X'), 79), 1);
}

TEST(LegacyScreen, TheLogoStaysForTheLongWaitAndRings) {
  LegacyFixture f(settingsWith("", "  40"));
  legacy::drawLogo(f.p, f.legacyKit);
  ASSERT_EQ(f.console.delays.size(), 1u);
  // Setting 31 reads as 40 despite its leading blanks, and the long wait adds 1000.
  EXPECT_EQ(f.console.delays[0].steps, 1040);
  EXPECT_EQ(f.screen().bells, 1u);
  EXPECT_EQ(f.p.foreground, 10);
  // Rows 5 and 17 are the neighbours of the logo's rows 6-16, so a logo drawn one row too high or
  // too low is caught.
  for (int row : {1, 5, 17}) EXPECT_EQ(f.row(row), std::string(80, ' ')) << row;
  EXPECT_NE(trimBlanks(f.row(6)), "");
}

}  // namespace
}  // namespace costos
