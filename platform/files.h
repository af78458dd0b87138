#pragma once
// DOS files by file number: random files of fixed-length records and sequential text files.
// Every failure goes to the program's error handler with its DOS error number.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/record_cache.h"

namespace costos {

struct Program;

using Here = std::source_location;

struct OpenFile {
  enum class Mode { Random, Input, Output, Append };
  Mode mode = Mode::Random;
  int fd = -1;
  std::filesystem::path hostPath;
  std::string dosName;
  int recordLength = 128;
  // The file's entry in the machine's record cache (none for a file opened for input).
  std::shared_ptr<CachedFile> cache;
  // Text input: bytes read ahead and whether the file has no more.
  std::string buffer;
  std::size_t bufferPos = 0;
  bool atEnd = false;
  ~OpenFile();
};

class FileTable {
 public:
  OpenFile* find(int number);
  void add(int number, std::unique_ptr<OpenFile> file) { open_[number] = std::move(file); }
  void remove(int number) { open_.erase(number); }
  void clear() { open_.clear(); }
  bool empty() const { return open_.empty(); }
  // Files open on this host file (a replace reopens them on the new file).
  std::map<int, std::unique_ptr<OpenFile>>& all() { return open_; }

 private:
  std::map<int, std::unique_ptr<OpenFile>> open_;
};

// OPEN name FOR RANDOM AS #n LEN = recordLength. A missing file is created empty.
void openRandom(Program& p, int number, std::string_view name, int recordLength,
                Here = Here::current());
// GET: the record's bytes; past the end of the file (or past a short last record) zero bytes.
std::string getRecord(Program& p, int number, long record, Here = Here::current());
// The same bytes, into `bytes` (whatever it held), keeping its room: a walk reads every record of
// a file into one string. Errors go to the handler as getRecord's do; its "go on" gives the zero
// record.
void getRecordInto(Program& p, int number, long record, std::string& bytes, Here = Here::current());
// PUT: writes the record (shorter data is padded with zero bytes), extending the file.
void putRecord(Program& p, int number, long record, std::string_view bytes, Here = Here::current());
// LOF / LEN: whole records in the file (a short last record counts as one).
long recordCount(Program& p, int number, Here = Here::current());

void openInput(Program& p, int number, std::string_view name, Here = Here::current());
void openOutput(Program& p, int number, std::string_view name, Here = Here::current());
void openAppend(Program& p, int number, std::string_view name, Here = Here::current());
// PRINT #n, text (with the line end CR LF when `lineEnd`).
void writeText(Program& p, int number, std::string_view text, bool lineEnd = true,
               Here = Here::current());
// LINE INPUT #n: the next line without its CR LF or LF.
std::string lineInput(Program& p, int number, Here = Here::current());
// INPUT #n: the next comma field (quoted fields keep commas and leading blanks).
std::string inputField(Program& p, int number, Here = Here::current());
// EOF(n)
bool endOfFile(Program& p, int number, Here = Here::current());

void closeFile(Program& p, int number);
void closeAllFiles(Program& p);
// Forces what was written to the disk.
void flushFile(Program& p, int number, Here = Here::current());

bool fileExists(Program& p, std::string_view name);
void deleteFile(Program& p, std::string_view name, Here = Here::current());
// NAME from AS to: error 58 when `to` exists.
void renameFile(Program& p, std::string_view from, std::string_view to, Here = Here::current());
// Puts `from` in the place of `over` atomically (whatever the case of the names): the caller's
// handles on `over` are reopened on the new file.
void replaceFile(Program& p, std::string_view from, std::string_view over, Here = Here::current());
// Deletes every file matching a DOS pattern such as "\WINDOWS\DESKTOP\*.STK"; returns how many.
int deleteMatching(Program& p, std::string_view pattern);

}  // namespace costos
