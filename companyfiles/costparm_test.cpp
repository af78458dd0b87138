#include "companyfiles/costparm.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "platform/files.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;

constexpr const char* kSessionFile = "C:\\POS\\ARCCST.CST";
constexpr const char* kConfigFile = "C:\\POS\\TEM001.CST";

// Bytes that no field of the screen owns, so a writer that touches them shows.
std::string patterned(std::size_t length, int seed) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + seed) % 256);
  return bytes;
}

CostParameters storedValues() {
  return CostParameters{5, 12.5f, 15, "SI", "NO", "SI", 16};
}

CompanyConfig configWith(const CostParameters& values) {
  CompanyConfig config(patterned(512, 3));
  applyCostParameters(config, values);
  return config;
}

SessionParams sessionWith(const CostParameters& values) {
  SessionParams session(patterned(256, 11));
  applyCostParameters(session, values);
  return session;
}

std::string singleBytes(float value) {
  auto bits = std::bit_cast<std::uint32_t>(value);
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return out;
}

// The screen's rows by field, in the order of the dialogue.
constexpr int kRows[] = {7, 9, 11, 13, 15, 17, 19};
constexpr bool kIsPercentage[] = {true, true, true, false, false, false, true};

struct ParmFixture : testing::ProgramFixture {
  ScreenKit kit;
  bool waiting = false;

  explicit ParmFixture(const CostParameters& values = storedValues()) {
    m.writeFile(kConfigFile, configWith(values).bytes());
    m.writeFile(kSessionFile, sessionWith(values).bytes());
    openRandom(p, 2, "C:TEM001.CST", 512);
  }
  // Runs the dialogue; true when it stopped waiting for a key the script did not have.
  bool edit(std::string_view keys) {
    return typing(keys, [&] { editCostParameters(p, kit, 1); });
  }
  std::string config() const { return m.readFile(kConfigFile); }
  std::string session() const { return m.readFile(kSessionFile); }
  // Row 23 from column 2, where its texts begin, without the trailing blanks.
  std::string row23() const {
    std::string text = cellText(screen(), 23, 2, 80);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string cell(int field) const {
    int column = kIsPercentage[field] ? 21 : 25;
    int width = kIsPercentage[field] ? 6 : 2;
    return cellText(screen(), kRows[field], column, column + width - 1);
  }
  std::uint64_t bells() const { return m.bells(); }
  // The row of the field being edited.
  int editingRow() const { return screen().cursor.row; }
};

TEST(CostParameterValues, TypedPercentages) {
  struct Case {
    const char* text;
    bool accepted;
    float value;
  };
  const Case cases[] = {
      {"", true, 0},
      {"5", true, 5},
      {".05", true, 0.05f},
      {"-5.00", true, -5},
      {"-99.99", true, -99.99f},
      {"999.99", true, 999.99f},
      {"-100", false, 0},
      {"1000", false, 0},
      {"-99.995", false, 0},
      {"999.995", false, 0},
      {"1e3", false, 0},
      {".99e3", true, 990},
      {"1d300", false, 0},
      {"9e9999", false, 0},
      {"abc", true, 0},
      {"12abc", true, 12},
  };
  for (const Case& c : cases) {
    std::optional<float> value = typedPercentage(c.text);
    EXPECT_EQ(value.has_value(), c.accepted) << c.text;
    if (value) {
      EXPECT_EQ(*value, c.value) << c.text;
    }
  }
  // A typed minus zero is stored as a zero.
  ASSERT_TRUE(typedPercentage("-0").has_value());
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*typedPercentage("-0")), 0u);
}

TEST(CostParameterValues, SwitchesAreExactlySiOrNo) {
  for (const char* text : {"SI", "NO"}) EXPECT_TRUE(isSwitchValue(text)) << text;
  for (const char* text : {"si", "No", "nO", "S", "N", "", "  ", "S ", " SI", "OK"}) {
    EXPECT_FALSE(isSwitchValue(text)) << text;
  }
}

