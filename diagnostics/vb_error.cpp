/*
 * Builds numbered errors and throws them. Both raise functions go through the VbError constructor,
 * which fills in a missing description from the number, and both pass on the caller's line, so the
 * error points at the place that raised it.
 */
#include "diagnostics/vb_error.h"

#include <utility>

namespace tp {

std::string standardErrorText(int32_t number) {
  switch (number) {
    case err::InvalidProcedureCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::DivisionByZero: return "Division by zero";
    case err::TypeMismatch: return "Type mismatch";
    case err::DllLoad: return "Error in loading DLL";
    case err::InternalError: return "Internal error";
    case err::BadFileNameOrNumber: return "Bad file name or number";
    case err::FileNotFound: return "File not found";
    case err::PermissionDenied: return "Permission denied";
    case err::PathFileAccess: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    case err::ResourceNotFound: return "Resource with identifier not found";
    case err::InvalidPropertyValue: return "Invalid property value";
    case err::DllEntryNotFound: return "Can't find DLL entry point";
    // SystemException and General land here too, so they need a description of their own to say
    // more.
    default: return "Application-defined or object-defined error";
  }
}

// Number 13 with no description reads "Type mismatch"; a text that is given replaces the standard
// one entirely.
VbError::VbError(int32_t number_, std::string description_, RaisedOn where)
    : number(number_),
      description(description_.empty() ? standardErrorText(number_) : std::move(description_)),
      line(static_cast<int32_t>(where.line)) {}

void raise(int32_t number, std::string description, RaisedOn where) {
  throw VbError(number, std::move(description), where);
}

void raiseSystem(int32_t number, std::string description, int systemError, RaisedOn where) {
  // Built as a local because the constructor takes no errno, which must be set before the throw.
  VbError error(number, std::move(description), where);
  error.lastSystemError = systemError;
  throw error;
}

}  // namespace tp
