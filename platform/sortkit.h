#pragma once
// The sort kit: sorts a file of fixed-length records in place by the keys of its parameter
// string and drops the records whose 16-bit flag is 0.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace costos {

struct Program;

// The kit's return codes. Any code but kSorted leaves the file as it was.
namespace sortkit_code {
constexpr int kSorted = 0;
constexpr int kBadParameters = 1;  // the parameter string is not one the kit reads
constexpr int kFileNotFound = 2;   // no such file, or a name DOS could not hold
constexpr int kBadFileLength = 3;  // the file is not a whole number of records
constexpr int kReadFailed = 4;
constexpr int kWriteFailed = 5;  // disk full or no permission: the old file stays
}  // namespace sortkit_code

struct SortKey {
  int start = 1;  // 1-based byte of the record
  int length = 1;
};

// What a parameter string asks for: "2\1\0\0\" + input + "\" + output + "\0\" + record length +
// "\N\N\0\" + keys (start "\" length "\A\" type "\", type A or H) + "0\Y\D\" + flag position +
// "\2\I\E\0\0". Only ascending keys are read; both types compare character codes.
struct SortParameters {
  std::string input;
  std::string output;
  int recordLength = 0;
  std::vector<SortKey> keys;
  int flagPosition = 0;  // 1-based byte of the 16-bit little-endian flag
};

// The parameters, or nothing when the string is malformed or asks for keys or a flag outside
// the record.
std::optional<SortParameters> parseSortParameters(std::string_view text);

// The records of `data` whose flag is not 0, in key order; equal keys keep their order. Bytes
// after the last whole record are ignored.
std::string sortRecords(std::string_view data, const SortParameters& parameters);

// returnCode 0 and count = records kept when sorted; a non-zero code leaves the file unchanged.
void sortKit(Program& p, std::string_view parameters, int& returnCode, long& count);

// The kit as a caller that lets a test hand in a kit of its own holds it.
using SortKitRoutine = void (*)(Program& p, std::string_view parameters, int& returnCode,
                                long& count);

}  // namespace costos
