#pragma once
// A trapped run-time error of the game: a numbered error in the classic
// Basic numbering (6 overflow, 9 subscript out of range, 13 type mismatch ...),
// with its description, source and the source line it was raised on.
// Every procedure of the game traps these (see trap.h) and hands them to ErrorIn.

#include <cstdint>
#include <string>

namespace tp {

namespace err {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t DllLoad = 48;
inline constexpr int32_t InternalError = 51;
inline constexpr int32_t BadFileNameOrNumber = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ResourceNotFound = 326;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t DllEntryNotFound = 453;
// The error framework's own numbers (they lie above vbObjectError, 0x80040000).
inline constexpr int32_t SystemException = static_cast<int32_t>(0x80041001u);
inline constexpr int32_t General = static_cast<int32_t>(0x8004144Eu);
}  // namespace err

// The source line an error was raised on, taken at the caller the way
// std::source_location does; clang 14 (the fuzz builds) has no
// std::source_location over Debian's standard library, but both compilers
// have the builtin.
struct RaisedOn {
  static constexpr RaisedOn current(int line = __builtin_LINE()) { return RaisedOn{line}; }
  int line;
};

// The usual description of an error number ("Type mismatch" for 13).
std::string standardErrorText(int32_t number);

class VbError {
 public:
  explicit VbError(int32_t number, std::string description = {}, RaisedOn where = RaisedOn::current());

  int32_t number = 0;
  std::string description;
  std::string source = "Tumblepip";
  std::string helpFile;
  std::string helpContext = "0";
  int32_t line = 0;
  // errno of the failed system call behind the error, 0 when none.
  int32_t lastSystemError = 0;
};

// Raises a run-time error in the calling procedure.
[[noreturn]] void raise(int32_t number, std::string description = {}, RaisedOn where = RaisedOn::current());
// Raises an error carrying the errno of the system call that failed.
[[noreturn]] void raiseSystem(int32_t number, std::string description, int systemError,
                              RaisedOn where = RaisedOn::current());

}  // namespace tp
