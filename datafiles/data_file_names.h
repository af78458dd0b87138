#pragma once
// How the files of a company are named. A data file is drive + ":" + kind + company code +
// ".CST" (C:INS001.CST); a companion file takes the place of the kind in any data-file name.
#include <string>
#include <string_view>

namespace costos {

// The six data files of a company, in the order of the file-name table.
enum class DataFile { Ingredient, Basic, Recipe, Par, CompanyConfig, SuperBasic };
constexpr DataFile kDataFiles[] = {DataFile::Ingredient,    DataFile::Basic,
                                   DataFile::Recipe,        DataFile::Par,
                                   DataFile::CompanyConfig, DataFile::SuperBasic};

// INS, BAS, CON, PRE, TEM, SPB.
std::string_view dataFileKind(DataFile file);
int recordLength(DataFile file);
// The file number the costing programs open it under.
int fileNumber(DataFile file);

constexpr int kIngredientFileNumber = 1;
constexpr int kCompanyConfigFileNumber = 2;
constexpr int kBasicFileNumber = 3;
constexpr int kRecipeFileNumber = 4;
constexpr int kParFileNumber = 5;
constexpr int kSuperBasicFileNumber = 7;

// Companion kinds: preparation texts of recipes, básicos and superbásicos, and the point-of-sale
// link files of recipes and ingredients.
namespace companion_kind {
constexpr std::string_view kRecipePrep = "PRP";
constexpr std::string_view kBasicPrep = "PRB";
constexpr std::string_view kSuperBasicPrep = "PRS";
constexpr std::string_view kRecipeLink = "LCC";
constexpr std::string_view kIngredientLink = "LCI";
}  // namespace companion_kind

// The inventory system's files beside the ingredient file.
namespace inventory_kind {
constexpr std::string_view kStockItem = "EXI";
constexpr std::string_view kCif = "CIF";
constexpr std::string_view kMax = "MAX";
constexpr std::string_view kSelectionGroup = "SUB";
constexpr std::string_view kInventoryConfig = "TEM";
}  // namespace inventory_kind

// Files of the current directory, not per company.
constexpr std::string_view kFileNameTableFile = "CORVAL.CST";
constexpr int kFileNameTableFileNumber = 6;
constexpr std::string_view kCapacityFile = "PARAMETR.CST";

// "D" + "INS" + "007" -> "D:INS007.CST".
std::string dataFileName(std::string_view drive, std::string_view kind,
                         std::string_view companyCode);
std::string dataFileName(std::string_view drive, DataFile file, std::string_view companyCode);
// Characters 1-2 of a data-file name, the companion's kind, characters 6-12: "D:PRS007.CST".
std::string companionName(std::string_view dataFileName, std::string_view kind);
// The inventory system's files end in ".STK": characters 1-2 and 6-9 of the ingredient file name
// around the kind, then "STK": "D:EXI007.STK".
std::string inventoryFileName(std::string_view ingredientFileName, std::string_view kind);
// The point-of-sale files beside the recipe file end in ".KEV": characters 1-2 and 6-9 of the
// recipe file name around the kind, then "KEV" ("C:CON001.CST", "XX2" -> "C:XX2001.KEV").
std::string pointOfSaleFileName(std::string_view recipeFileName, std::string_view kind);
// Work and hand-over files on drive C:: "C:" + a three-digit code + characters 6-12 of the
// ingredient file name ("C:097007.CST").
std::string workFileName(std::string_view code, std::string_view ingredientFileName);

}  // namespace costos
