#pragma once
// Laying out a company's files: every catalogue record pre-formatted with its own item number
// (free, or in use as the title of a standard category), the company configuration with its
// creation values, the file-name table, the parameter file and blank preparation texts. The
// generators differ only in their capacities and in how they show their progress.
#include <functional>
#include <string_view>
#include <vector>

#include "common/item_numbers.h"
#include "datafiles/capacity_table.h"
#include "datafiles/file_name_table.h"
#include "datafiles/prep_text_record.h"
#include "datafiles/site_params.h"

namespace costos {

struct Program;

// The box that tells the capacities the database generator lays out, with those of the sibling
// systems' files, under `heading` (a box line of its own): 46 columns, 16 rows (UTF-8).
std::vector<std::string_view> standardCapacityBox(std::string_view heading);

// The six data-file names the site parameters give, whatever bytes they hold.
FileNameTable companyFileNames(const SiteParams& site);

// Opens the six data files under their numbers and "CORVAL.CST" as file 6.
void openCompanyFiles(Program& p, const FileNameTable& names);

// What a generator shows while it lays out the catalogues.
struct CatalogueProgress {
  std::function<void(Program&, int kind)> kindStarts;
  // The record just written: its item number, and how far into its kind (1 to `total`).
  std::function<void(Program&, const ItemNumber& number, long done, long total)> recordWritten;
  std::function<void(Program&, int kind)> kindEnds;
};

// Kinds 1 to 6 into the open catalogue files: the three ingredient kinds one after the other in
// the ingredient file, each other kind from record 1 of its own file.
void writeCatalogueRecords(Program& p, const CapacityTable& capacities,
                           const CatalogueProgress& progress);

// Record 1 of the open configuration file, read and written back with the creation values: the
// site's name and password, the capacities, zero percentages, the switches "NO", "NO", "SI".
void writeCreationConfig(Program& p, const SiteParams& site, const CapacityTable& capacities);
void writeFileNameTable(Program& p, const FileNameTable& names);
// The thirty free records of the parameter file.
void writeParRecords(Program& p);

// The progress value at row 13, column 37 (the "Avance" line of the suite creation's box), in
// the current colour: done / total × 100 as "###.##".
void showProgressPercent(Program& p, long done, long total);

// Records 1 to `count` of a preparation-text file as file 11, each 1170 blanks, showing the
// percentage as it goes; the file is closed again.
void writeBlankPrepTexts(Program& p, std::string_view name, long count);

}  // namespace costos
