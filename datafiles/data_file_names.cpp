#include "datafiles/data_file_names.h"

#include "basic/text.h"

namespace costos {

namespace {
struct DataFileInfo {
  std::string_view kind;
  int recordLength;
  int fileNumber;
};

DataFileInfo info(DataFile file) {
  switch (file) {
    case DataFile::Ingredient:
      return {"INS", 123, kIngredientFileNumber};
    case DataFile::Basic:
      return {"BAS", 270, kBasicFileNumber};
    case DataFile::Recipe:
      return {"CON", 673, kRecipeFileNumber};
    case DataFile::Par:
      return {"PRE", 68, kParFileNumber};
    case DataFile::CompanyConfig:
      return {"TEM", 512, kCompanyConfigFileNumber};
    case DataFile::SuperBasic:
      return {"SPB", 270, kSuperBasicFileNumber};
  }
  return {"", 0, 0};
}
}  // namespace

std::string_view dataFileKind(DataFile file) {
  return info(file).kind;
}

int recordLength(DataFile file) {
  return info(file).recordLength;
}

int fileNumber(DataFile file) {
  return info(file).fileNumber;
}

std::string dataFileName(std::string_view drive, std::string_view kind,
                         std::string_view companyCode) {
  return std::string(drive) + ":" + std::string(kind) + std::string(companyCode) + ".CST";
}

std::string dataFileName(std::string_view drive, DataFile file, std::string_view companyCode) {
  return dataFileName(drive, dataFileKind(file), companyCode);
}

std::string companionName(std::string_view dataFileName, std::string_view kind) {
  return leftText(dataFileName, 2) + std::string(kind) + midText(dataFileName, 6, 7);
}

std::string inventoryFileName(std::string_view ingredientFileName, std::string_view kind) {
  return leftText(ingredientFileName, 2) + std::string(kind) + midText(ingredientFileName, 6, 4) +
         "STK";
}

std::string pointOfSaleFileName(std::string_view recipeFileName, std::string_view kind) {
  return leftText(recipeFileName, 2) + std::string(kind) + midText(recipeFileName, 6, 4) + "KEV";
}

std::string workFileName(std::string_view code, std::string_view ingredientFileName) {
  return "C:" + std::string(code) + midText(ingredientFileName, 6, 7);
}

}  // namespace costos