TEST(CostParameterValues, EachValueAtItsBytesAndNothingElse) {
  const CostParameters values{1.5f, -2.5f, 0, "NO", "SI", "NO", 10};
  const std::string configBefore = patterned(512, 3);
  CompanyConfig config(configBefore);
  applyCostParameters(config, values);
  std::string expected = configBefore;
  expected.replace(259, 4, singleBytes(1.5f));
  expected.replace(263, 4, singleBytes(-2.5f));
  expected.replace(267, 4, std::string(4, '\0'));
  expected.replace(271, 6, "NOSINO");
  expected.replace(313, 4, singleBytes(10));
  EXPECT_EQ(config.bytes(), expected);

  const std::string sessionBefore = patterned(256, 11);
  SessionParams session(sessionBefore);
  applyCostParameters(session, values);
  expected = sessionBefore;
  expected.replace(144, 4, singleBytes(1.5f));
  expected.replace(148, 4, singleBytes(-2.5f));
  expected.replace(152, 4, std::string(4, '\0'));
  expected.replace(156, 6, "NOSINO");
  expected.replace(202, 4, singleBytes(10));
  EXPECT_EQ(session.bytes(), expected);

  EXPECT_EQ(readCostParameters(config).indirectPct, -2.5f);
  EXPECT_EQ(readCostParameters(config).oneLineDescription, "SI");
}

// The dialogue over a fresh company holding `values`, run with `keys` from its start.
std::unique_ptr<ParmFixture> after(std::string_view keys,
                                   const CostParameters& values = storedValues()) {
  auto f = std::make_unique<ParmFixture>(values);
  f->waiting = f->edit(keys);
  return f;
}

std::string enters(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "{Enter}";
  return keys;
}

constexpr std::string_view kSavePrompt = " <1> para grabar  <C> para cancelar  <ESC> para regresar";
constexpr std::string_view kInvalidLine = "Invalido...";

TEST(CostParameterScreen, ShowsTheStoredValuesAndEditsTheFirstField) {
  const CostParameters values{5, -5, 0.05f, "SI", "  ", "NO", 999.99f};
  auto f = after("", values);
  ASSERT_TRUE(f->waiting);
  const Screen& s = f->screen();
  const char* labels[] = {"Uso de herramienta ", "Indirectos         ", "Iva en insumos     ",
                          "Brinco de hoja     ", "Descripción 1 linea", "Calcular costo     ",
                          "Iva en plus        "};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(cellText(s, kRows[i], 2, 20), labels[i]);
    EXPECT_EQ(cellColours(s, kRows[i], 2, 20), std::string(19, 'D'));
    if (kIsPercentage[i]) {
      EXPECT_EQ(cellText(s, kRows[i], 27, 27), "%");
      EXPECT_EQ(cellColours(s, kRows[i], 27, 27), "H");
    }
  }
  // The first field is being edited with its value's two-decimal text; the others show their
  // values with the mask, a blank switch as blanks.
  EXPECT_EQ(f->cell(0), "5.00  ");
  EXPECT_EQ(cellColours(s, 7, 21, 26), "IIIIII");
  EXPECT_EQ(f->editingRow(), 7);
  EXPECT_EQ(f->cell(1), " -5.00");
  EXPECT_EQ(f->cell(2), "  0.05");
  EXPECT_EQ(f->cell(3), "SI");
  EXPECT_EQ(f->cell(4), "  ");
  EXPECT_EQ(f->cell(5), "NO");
  EXPECT_EQ(f->cell(6), "999.99");
  EXPECT_EQ(cellColours(s, 9, 21, 26), "MMMMMM");
  EXPECT_EQ(f->row23(), " Porcentaje de uso de herramienta sobre mano de obra utilizada.");

  // Each field starts with its value's text: "-5.00", ".05", an empty blank switch.
  auto second = after(enters(1), values);
  EXPECT_EQ(second->cell(1), "-5.00 ");
  EXPECT_EQ(second->row23(), " Porcentaje de indirectos sobre el costo directo total.");
  auto third = after(enters(2), values);
  EXPECT_EQ(third->cell(2), ".05   ");
  auto fifth = after(enters(4), values);
  EXPECT_EQ(fifth->editingRow(), 15);
  EXPECT_EQ(fifth->cell(4), "  ");
  EXPECT_EQ(cellColours(fifth->screen(), 15, 25, 26), "II");
  EXPECT_EQ(fifth->row23(), " Imprime solo la 1er linea de descripción del concepto.  SI o NO.");
}

