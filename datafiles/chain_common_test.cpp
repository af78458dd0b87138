#include "datafiles/chain_common.h"

#include <gtest/gtest.h>

#include "platform/program.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

TEST(TerminalSettings, EachSettingIsTheValueOfItsOwnCharacters) {
  struct Case {
    int setting;
    int position;  // 1-based
    const char* chars;
    double value;
  };
  const Case cases[] = {
      {1, 1, "12", 12},     {6, 11, " 7", 7},       {7, 13, "123", 123},    {20, 52, " 12", 12},
      {30, 82, "999", 999}, {31, 85, "4000", 4000}, {31, 85, "-999", -999}, {31, 85, "9999", 9999},
      {32, 89, "12ab", 12}, {33, 93, "1.5", 1.5},   {36, 102, "abc", 0},    {20, 52, "   ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    std::string bytes(104, ' ');
    bytes.replace(static_cast<std::size_t>(c.position - 1), std::string(c.chars).size(), c.chars);
    TerminalSettings settings(bytes);
    EXPECT_EQ(TerminalSettings::position(c.setting), c.position);
    EXPECT_DOUBLE_EQ(settings.setting(c.setting), c.value);
  }
  EXPECT_EQ(TerminalSettings::position(37), 0);
  EXPECT_DOUBLE_EQ(TerminalSettings(std::string(104, '9')).setting(0), 0);
}

TEST(TerminalSettings, AMissingOrShortRecordIsAllZeros) {
  TerminalSettings none{std::string()};
  TerminalSettings shortOne{std::string("1234")};
  for (int k = 1; k <= TerminalSettings::kCount; ++k) {
    EXPECT_DOUBLE_EQ(none.setting(k), 0) << k;
    if (k > 2) {
      EXPECT_DOUBLE_EQ(shortOne.setting(k), 0) << k;
    }
  }
  EXPECT_DOUBLE_EQ(shortOne.setting(2), 34);
}

ChainCommon sampleCommon() {
  ChainCommon common;
  LegacyContext& c = common.legacy;
  c.companyRecord = 3;
  c.fileNames.setName(DataFile::Ingredient, "C:INS001.CST");
  c.fileNames.setName(DataFile::SuperBasic, "C:SPB001.CST");
  c.companyName = std::string(35, ' ');
  c.workingDate = "99123";
  c.day = "3";
  c.month = "Dic";
  c.year = "1999";
  c.capacities.set(6, 20, 500);
  c.capacities.set(5, 7, 40);
  c.referenceName = "REF  ";
  c.settings = TerminalSettings(std::string(104, '7'));
  common.printerWidth = 132;
  return common;
}

TEST(ChainCommon, EveryValueComesBackAsItWasHanded) {
  ChainCommon back = decodeChainCommon(encodeChainCommon(sampleCommon()));
  const LegacyContext& c = back.legacy;
  EXPECT_EQ(c.companyRecord, 3);
  EXPECT_EQ(c.fileNames.name(DataFile::Ingredient), "C:INS001.CST");
  EXPECT_EQ(c.fileNames.name(DataFile::SuperBasic), "C:SPB001.CST");
  EXPECT_EQ(c.fileNames.name(DataFile::Recipe), std::string(12, ' '));
  EXPECT_EQ(c.companyName, std::string(35, ' '));
  EXPECT_EQ(c.workingDate, "99123");
  EXPECT_EQ(c.day, "3");
  EXPECT_EQ(c.month, "Dic");
  EXPECT_EQ(c.year, "1999");
  EXPECT_EQ(c.capacities, sampleCommon().legacy.capacities);
  EXPECT_EQ(c.referenceName, "REF  ");
  EXPECT_EQ(c.settings.bytes(), std::string(104, '7'));
  EXPECT_EQ(back.printerWidth, 132);
  EXPECT_EQ(encodeChainCommon(sampleCommon()).size(),
            static_cast<std::size_t>(ChainCommon::kLength));
}

TEST(ChainCommon, AMissingShortOrDamagedRecordReadsAsBlanksAndZeros) {
  std::string damaged = encodeChainCommon(sampleCommon());
  damaged[74] = '\x7F';  // the name's count far past its 35 characters
  damaged[75] = '\x7F';
  damaged[111] = '\xFF';  // a negative count
  damaged[112] = '\xFF';
  for (const std::string& bytes : {std::string(), std::string("\x03\x00", 2),
                                   encodeChainCommon(sampleCommon()).substr(0, 150), damaged}) {
    ChainCommon c = decodeChainCommon(bytes);
    EXPECT_LE(c.legacy.companyName.size(), 35u);
    EXPECT_LE(c.legacy.workingDate.size(), 6u);
    if (bytes.size() < 150) {
      EXPECT_EQ(c.legacy.referenceName, "");
      EXPECT_EQ(c.legacy.year, "");
      EXPECT_DOUBLE_EQ(c.legacy.settings.setting(31), 0);
      EXPECT_EQ(c.printerWidth, 0);
      EXPECT_EQ(c.legacy.capacities, CapacityTable{});
    }
  }
  EXPECT_EQ(decodeChainCommon(damaged).legacy.companyName, std::string(35, ' '));
  EXPECT_EQ(decodeChainCommon(damaged).legacy.workingDate, "");
  EXPECT_EQ(decodeChainCommon(std::string("\x03\x00", 2)).legacy.companyRecord, 3);
}

TEST(ChainCommon, ThePrinterWidthTravelsWithTheRecord) {
  testing::ScriptedMachine m;
  Program caller(m.machine, "CALLER", StartedBy::User);
  caller.printer.width = 132;
  handChainCommon(caller, ChainCommon{});
  Program chained(m.machine, "CHAINED", StartedBy::Chain);
  chained.chainCommon = caller.chainCommon;
  receiveChainCommon(chained);
  EXPECT_EQ(chained.printer.width, 132);
  Program byHand(m.machine, "BYHAND", StartedBy::User);
  receiveChainCommon(byHand);
  EXPECT_EQ(byHand.printer.width, kDefaultPrinterWidth);
}

// The cost propagation values, the recipe's stored bytes included (singles that hold NULs and
// anything else), and a record that ends before them, whose values are blanks and zeros.
TEST(ChainCommon, TheCostPropagationValuesComeBackAsHanded) {
  ChainCommon common = sampleCommon();
  CostPropagationValues& v = common.propagation;
  v.oldNumber = "1010002";
  v.newNumber = "1010005";
  v.recipeRecord = 61;
  for (int n = 0; n < ChainCommon::kRecipeFieldsLength; ++n) {
    v.recipeFields.push_back(static_cast<char>(n % 256));
  }
  v.vatPct = 15;
  v.toolUsePct = 10;
  v.indirectPct = -0.5f;
  v.rawMaterialTotal = 1.25;
  v.labourTotal = 2.5;
  v.equipmentTotal = 3.75;
  v.directCost = 7.5;
  v.overheadAmount = 0.0001;
  v.unitCost = 7.5001;
  v.anyCosted = 1;
  v.oldNumberMet = 1;
  v.caller = "PROPBACK";
  const std::string bytes = encodeChainCommon(common);
  EXPECT_EQ(bytes.size(), static_cast<std::size_t>(ChainCommon::kLength));
  const ChainCommon back = decodeChainCommon(bytes);
  const CostPropagationValues& b = back.propagation;
  EXPECT_EQ(b.oldNumber, "1010002");
  EXPECT_EQ(b.newNumber, "1010005");
  EXPECT_EQ(b.recipeRecord, 61);
  EXPECT_EQ(b.recipeFields, v.recipeFields);
  EXPECT_EQ(b.vatPct, 15);
  EXPECT_EQ(b.toolUsePct, 10);
  EXPECT_EQ(b.indirectPct, -0.5f);
  EXPECT_EQ(b.rawMaterialTotal, 1.25);
  EXPECT_EQ(b.labourTotal, 2.5);
  EXPECT_EQ(b.equipmentTotal, 3.75);
  EXPECT_EQ(b.directCost, 7.5);
  EXPECT_EQ(b.overheadAmount, 0.0001);
  EXPECT_EQ(b.unitCost, 7.5001);
  EXPECT_EQ(b.anyCosted, 1);
  EXPECT_EQ(b.oldNumberMet, 1);
  EXPECT_EQ(b.caller, "PROPBACK");
  EXPECT_EQ(back.legacy.companyRecord, 3);
  EXPECT_EQ(back.printerWidth, 132);

  const ChainCommon older = decodeChainCommon(bytes.substr(0, 307));
  EXPECT_EQ(older.propagation.oldNumber, std::string(7, ' '));
  EXPECT_EQ(older.propagation.recipeRecord, 0);
  EXPECT_EQ(older.propagation.caller, "");
  EXPECT_EQ(older.legacy.companyRecord, 3);
}

}  // namespace
}  // namespace costos
