/*
 * Builds the shared help pages, each a text with a row of pictures and words under it.
 */
#include "story/heim/common/spelling_help.h"

namespace vorby::heim {

kit::HelpPage ListeningHelp() {
  return {"Tap the ear to hear the missing word again. Tap the loudspeaker to hear the whole sentence.",
          kit::PictureRow({"stock/ear", "Please shut the ____."})};
}

// The underlined letters on the second page all spell the same vowel sound, as "ai", "ay" and
// "eigh". An example put in place of one of them has to keep that sound, or the page no longer
// shows its point.
std::vector<kit::HelpPage> SpellingTheory() {
  return {{"Say the word slowly and clap its <b>syllables</b>. Then spell one part at a time.",
           kit::PictureRow({"stock/clapping-hands", "ad – ven – ture", "art/ui/next", "adventure"})},
          {"One sound can be spelt in different ways. Think of a word you know that has the same pattern.",
           kit::PictureRow({"stock/cloud-with-rain", "r<u>ai</u>n", "stock/soccer-ball", "pl<u>ay</u>",
                            "stock/keycap-8", "<u>eigh</u>t"})},
          {"Some words sound the same but mean different things. The sentence tells you which one you need.",
           kit::PictureRow({"stock/water-wave", "sea", "stock/eyes", "see"})}};
}

}  // namespace vorby::heim
