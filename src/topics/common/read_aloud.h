// What the listen button of a question says, and in which language's voice.
#pragma once

#include <string>

#include "texts/speech_text.h"
#include "topics/common/question.h"

namespace vorby::topics {

/// The language that `question` is read aloud in: the pupil's where its words are that language's or where it has
/// only numbers and signs ("9 × 11 = ?"), English where its words are English.
int ReadingLanguage(const Question& question);
/// What the listen button says, by the subject's `speech` rules in English and with the signs in the language's own
/// words in another.
std::string ReadAloudText(const Question& question, TextType speech);

}  // namespace vorby::topics