TEST(CostParameterScreen, LimitsOfEachPercentage) {
  struct Case {
    const char* keys;
    bool accepted;
    const char* shown;
  };
  const Case cases[] = {
      {"-99.99", true, "-99.99"},     {"999.99", true, "999.99"},    {"-100{Enter}", false, ""},
      {"1000{Enter}", false, ""},     {" {Enter}", true, "  0.00"},  {"1e3{Enter}", false, ""},
      {"7.5{Enter}", true, "  7.50"}, {"-0{Enter}", true, "  0.00"},
  };
  for (int field : {0, 1, 2, 6}) {
    for (const Case& c : cases) {
      std::string keys = enters(field) + c.keys;
      auto f = after(keys);
      ASSERT_TRUE(f->waiting) << keys;
      if (c.accepted) {
        EXPECT_EQ(f->cell(field), c.shown) << keys;
        EXPECT_NE(f->editingRow(), kRows[field]) << keys;
        continue;
      }
      EXPECT_EQ(f->row23(), kInvalidLine) << keys;
      // After the message's key the same field is edited again, with the text as typed; Enter on
      // it refuses it again rather than passing it over.
      auto again = after(keys + "x");
      EXPECT_EQ(again->editingRow(), kRows[field]) << keys;
      EXPECT_NE(again->row23(), kInvalidLine) << keys;
      auto twice = after(keys + "x{Enter}");
      EXPECT_EQ(twice->row23(), kInvalidLine) << keys;
    }
  }
}

TEST(CostParameterScreen, SwitchesTakeOnlySiOrNo) {
  struct Case {
    const char* keys;
    bool accepted;
  };
  const Case cases[] = {
      {"SI", true},        {"NO", true},        {"si", false},
      {"No", false},       {"S{Enter}", false}, {"{Del}{Del}{Enter}", false},
      {" {Enter}", false},
  };
  for (int field : {3, 4, 5}) {
    for (const Case& c : cases) {
      std::string keys = enters(field) + c.keys;
      auto f = after(keys);
      ASSERT_TRUE(f->waiting) << keys;
      if (c.accepted) {
        EXPECT_EQ(f->cell(field), std::string(c.keys)) << keys;
        EXPECT_EQ(f->editingRow(), kRows[field + 1]) << keys;
      } else {
        EXPECT_EQ(f->row23(), kInvalidLine) << keys;
        EXPECT_EQ(after(keys + "x")->editingRow(), kRows[field]) << keys;
      }
    }
  }
  // A switch stored blank starts empty and cannot be passed.
  auto blank = after(enters(4), CostParameters{5, 12.5f, 15, "  ", "NO", "SI", 16});
  EXPECT_EQ(blank->row23(), kInvalidLine);
}

TEST(CostParameterScreen, SaveWritesBothRecordsWholeAndStartsAgain) {
  // New tool use and overhead, IVA emptied, the switches turned, PLU IVA kept by walking past.
  const std::string keys = "2.25{Enter}-3{Enter} {Enter}NOSINO{Enter}";
  const CostParameters saved{2.25f, -3, 0, "NO", "SI", "NO", 16};
  auto before = after(keys);
  EXPECT_EQ(before->row23(), kSavePrompt);
  EXPECT_EQ(before->config(), configWith(storedValues()).bytes());

  auto f = after(keys + "1");
  ASSERT_TRUE(f->waiting);
  EXPECT_EQ(f->config(), configWith(saved).bytes());
  EXPECT_EQ(f->session(), sessionWith(saved).bytes());
  EXPECT_EQ(f->bells(), before->bells() + 1);
  // Read and shown again, the dialogue back on the first field.
  EXPECT_EQ(f->editingRow(), 7);
  EXPECT_EQ(f->cell(0), "2.25  ");
  EXPECT_EQ(f->cell(1), " -3.00");
  EXPECT_EQ(f->cell(2), "  0.00");
  EXPECT_EQ(f->cell(3), "NO");
  // Esc on the first field ends the dialogue.
  EXPECT_FALSE(after(keys + "1{Esc}")->waiting);
}

