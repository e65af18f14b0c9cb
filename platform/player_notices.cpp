/*
 * Keeps one replaceable callback for the whole process and hands it each notice, dropping the text
 * when none is set.
 */
#include "platform/player_notices.h"

#include <utility>

namespace tp {

namespace {
NoticeTeller& installed() {
  static NoticeTeller teller;
  return teller;
}
}  // namespace

void setNoticeTeller(NoticeTeller teller) { installed() = std::move(teller); }

void tellPlayer(const std::string& text) {
  if (const NoticeTeller& teller = installed()) teller(text);
}

}  // namespace tp
