/*
 * Sorts the exception being handled by type and hands it to ErrorIn as a VbError.
 */
#include "diagnostics/trap.h"

namespace tp::detail {

void reportTrapped(const char* qualifiedName, CaptureFn capture, const void* refs) {
  try {
    throw;
  } catch (const VbError& e) {
    ErrorIn(qualifiedName, capture(refs), e);
  } catch (const std::bad_alloc&) {
    // Must precede std::exception, its base class, or exhaustion would report as 51, not 7.
    ErrorIn(qualifiedName, capture(refs), VbError(err::OutOfMemory));
  } catch (const std::exception& e) {
    ErrorIn(qualifiedName, capture(refs), VbError(err::InternalError, e.what()));
  }
}

}  // namespace tp::detail