TEST(CostParameterScreen, CancelWritesNothingAndShowsTheStoredValues) {
  const std::string typed = "1{Enter}2{Enter}3{Enter}NONONO4{Enter}";
  for (const char* cancel : {"c", "C"}) {
    auto f = after(typed + cancel);
    EXPECT_EQ(f->config(), configWith(storedValues()).bytes());
    EXPECT_EQ(f->session(), sessionWith(storedValues()).bytes());
    EXPECT_EQ(f->editingRow(), 7);
    EXPECT_EQ(f->cell(0), "5.00  ");
    EXPECT_EQ(f->cell(1), " 12.50");
    EXPECT_EQ(f->cell(3), "SI");
    EXPECT_EQ(f->cell(6), " 16.00");
  }
  // Saving after a cancel writes the values read again, not the ones cancelled.
  auto f = after(typed + "c" + enters(7) + "1");
  EXPECT_EQ(f->config(), configWith(storedValues()).bytes());
  EXPECT_EQ(f->session(), sessionWith(storedValues()).bytes());
}

TEST(CostParameterScreen, ConfirmationKeys) {
  // Another key: "Invalido..." and, after its key, the prompt again.
  EXPECT_EQ(after(enters(7) + "x")->row23(), kInvalidLine);
  EXPECT_EQ(after(enters(7) + "xx")->row23(), kSavePrompt);
  EXPECT_EQ(after(enters(7) + "{F1}x")->row23(), kSavePrompt);
  // Esc: back to the last field.
  auto back = after(enters(7) + "{Esc}");
  EXPECT_EQ(back->editingRow(), 19);
  EXPECT_EQ(back->row23(), " Porcentaje de iva incluido en el precio del PLU.");
  auto f = after(enters(7) + "x2{Esc}8{Enter}1");
  CostParameters saved = storedValues();
  saved.pluVatPct = 8;
  EXPECT_EQ(f->config(), configWith(saved).bytes());
  EXPECT_EQ(f->session(), sessionWith(saved).bytes());
}

TEST(CostParameterScreen, EscAndUpGoBackAField) {
  // Up on the third field drops what was typed there and edits the second again, which starts
  // with what was typed in it.
  auto f = after("{Enter}7{Enter}44{Up}");
  EXPECT_EQ(f->editingRow(), 9);
  EXPECT_EQ(f->cell(2), " 15.00");
  EXPECT_EQ(f->cell(1), "7     ");
  EXPECT_EQ(after("{Enter}7{Enter}44{Up}{Esc}")->editingRow(), 7);
  EXPECT_EQ(after("{Enter}7{Enter}44{Up}{Esc}")->cell(1), "  7.00");
  EXPECT_FALSE(after("{Enter}7{Enter}44{Up}{Esc}{Up}")->waiting);
  // Leaving from the first field writes nothing.
  auto g = after("1{Enter}{Up}{Esc}");
  EXPECT_FALSE(g->waiting);
  EXPECT_EQ(g->config(), configWith(storedValues()).bytes());
  EXPECT_EQ(g->session(), sessionWith(storedValues()).bytes());
}

TEST(CostParameterScreen, WalkingPastAFieldKeepsItsExactValue) {
  // Values the two-decimal text cannot give back, and a minus five.
  const CostParameters stored{0.123f, -5, 33.333f, "SI", "NO", "SI", 1e-7f};
  EXPECT_EQ(after("", stored)->cell(0), ".12   ");
  EXPECT_EQ(after(enters(1), stored)->cell(0), "  0.12");
  auto f = after(enters(7) + "1", stored);
  EXPECT_EQ(f->config(), configWith(stored).bytes());
  EXPECT_EQ(f->session(), sessionWith(stored).bytes());
  // Typing the same digits reads them: the value becomes the typed one.
  auto g = after(".12" + enters(7) + "1", stored);
  CostParameters retyped = stored;
  retyped.toolUsePct = 0.12f;
  EXPECT_EQ(g->config(), configWith(retyped).bytes());
  // A stored value outside the limits is refused until something valid is typed.
  const CostParameters outside{1000, 12.5f, 15, "SI", "NO", "SI", 16};
  EXPECT_EQ(after("{Enter}", outside)->row23(), kInvalidLine);
}

}  // namespace
}  // namespace costos
