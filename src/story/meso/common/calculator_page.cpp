/*
 * Builds a working calculator from lists of keys. Tapping a key runs its press function and puts
 * the text it returns on the one display that both rows share; the calculation itself lives in
 * those functions, not here.
 */
#include "story/meso/common/calculator_page.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"

namespace vorby::meso {
namespace {

constexpr float kKeyPitch = 1.82f;
constexpr Vec2 kKeySize{1.7, 1.7};

void AddRow(Ref<Node> page, Ref<Label> display, const CalculatorKeys& keys, float y, Colour colour) {
  // Centres the row: ten keys run from -8.19 to 8.19.
  float x = -kKeyPitch * (keys.size() - 1) / 2;
  for (const CalculatorKey& key : keys) {
    kit::Button(page, {x, y}, key.text, {.size = kKeySize, .colour = colour, .fontSize = 7})
        ->OnTap([display, press = key.press] { display->text = press(); });
    x += kKeyPitch;
  }
}

}  // namespace

CalculatorKeys NumberKeys(int least, int most, const std::function<std::string(int)>& press,
                          const std::string& prefix) {
  CalculatorKeys keys;
  for (int number = least; number <= most; ++number) {
    keys.push_back({prefix + std::to_string(number), [press, number] { return press(number); }});
  }
  return keys;
}

void AddCalculator(Ref<Node> page, const CalculatorKeys& digits, const CalculatorKeys& operations) {
  const Ref<Label> display = kit::AnswerBox(page, {0, 2}, {14, 2.1});
  display->SetName("Display");
  display->text = "0";
  AddRow(page, display, digits, -0.2f, kit::kCalm);
  AddRow(page, display, operations, -2.1f, kit::kAttention);
}

std::string QuotientText(int number, int divisor, const std::string& notWhole) {
  // The divisor is tested first, since taking a remainder by 0 is undefined. 12 by 4 gives 3, and
  // 12 by 5 gives `notWhole`.
  return divisor != 0 && number % divisor == 0 ? std::to_string(number / divisor) : notWhole;
}

}  // namespace vorby::meso
