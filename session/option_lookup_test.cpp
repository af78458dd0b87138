#include "session/option_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/option_index.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/signals.h"

namespace costos {
namespace {

using testing::ProgramFixture;

TEST(OptionLookUp, SearchTextMatches) {
  struct Case {
    std::string_view description;
    std::string_view search;
    bool matches;
  };
  const std::string all(30, ' ');
  const Case cases[] = {
      {"CST REP Ventas", "Ventas", true},
      {"CST REP Ventas", "ventas", false},  // exact: capitals count
      {"CST REP Ventas", "CST", true},
      {"CST REP Ventas", all, true},
      {"", all, true},
      {"CST REP Ventas", "Ventas ", true},  // blanks typed at the end count, and the cell has them
      {"CST REP Ventas diarias mayoreo", "mayoreo", true},  // up to the last cell
      {"CST REP Ventas diarias mayoreo", "mayoreo ", false},
      {"CST REP Ventas", "REP  Ventas", false},
      {"CST REP Ventas", "  ", true},  // a shorter run of blanks is a text like any other
      {"CST REP Ventas diarias mayoreo", "  ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(optionMatches(c.description, c.search), c.matches)
        << c.description << " / " << c.search;
  }
}

struct KeyFileFixture : ProgramFixture {
  ScreenKit2 kit;
  static constexpr std::string_view kIndex = "C:\\POS\\050001.CST";

  KeyFileFixture() {
    openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile, 43);
    openRandom(p, kMenuProgramFileNumber, kMenuProgramFile, 6);
  }
  void option(int record, bool free, std::string_view description) {
    MenuAccessKey k;
    k.setKeyStatus(free ? kStatusFree : 0);
    k.setMenuOption("1.2");
    k.setOptionDescription(description);
    k.setAccessKey("abc");
    putRecord(p, kMenuAccessKeyFileNumber, record, k.bytes());
  }
};

// Free records and records past the end of a short key file hold no option.
TEST(OptionLookUp, TheIndexHoldsTheOptionsInUse) {
  KeyFileFixture f;
  f.option(1, false, "STK CON Existencias");
  f.option(2, true, "CST REP Ventas");
  f.option(3, false, "CST REP Ventas");
  EXPECT_EQ(buildOptionIndex(f.p, f.kit, std::string(30, ' '), f.kIndex), 2);
  OptionIndexRecord first(getRecord(f.p, kOptionIndexFileNumber, 1));
  EXPECT_EQ(first.indexDescription(), padRight("STK CON Existencias", 30));
  EXPECT_EQ(first.indexMenuOption(), "1.2    ");
  EXPECT_EQ(first.indexAccessKey(), "abc  ");
  EXPECT_EQ(first.indexRecordNumber(), 1);
  EXPECT_EQ(first.indexKeepValue(), 1);
  EXPECT_EQ(OptionIndexRecord(getRecord(f.p, kOptionIndexFileNumber, 2)).indexRecordNumber(), 3);
  EXPECT_EQ(recordCount(f.p, kOptionIndexFileNumber), 2);
  EXPECT_EQ(testing::cellText(f.screen(), 23, 70, 75), "100.0%");

  // Sorted by system code: the CST option comes first. A second build starts from nothing.
  EXPECT_EQ(sortOptionIndex(f.p, f.kIndex), 2);
  EXPECT_EQ(OptionIndexRecord(getRecord(f.p, kOptionIndexFileNumber, 1)).indexRecordNumber(), 3);
  EXPECT_EQ(buildOptionIndex(f.p, f.kit, "Exist", f.kIndex), 1);
  EXPECT_EQ(recordCount(f.p, kOptionIndexFileNumber), 1);
}

// The kit's code on the line below the message, no key awaited, every file closed.
TEST(OptionLookUp, AFailedSortEndsTheProgram) {
  KeyFileFixture f;
  f.m.writeFile(f.kIndex, std::string(47, 'x'));  // not a whole number of records
  printAt(f.p, 23, 2, "Ordenando Indice, Favor de Esperar...");
  printLine(f.p);
  bool ended = false;
  const bool waited = f.typing("", [&] {
    try {
      sortOptionIndex(f.p, f.kIndex);
    } catch (const ProgramEnd&) {
      ended = true;
    }
  });
  EXPECT_FALSE(waited);
  EXPECT_TRUE(ended);
  // The text fills row 25 and the line end scrolls it up.
  EXPECT_EQ(f.m.row(24),
            "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE 3 ");
  EXPECT_EQ(f.m.row(25), std::string(80, ' '));
  EXPECT_TRUE(f.p.files.empty());
  EXPECT_EQ(f.m.readFile(f.kIndex), std::string(47, 'x'));
}

}  // namespace
}  // namespace costos
