#pragma once
// Who makes the game, as the about and credits windows name them. The
// addresses lie under the reserved .example domain.

namespace tp::pipcore {

inline constexpr const char* kMakerName = "Marrowick";
inline constexpr const char* kMakerWebSite = "www.marrowick.example";
inline constexpr const char* kMakerSupportMail = "support@marrowick.example";

}  // namespace tp::pipcore
