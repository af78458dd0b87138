#pragma once
// What the three alternate-recipe programs share: the second screen generation on the session's
// colour set, their run-time error handler and their screen's frame, title and shading.
#include <string_view>

#include "common/frames2.h"
#include "common/program_frame.h"
#include "common/screen_kit2.h"

namespace costos {

struct Program;

struct AltRecipeProgram {
  CostingFrame frame;
  ScreenKit2 kit = screenKit2With(editFieldNoType);
};

// Row 23 through the shared cursor: "pd..." in colour 30 (foreground only) and retry on 70,
// msgCheckPrinterV2 and retry on 24, 25 and 27, the frame's file-missing flag set on 53 when
// `fileMayBeMissing`, anything else the error line, one key, all files closed, the end.
ErrorHandler altRecipeErrorHandler(AltRecipeProgram& a, bool fileMayBeMissing);

// Installs the handler, opens the data files and takes the session's colour set. No access key.
void startAltRecipeProgram(Program& p, AltRecipeProgram& a, bool fileMayBeMissing);

// Clear screen, the titled frame, the title rows and rows 5-21 shaded in 7 on 0.
void drawAltRecipeScreen(Program& p, AltRecipeProgram& a, std::string_view programTitle,
                         TitleYear year);

// The help text on row 23.
void showAltHelp(Program& p, ScreenKit2& kit, std::string_view text);

// The box telling that the point-of-sale item file is missing, over the screen: its four lines
// from (top, left) in `foreground` on 4, "POS-B" again in `foreground` on 1, row 23 blanked and
// " Enter para continuar " there in 14 on 4, one key, and the screen as it was.
struct MissingFileBoxPlace {
  int top;
  int left;
  int foreground;
};
void showMissingFileBoxAt(Program& p, ScreenKit2& kit, const MissingFileBoxPlace& place);

}  // namespace costos
