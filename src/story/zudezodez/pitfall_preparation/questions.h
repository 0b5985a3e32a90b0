// Pitfall Preparation's questions: the area or the perimeter of a rectangle, or which of three rectangles has a given
// area or perimeter. Each has one right answer and two wrong ones that a child who mixes area and perimeter up, or
// adds where they should multiply, would choose.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::zudezodez::pitfall_preparation {

/// A rectangle as it is drawn and labelled: its length and width, in the question's unit. Zero when there is none.
struct Rectangle {
  int length = 0, width = 0;
  int area() const { return length * width; }
  int perimeter() const { return 2 * (length + width); }
};

enum class Ask { AreaOf, PerimeterOf, WithArea, WithPerimeter };
inline constexpr int kAsks = 4;

/// One row's question, as its sign and its three pit covers show it; the first answer is the right one.
struct QuestionContent {
  Ask ask = Ask::AreaOf;
  std::string questionText;
  std::string questionAreaPerim, questionSide1, questionSide2;
  std::string answer1AreaPerim, answer1Side1, answer1Side2;
  std::string answer2AreaPerim, answer2Side1, answer2Side2;
  std::string answer3AreaPerim, answer3Side1, answer3Side2;
  /// What is drawn: the question's rectangle, and each answer's when it shows one.
  Rectangle question;
  Rectangle answers[3];
};

/// The words of the questions, in the pupil's language: "What is the area of this rectangle?", "Which rectangle has
/// an area of #?" and so on, by `Ask`, and the labels "Area = ?" and "Perimeter = ?".
struct Wording {
  std::string asks[kAsks];
  std::string areaUnknown, perimeterUnknown;
};

/// "24cm²", "20m".
std::string AreaText(int area, bool centimetres);
std::string LengthText(int length, bool centimetres);

/// A question of that kind on a fresh rectangle of sides from 2 to 9.
QuestionContent MakeQuestion(Ask ask, const Wording& wording, RandomSource& random);
/// `count` questions that take the kinds in turn, starting with a random one, and never ask of the same rectangle
/// twice running.
std::vector<QuestionContent> MakeQuestions(int count, const Wording& wording, RandomSource& random);

}  // namespace vorby::zudezodez::pitfall_preparation
