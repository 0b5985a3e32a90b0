// Reading aloud, in the `Voice` group. There is one voice: a new text cuts off the last, as does a scene change.
#pragma once

#include <string_view>

namespace vorby::speech {

void Say(std::string_view text, std::string_view language = "en-gb");
void Stop();
bool Speaking();
/// False when the machine has sound but no voice.
bool Available();
/// False when the machine has sound but no voice for `language`.
bool Available(std::string_view language);

}  // namespace vorby::speech
