#pragma once
// Who makes the game, as the about and credits windows name them. The web site
// is the maker's web host (pipcore/maker_hosts.h); the mailbox lies under the
// same reserved .example domain.

namespace tp::pipcore {

inline constexpr const char* kMakerName = "Marrowick";
inline constexpr const char* kMakerSupportMail = "support@tumblepip.example";

}  // namespace tp::pipcore
