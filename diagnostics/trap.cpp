#include "diagnostics/trap.h"

namespace tp::detail {

void reportTrapped(const char* qualifiedName, const TrapFrame& frame) {
  try {
    throw;
  } catch (const VbError& e) {
    ErrorIn(qualifiedName, frame.args(), e);
  } catch (const std::bad_alloc&) {
    ErrorIn(qualifiedName, frame.args(), VbError(err::OutOfMemory));
  } catch (const std::exception& e) {
    ErrorIn(qualifiedName, frame.args(), VbError(err::InternalError, e.what()));
  }
}

}  // namespace tp::detail
