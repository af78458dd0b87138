// CHKPARM: the real capacities of the company's catalogue files, read off their own records (the
// last record of each kind's block names its category count and items per category), written
// into the company configuration; then the costing menu of the older directory takes its place
// with the files still open. Chained to, it works on the files and values its caller hands over;
// started by hand it first opens what a caller would hand over.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/frames2.h"
#include "common/messages2.h"
#include "common/program_frame.h"
#include "common/screen_kit2.h"
#include "companyfiles/dbmake.h"
#include "datafiles/capacity_table.h"
#include "datafiles/chain_common.h"
#include "datafiles/color_set.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_name_table.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr std::string_view kCostingMenu = "\\COSTSYS\\COSTNAV";
constexpr int kCountColumn = 53;

constexpr std::string_view kNoticeBox[] = {
    "╓───────────────────────────────────────────────────────────╖",
    "║                                                           ║",
    "║                                                           ║",
    "║ El sistema revisará que los archivos coincidan con sus    ║",
    "║ parámetros.                                               ║",
    "║ Si no coinciden, estos serán modificados y actualizados.  ║",
    "╙───────────────────────────────────────────────────────────╜",
};

// The picture of a block's count line: categories, then items per category.
std::string_view countPicture(int kind) {
  switch (kind) {
    case item_kind::kRawMaterial:
      return "MATERIA PRIMA: #### ####";
    case item_kind::kLabour:
      return "MANO DE OBRA : #### ####";
    case item_kind::kEquipment:
      return "EQUIPO       : #### ####";
    case item_kind::kBasic:
      return "BASICOS      : #### ####";
    case item_kind::kSuperBasic:
      return "SUPERBASICOS : #### ####";
    default:
      return "CONCEPTOS    : #### ####";
  }
}

// One catalogue file and the kinds of its blocks, in the order they follow one another.
struct ScannedFile {
  int fileNumber;
  char firstKind;
  char lastKind;
};
constexpr ScannedFile kScannedFiles[] = {
    {kIngredientFileNumber, '1', '3'},
    {kBasicFileNumber, '4', '4'},
    {kSuperBasicFileNumber, '5', '5'},
    {kRecipeFileNumber, '6', '6'},
};

struct ChkParm {
  ScreenKit2 kit;
  ChainCommon handed;
  CapacityTable counts;  // as stored, then as found
};

// Record 1 of "COLORS.CST", the six data files of "CORVAL.CST", company 1 and today's date: what
// a caller hands over, for a start by hand.
void openWhatACallerHands(Program& p, ChkParm& c) {
  const FileNameTable names = openFileNameTable(p);
  openNamedDataFiles(p, names);
  closeFile(p, kFileNameTableFileNumber);
  LegacyContext& legacy = c.handed.legacy;
  legacy.companyRecord = 1;
  legacy.companyName =
      trimRight(CompanyConfig(getRecord(p, kCompanyConfigFileNumber, 1)).companyName());
  const DateParts today = splitDate(computerDate(dosDate(p.machine)));
  legacy.day = today.day;
  legacy.month = today.month;
  legacy.year = today.year;
  c.handed.colorSet = readColorSet(p).text();
}

void drawCheckScreen(Program& p, ChkParm& c) {
  ScreenKit2& kit = c.kit;
  clearScreen(p);
  drawTitledFrame(p, kit);
  kit.title.systemTitle = "SISTEMA DE COSTOS";
  kit.title.programTitle = dosText("Verifica parámetros");
  kit.title.day = c.handed.legacy.day;
  kit.title.month = c.handed.legacy.month;
  kit.title.year = c.handed.legacy.year;
  kit.title.companyName = c.handed.legacy.companyName;
  drawTitleV2(p, kit, TitleYear::asHanded);
  shadeRectangle(p, kit, ShadeArea{5, 21, 2, 78});
  setNormalColour(p);
  int row = 7;
  for (std::string_view line : kNoticeBox) writeAt(p, kit, row++, 10, dosText(line));
  setColor(p, 18, p.background);
  writeAt(p, kit, 8, 12, "CUIDADO!!!... ESTE PROCESO ES MUY DELICADO.");
  setNormalColour(p);
}

// VAL of characters of an item number as the 16-bit count it is stored as; a value that does
// not fit is DOS's overflow, through the program's handler.
int countOf(Program& p, std::string_view digits) {
  const double value = std::nearbyint(basicVal(digits));
  if (!(value >= -32768 && value <= 32767)) {
    reportError(p, dos_error::kOverflow, std::source_location::current());
    return 0;
  }
  return static_cast<int>(value);
}

