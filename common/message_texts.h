#pragma once
// The fixed texts of the message line, shared by both screen generations. The first generation
// pads its waiting texts to 30 characters (its input cell is at column 33); the second does not.
#include <string_view>

namespace costos::message_text {

constexpr std::string_view kCheckPrinter = "Verifique el impresor...";
constexpr std::string_view kNoSpace = "No hay espacio";
constexpr std::string_view kAlreadyExists = "Ya existe...";
constexpr std::string_view kNotFound = "No existe...";
constexpr std::string_view kInvalid = "Invalido...";
constexpr std::string_view kPrintDone = "La impresión terminó, Gracias...           ";
constexpr std::string_view kPrintCancelled = "La impresión fué cancelada...              ";
constexpr std::string_view kRunEnd = "Fin de proceso...";
constexpr std::string_view kSaveCancelBack =
    " <1> para grabar  <C> para cancelar  <ESC> para regresar ";

// Pauses of a timed message, in clock steps.
constexpr long kMessageSteps = 4000;

}  // namespace costos::message_text
