#include "datafiles/chain_common.h"

#include <algorithm>
#include <array>

#include "platform/printer.h"
#include "platform/program.h"

namespace costos {

namespace {

// A text of up to `width` characters after its int16 count.
struct CountedText {
  int position;
  int width;

  std::string read(const RecordBytes& record) const {
    int count = std::clamp<int>(record.int16(position), 0, width);
    return record.text(position + 2, width).substr(0, count);
  }
  void write(RecordBytes& record, std::string_view text) const {
    std::string_view kept = text.substr(0, std::min<std::size_t>(text.size(), width));
    record.setInt16(position, static_cast<std::int16_t>(kept.size()));
    record.setText(position + 2, width, kept);
  }
};

constexpr int kCompanyRecordAt = 1;
constexpr int kFileNamesAt = 3;
constexpr CountedText kCompanyName{75, 35};
constexpr CountedText kWorkingDate{112, 6};
constexpr CountedText kDay{120, 10};
constexpr CountedText kMonth{132, 10};
constexpr CountedText kYear{144, 10};
constexpr int kCapacitiesAt = 156;
constexpr CountedText kReferenceName{180, 20};
constexpr int kSettingsAt = 202;
constexpr int kPrinterWidthAt = 306;
constexpr int kNumberWidth = 7;
constexpr int kOldNumberAt = 308;
constexpr int kNewNumberAt = 315;
constexpr int kRecipeRecordAt = 322;
constexpr int kRecipeFieldsAt = 330;
constexpr int kVatAt = 708;
constexpr int kToolUseAt = 712;
constexpr int kIndirectAt = 716;
constexpr int kResultsAt = 720;  // six doubles
constexpr int kAnyCostedAt = 768;
constexpr int kOldNumberMetAt = 770;
constexpr CountedText kCaller{772, 8};

// The six results in their stored order.
std::array<double*, 6> results(CostPropagationValues& v) {
  return {&v.rawMaterialTotal, &v.labourTotal,    &v.equipmentTotal,
          &v.directCost,       &v.overheadAmount, &v.unitCost};
}

void encodePropagation(RecordBytes& record, CostPropagationValues v) {
  record.setText(kOldNumberAt, kNumberWidth, v.oldNumber);
  record.setText(kNewNumberAt, kNumberWidth, v.newNumber);
  record.setReal(kRecipeRecordAt, static_cast<double>(v.recipeRecord));
  // Set byte by byte: the fields hold singles, whose bytes may be anything.
  std::string fields = v.recipeFields;
  fields.resize(ChainCommon::kRecipeFieldsLength, ' ');
  record.setText(kRecipeFieldsAt, ChainCommon::kRecipeFieldsLength, fields);
  record.setSingle(kVatAt, v.vatPct);
  record.setSingle(kToolUseAt, v.toolUsePct);
  record.setSingle(kIndirectAt, v.indirectPct);
  int at = kResultsAt;
  for (double* result : results(v)) {
    record.setReal(at, *result);
    at += 8;
  }
  record.setInt16(kAnyCostedAt, static_cast<std::int16_t>(v.anyCosted));
  record.setInt16(kOldNumberMetAt, static_cast<std::int16_t>(v.oldNumberMet));
  kCaller.write(record, v.caller);
}

CostPropagationValues decodePropagation(const RecordBytes& record) {
  CostPropagationValues v;
  v.oldNumber = record.text(kOldNumberAt, kNumberWidth);
  v.newNumber = record.text(kNewNumberAt, kNumberWidth);
  const double recipeRecord = record.real(kRecipeRecordAt);
  // A record number that no long holds is no record of the file.
  v.recipeRecord = recipeRecord >= 1 && recipeRecord <= 2e9 ? static_cast<long>(recipeRecord) : 0;
  v.recipeFields = record.bytes().substr(kRecipeFieldsAt - 1, ChainCommon::kRecipeFieldsLength);
  v.vatPct = record.single(kVatAt);
  v.toolUsePct = record.single(kToolUseAt);
  v.indirectPct = record.single(kIndirectAt);
  int at = kResultsAt;
  for (double* result : results(v)) {
    *result = record.real(at);
    at += 8;
  }
  v.anyCosted = record.int16(kAnyCostedAt);
  v.oldNumberMet = record.int16(kOldNumberMetAt);
  v.caller = kCaller.read(record);
  return v;
}
constexpr CountedText kColorSet{782, 40};

}  // namespace

std::string encodeChainCommon(const ChainCommon& common) {
  const LegacyContext& c = common.legacy;
  RecordBytes record(ChainCommon::kLength);
  record.setInt16(kCompanyRecordAt, static_cast<std::int16_t>(c.companyRecord));
  record.setText(kFileNamesAt, static_cast<int>(FileNameTable::kLength), c.fileNames.bytes());
  kCompanyName.write(record, c.companyName);
  kWorkingDate.write(record, c.workingDate);
  kDay.write(record, c.day);
  kMonth.write(record, c.month);
  kYear.write(record, c.year);
  writeCapacityTable(record, kCapacitiesAt, c.capacities);
  kReferenceName.write(record, c.referenceName);
  record.setText(kSettingsAt, static_cast<int>(TerminalSettings::kLength), c.settings.bytes());
  record.setInt16(kPrinterWidthAt, static_cast<std::int16_t>(common.printerWidth));
  encodePropagation(record, common.propagation);
  kColorSet.write(record, common.colorSet);
  return record.bytes();
}

ChainCommon decodeChainCommon(std::string_view bytes) {
  RecordBytes record{std::string(bytes), ChainCommon::kLength};
  ChainCommon common;
  LegacyContext& c = common.legacy;
  c.companyRecord = record.int16(kCompanyRecordAt);
  c.fileNames = FileNameTable(record.bytes().substr(kFileNamesAt - 1, FileNameTable::kLength));
  c.companyName = kCompanyName.read(record);
  c.workingDate = kWorkingDate.read(record);
  c.day = kDay.read(record);
  c.month = kMonth.read(record);
  c.year = kYear.read(record);
  c.capacities = readCapacityTable(record, kCapacitiesAt);
  c.referenceName = kReferenceName.read(record);
  c.settings = TerminalSettings(record.bytes().substr(kSettingsAt - 1, TerminalSettings::kLength));
  common.printerWidth = record.int16(kPrinterWidthAt);
  common.propagation = decodePropagation(record);
  common.colorSet = kColorSet.read(record);
  return common;
}

ChainCommon receiveChainCommon(Program& p) {
  ChainCommon common = decodeChainCommon(p.chainCommon);
  if (common.printerWidth > 0) setPrinterWidth(p, common.printerWidth);
  return common;
}

void handChainCommon(Program& p, ChainCommon common) {
  common.printerWidth = p.printer.width;
  p.chainCommon = encodeChainCommon(common);
}

}  // namespace costos
