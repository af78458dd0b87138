#pragma once
// The small company of the item report tests, built by hand record by record, and what the
// tests read back: the spool files of the printouts and the paper they are compared with.
//
//   ScriptedMachine m;
//   buildItemCompany(m);
//   m.run("BASSUMRY", "{Enter}{Enter}{Enter}1{Esc}");
//   Paper paper;
//   paper.line(...).fill(57 - 12);
//   EXPECT_EQ(printoutDifference(m, paper), "");
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/basic_record.h"
#include "datafiles/ingredient_record.h"
#include "tests/support/scripted_run.h"

namespace costos::testing {

// The six data files of the company.
inline constexpr const char* kItemFiles[] = {"C:\\POS\\INS001.CST", "C:\\POS\\BAS001.CST",
                                             "C:\\POS\\CON001.CST", "C:\\POS\\SPB001.CST",
                                             "C:\\POS\\TEM001.CST", "C:\\POS\\PRE001.CST"};

// An ingredient in use with its description, analysis unit and analysis price.
IngredientRecord ingredient(const char* number, const char* name, const char* unit, double price);

struct Slot {
  const char* number;
  float quantity;
};
// A básico or superbásico in use.
BasicRecord item(const char* number, const char* name, const char* group, const char* unit,
                 const std::vector<Slot>& slots);

template <class Record>
std::string records(const std::vector<Record>& list) {
  std::string bytes;
  for (const Record& r : list) bytes += r.bytes();
  return bytes;
}

struct Prices {
  double resMolida = 1.23456;
  double pollo = 2.5;
  double sal = 0.00049;
};

// Raw material 2 × 5, labour and equipment 1 × 2; básicos 3 × 8, the file written up to record
// 22 only; superbásicos 2 × 5. `odd` is the quantity of RES MOLIDA in SALSA ROJA (4-01-0002).
void buildItemCompany(ScriptedMachine& m, const Prices& prices = {}, float odd = 2);
// Writes one record of a file in place (records between its end and it are zero bytes).
void putFileRecord(ScriptedMachine& m, const char* file, long record, const std::string& bytes);
// A key on record `record` of "PSWACC.CST", blank keys before it.
void writeAccessKey(ScriptedMachine& m, int record, std::string_view key);

// The printouts of the run, oldest first.
std::vector<std::string> spoolFiles(const ScriptedMachine& m);

std::string sp(int n);
inline const std::string kEsc = "\x1b!";

// Paper as the layouts put it, a CR LF after every line.
struct Paper {
  std::string bytes;
  Paper& line(const std::string& text) {
    bytes += text + "\r\n";
    return *this;
  }
  Paper& lines(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) line(t);
    return *this;
  }
  Paper& fill(int n) {
    for (int i = 0; i < n; ++i) line("");
    return *this;
  }
};

// Where a printout differs first from the paper, for a readable failure.
std::string firstDifference(const std::string& got, const std::string& want);
// Empty when the run printed exactly one printout and it is the paper; else what differs.
std::string printoutDifference(const ScriptedMachine& m, const Paper& paper);

}  // namespace costos::testing