void showRecordReached(Program& p, ChkParm& c, long record, std::string_view number) {
  writeAt(p, c.kit, 23, 38, printUsingCell("####", {record}));
  writeAt(p, c.kit, 23, 43, number);
}

void showCountLine(Program& p, ChkParm& c, int kind) {
  const int n = c.counts.categories(kind);
  const int s = c.counts.itemsPerCategory(kind);
  writeAt(p, c.kit, 23, kCountColumn, printUsingCell(countPicture(kind), {n, s}));
}

// Walks one file's blocks; each block that ends names its counts in its last record. A record
// past the end of the file ends the block like one of another kind, and the file's scan with it.
void scanFile(Program& p, ChkParm& c, const ScannedFile& file) {
  const long records = recordCount(p, file.fileNumber);
  char current = file.firstKind;
  long r = 1;
  while (true) {
    const bool pastEnd = r > records;
    const std::string bytes = pastEnd ? std::string() : getRecord(p, file.fileNumber, r);
    const char kind = bytes.empty() ? '\0' : bytes[0];
    if (!pastEnd && kind == current) {
      showRecordReached(p, c, r, padRight(leftText(bytes, 7), 7));
      ++r;
      continue;
    }
    current = kind;
    const std::string last = padRight(leftText(getRecord(p, file.fileNumber, r - 1), 7), 7);
    const char lastKind = last[0];
    if (lastKind < file.firstKind || lastKind > file.lastKind) {
      writeAt(p, c.kit, 23, kCountColumn, "NO EXISTEN REGISTROS... ");
      return;
    }
    const int blockKind = lastKind - '0';
    c.counts.set(blockKind, countOf(p, midText(last, 2, 2)), countOf(p, midText(last, 4, 4)));
    if (lastKind == file.lastKind) {
      for (int k = file.firstKind - '0'; k <= blockKind; ++k) showCountLine(p, c, k);
      return;
    }
    if (pastEnd) return;
    showRecordReached(p, c, r - 1, last);
    ++r;
  }
}

void writeCounts(Program& p, ChkParm& c) {
  const int e = c.handed.legacy.companyRecord;
  CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, e));
  config.setCapacities(c.counts);
  putRecord(p, kCompanyConfigFileNumber, e, config.bytes());
}

// The printer message of this program is the red waiting message alone, without blanking the
// row first.
void checkPrinterRed(Program& p, ScreenKit2& kit) {
  kit.messageText = dosText("Verifique el impresor...");
  showMessageWaitRed(p, kit);
}

}  // namespace

void runChkParm(Program& p) {
  ChkParm c;
  p.onError = handleRuntimeErrorV2(
      c.kit, checkPrinterRed, [&c](Program& q, int error, int) -> std::optional<ErrorAnswer> {
        if (error == dos_error::kPermissionDenied || error == dos_error::kPrinterTimeout ||
            error == dos_error::kDeviceFault || error == dos_error::kOutOfPaper) {
          return std::nullopt;
        }
        bell(q);
        setColor(q, 30, q.background);
        writeAt(q, c.kit, 23, 2,
                "ERROR " + basicStr(error) + " " + ".. LLAME A CORVAL...               ");
        return ErrorAnswer::End;
      });
  if (p.startedBy == StartedBy::Chain) {
    c.handed = receiveChainCommon(p);
  } else {
    openWhatACallerHands(p, c);
  }
  c.kit.colorSetText = padRight(c.handed.colorSet, 40);
  drawCheckScreen(p, c);
  askSaveCancelBackV2(p, c.kit, PromptStart::callerColours);
  if (c.kit.answerText == "1") {
    writeAt(p, c.kit, 23, 2, std::string(77, ' '));
    setColor(p, 30, p.background);
    writeAt(p, c.kit, 23, 2, dosText("Está revisando, Favor de esperar..."));
    setColor(p, 15, p.background);
    c.counts = CompanyConfig(getRecord(p, kCompanyConfigFileNumber, c.handed.legacy.companyRecord))
                   .capacities();
    for (const ScannedFile& file : kScannedFiles) scanFile(p, c, file);
    writeCounts(p, c);
  }
  writeAt(p, c.kit, 23, 2, "FAVOR DE ESPERAR...");
  handChainCommon(p, c.handed);
  chain(p, kCostingMenu);
}

}  // namespace costos
