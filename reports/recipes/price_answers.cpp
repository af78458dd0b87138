// The answers the price reports share.
#include <cmath>

#include "basic/text.h"
#include "common/messages.h"
#include "platform/output.h"
#include "reports/recipes/price_reports.h"

namespace costos {

namespace {

// Holds the yes/no prompt, the cell drawing and the price rounding that the price reports call
// from their own steps. The prompt repeats until it gets a valid answer or a key to go back, and
// writes to the caller's string only when an answer is accepted.
constexpr int kYesNoWidth = 2;
constexpr std::string_view kYes = "SI";
constexpr std::string_view kNo = "NO";

bool isBackKey(int exitKey) {
  return exitKey == exit_key::kEsc || exitKey == exit_key::kUp;
}

}  // namespace

bool isBlankAnswer(std::string_view text) {
  // An empty text counts as blank too.
  return text.find_first_not_of(' ') == std::string_view::npos;
}

void showAnswerCell(RecipeReportRun& r, int row, int column, std::string_view text, int width) {
  setColor(r.p, 16, 15);
  // Padding to the full width wipes what the cell held, so an empty text clears it.
  printAt(r.p, row, column, padRight(text, static_cast<std::size_t>(width)));
}

PromptOutcome promptYesNo(RecipeReportRun& r, const YesNoCell& cell, std::string& answer) {
  for (;;) {
    showReportHelp(r, cell.help);
    std::string text = isBlankAnswer(answer) ? std::string() : answer;
    const int exit =
        editReportAnswer(r, cell.column, cell.row, kYesNoWidth, FieldType::freeText, text);
    if (isBackKey(exit)) {
      showAnswerCell(r, cell.row, cell.column, answer, kYesNoWidth);
      return PromptOutcome::back;
    }
    if (text.empty()) text = kNo;
    if (text == kYes || text == kNo) {
      answer = text;
      showAnswerCell(r, cell.row, cell.column, answer, kYesNoWidth);
      return PromptOutcome::next;
    }
    msgInvalid(r.p, r.kit);
  }
}

double roundUpToWhole(double price) {
  // 12.30 and 12.00 both give 13.
  return std::trunc(price) + 1;
}

}  // namespace costos
