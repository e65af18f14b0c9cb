#include "pipcore/credits_text.h"

#include "pipcore/maker.h"
#include "pipcore/maker_hosts.h"

namespace tp::pipcore {

std::string creditsText() {
  return std::string(
             "Game Design:\n"
             "Orla Penhallow\n"
             "\n\n"
             "Programming:\n"
             "Tobin Ashgrove\n"
             "Merrin Quayle\n"
             "Dashiell Fenwright\n"
             "\n\n"
             "Dice Design:\n"
             "Ysolde Brackenridge\n"
             "Ivo Lathe - www.lathe.example\n"
             "\n\n"
             "Copy Edit:\n"
             "Hesper Vantongeren\n"
             "Lark Emberlee\n"
             "\n\n"
             "Q&A:\n"
             "Bram Okonkwo-Reyes\n"
             "Isolde Marchbank\n"
             "Pim Haverkamp\n"
             "Juniper Sallow\n"
             "Teodor Fairweather\n"
             "Nell Quillfeather\n"
             "Ansel Drummond\n"
             "Wren Castellane\n"
             "Fitz Morrow\n"
             "Saoirse Gallowglass\n"
             "Otto Brindlewood\n"
             "Perpetua Kestrel\n"
             "Rufus Tenpenny\n"
             "Delphine Ashcombe\n"
             "Caspar Whitlow\n"
             "\n"
             "Visit ") +
         kMakerName +
         "\n"
         "on the web at\n" +
         tp::maker::webHost();
}

}  // namespace tp::pipcore
