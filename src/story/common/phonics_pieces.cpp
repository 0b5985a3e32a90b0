#include "story/common/phonics_pieces.h"

namespace vorby::story {

std::vector<kit::HelpPage> PhonicsTheory() {
  return {{"Words are made of <b>sounds</b>. Say each sound, then push them together to make the word.",
           kit::PictureRow({"c", "a", "t", "art/ui/next", "stock/cat"})},
          {"Some words sound nearly the same. Listen for the sound that is different, and find its letter.",
           kit::PictureRow({"stock/cat", "<u>c</u>at", "stock/top-hat", "<u>h</u>at"})},
          {"Two letters can work together to make <b>one sound</b>.",
           kit::PictureRow({"stock/ship", "<u>sh</u>ip", "stock/crescent-moon", "m<u>oo</u>n"})}};
}

}  // namespace vorby::story
