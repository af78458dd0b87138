/*
 * Decides what follows a failed operation. reportError puts the DOS error number to the program's
 * handler and turns the answer into true (repeat), false (skip) or a thrown ProgramEnd;
 * standardErrorReport is its way out when no handler can be asked. The two switch functions below
 * hold no state: one turns errno into a DOS number, the other a DOS number into screen text.
 * Callers are expected to loop, passing a rising attempt count.
 */
#include "platform/errors.h"

#include <cerrno>
#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/signals.h"

namespace costos {

// The platform's own report for a program that installed no handler: one line on row 25 in
// 7 on 0, one key, and the program ends.
void standardErrorReport(Program& p, int error) {
  std::string text = "Error " + std::to_string(error) + ": " + std::string(errorDescription(error));
  // Pads with blanks to the full row, so nothing the row showed before stays beside the message; a
  // longer text is cut.
  text.resize(kScreenCols, ' ');
  writeText(p.machine.screen, kScreenRows, 1, text, attributeOf(7, 0));
  // Set before the wait for a key, so the flag stands even if reading the key leaves by an
  // exception.
  p.endedByError = true;
  readKey(p);
  throw ProgramEnd{};
}

bool reportError(Program& p, int error, std::source_location where, long attempt) {
  ++p.machine.work;
  // Attempt 0, the first failure, is not tested here; only repeats can run into the console's
  // limit.
  if (attempt > 0 && p.machine.console.givesUpAfter(attempt)) throw KeysExhausted{};
  // An error raised while the handler runs gets the standard report instead of a nested handler
  // call. That report never returns, so p.onError is callable below.
  if (!p.onError || p.handlingError) standardErrorReport(p, error);
  p.handlingError = true;
  ErrorAnswer answer = p.onError(p, error, static_cast<int>(where.line()));
  p.handlingError = false;
  switch (answer) {
    case ErrorAnswer::Retry:
      delaySteps(p, 1);
      return true;
    case ErrorAnswer::Continue:
      return false;
    case ErrorAnswer::End:
      break;
  }
  p.endedByError = true;
  throw ProgramEnd{};
}

int dosErrorOfErrno(int err) {
  switch (err) {
    case ENOENT:
      return dos_error::kFileNotFound;
    case ENOTDIR:
    // ELOOP, too many symbolic links or one that may not be followed, counts as a bad path (76).
    case ELOOP:
      return dos_error::kPathNotFound;
    // This group becomes error 70, the one number withHandler in files.cpp retries quietly before
    // reporting.
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
    case EROFS:
      return dos_error::kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return dos_error::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return dos_error::kBadFileName;
    case EMFILE:
    case ENFILE:
      return dos_error::kTooManyFiles;
    case EEXIST:
      return dos_error::kFileAlreadyExists;
    case EISDIR:
    // An errno not listed still gets a number, 75, so a failure does not end up as 0.
    default:
      return dos_error::kPathFileAccess;
  }
}

std::string_view errorDescription(int error) {
  switch (error) {
    case dos_error::kIllegalFunctionCall:
      return "Llamada a funcion no valida";
    case dos_error::kOverflow:
      return "Desbordamiento";
    case dos_error::kPrinterTimeout:
      return "Tiempo de espera del dispositivo";
    case dos_error::kDeviceFault:
      return "Falla del dispositivo";
    case dos_error::kOutOfPaper:
      return "No hay papel";
    case dos_error::kBadFileNumber:
      return "Numero de archivo incorrecto";
    case dos_error::kFileNotFound:
      return "Archivo no encontrado";
    case dos_error::kBadFileMode:
      return "Modo de archivo incorrecto";
    case dos_error::kFileAlreadyOpen:
      return "Archivo ya abierto";
    case dos_error::kFileAlreadyExists:
      return "El archivo ya existe";
    case dos_error::kDiskFull:
      return "Disco lleno";
    case dos_error::kInputPastEnd:
      return "Lectura despues del fin de archivo";
    case dos_error::kBadRecordNumber:
      return "Numero de registro incorrecto";
    case dos_error::kBadFileName:
      return "Nombre de archivo incorrecto";
    case dos_error::kTooManyFiles:
      return "Demasiados archivos";
    case dos_error::kPermissionDenied:
      return "Permiso denegado";
    case dos_error::kPathFileAccess:
      return "Error de acceso a ruta o archivo";
    case dos_error::kPathNotFound:
      return "Ruta no encontrada";
    default:
      return "Error no previsto";
  }
}

}  // namespace costos
