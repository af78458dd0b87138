#pragma once
// What the small hand-built companies of the recipe reports' tests share: where their files lie,
// their capacities and session, the spool a run leaves, and the top of a printed page as the
// reports' frame lays it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "basic/text.h"
#include "datafiles/session_params.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos::testing::recipe_report_paper {

inline constexpr const char* kSessionFile = "C:\\POS\\ARCCST.CST";
inline constexpr const char* kIngredientFile = "C:\\POS\\INS001.CST";
inline constexpr const char* kBasicFile = "C:\\POS\\BAS001.CST";
inline constexpr const char* kSuperBasicFile = "C:\\POS\\SPB001.CST";
inline constexpr const char* kRecipeFile = "C:\\POS\\CON001.CST";

// Raw material, labour and equipment 1 × 10, básicos 1 × 5, recipes 2 × 60, superbásicos 1 × 5.
inline constexpr std::array<int, 12> kCapacities = {1, 10, 1, 10, 1, 10, 1, 5, 2, 60, 1, 5};

inline std::string esc(int n) {
  return std::string{'\x1b', '!', static_cast<char>(n)};
}

// `text` placed at printed position `column` of `line`, blanks before it; `codes` bytes of the
// line print nothing.
inline void put(std::string& line, int column, const std::string& text, int codes = 0) {
  const std::size_t printed = line.size() - static_cast<std::size_t>(codes);
  const std::size_t want = static_cast<std::size_t>(column - 1);
  if (printed < want) line.append(want - printed, ' ');
  line += text;
}

inline std::string crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

inline std::string joined(const std::vector<std::string>& records) {
  std::string out;
  for (const std::string& r : records) out += r;
  return out;
}

// The session of a company dated 05-Ene-2024 with these figures.
struct SessionFigures {
  std::string company;
  float toolUse = 0;
  float indirect = 0;
  float vat = 0;
  std::string pageBreak = "NO";
  std::string oneLine = "NO";
  std::string calculate = "SI";
};

inline SessionParams sessionWith(const SessionFigures& f) {
  SessionParams s;
  s.setCompanyRecord(1);
  s.setCompanyNameLength(static_cast<int>(f.company.size()));
  s.raw.setText(7, 35, f.company);
  s.setCapacities(kCapacities);
  s.setDay("05");
  s.setMonthName("Ene");
  s.setYear("24");
  testing::setSessionFiles(s);
  s.setToolUsePct(f.toolUse);
  s.setIndirectPct(f.indirect);
  s.setIngredientVatPct(f.vat);
  s.setPageBreak(f.pageBreak);
  s.setOneLineDescription(f.oneLine);
  s.setCalculateCost(f.calculate);
  return s;
}

// The spool files of the run's printer, in the order they were made.
inline std::vector<std::filesystem::path> spoolFilesOf(const ScriptedMachine& m) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(m.folder.path() / "LPT1", ec)) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The one spool file's bytes.
inline std::string onlySpoolOf(const ScriptedMachine& m) {
  auto files = spoolFilesOf(m);
  EXPECT_EQ(files.size(), 1u);
  if (files.empty()) return {};
  std::ifstream in(files[0], std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A page's first five lines: the form feed before every page but the first, the frame's rule,
// the date and page number, the kind of items and the company's name centred.
inline void putPageTop(std::vector<std::string>& lines, int page, const std::string& company) {
  if (page > 1) lines.push_back("\f");
  lines.push_back(esc(8) + " ");
  lines.push_back(std::string(76, '\xCD') + esc(0) + " ");
  std::string date = " FECHA: 05-Ene-2024";
  put(date, 68, "HOJA: " + padLeft(std::to_string(page), 3));
  lines.push_back(date);
  std::string kind = esc(40);
  put(kind, 17, "CONCEPTOS", 3);
  lines.push_back(kind);
  std::string firm = esc(0);
  put(firm, static_cast<int>(76 - company.size()) / 2 + 1, company, 3);
  lines.push_back(firm);
}

}  // namespace costos::testing::recipe_report_paper
