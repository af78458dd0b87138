#pragma once
// Run-time errors as DOS numbered them, and the program's ON ERROR handler.
#include <functional>
#include <source_location>
#include <string_view>

namespace costos {

struct Program;

namespace dos_error {
constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;
constexpr int kPrinterTimeout = 24;
constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kBadFileNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kFileAlreadyOpen = 55;
constexpr int kFileAlreadyExists = 58;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadRecordNumber = 63;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
}  // namespace dos_error

// What the handler answers: RESUME (try the statement again), RESUME NEXT (go on as if it had
// done nothing), or close everything and END.
enum class ErrorAnswer { Retry, Continue, End };

using ErrorHandler = std::function<ErrorAnswer(Program&, int error, int line)>;

// Reports a failed operation to the program's handler. Returns true when the operation is to be
// tried again (after one clock step), false when it is to be skipped with an empty result; an
// answer of End ends the program. Without a handler the standard error report ends the program.
bool reportError(Program& p, int error, std::source_location where, long attempt = 0);

// The platform's own report, whatever handler the program installed: the error on row 25 in
// 7 on 0, one key, the end of the program. For a fault no program's handler can mend.
[[noreturn]] void standardErrorReport(Program& p, int error);

// DOS error for the C library's errno of a failed file operation.
int dosErrorOfErrno(int err);

// The short Spanish text of the standard error report.
std::string_view errorDescription(int error);

}  // namespace costos
