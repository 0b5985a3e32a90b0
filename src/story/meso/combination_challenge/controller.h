// Combination Challenge: a puzzle lock for the 3, 4 and 8 times tables, and for division by up to 12.
#pragma once

#include "story/meso/combination_challenge/questions.h"
#include "story/meso/common/wheel_lock.h"

namespace vorby::meso::combination_challenge {

class W6L4S1Settings : public WheelLock {
 private:
  LockQuestion DrawQuestion(bool divides) override {
    return divides ? DrawDivision(divideDial->numbers(), Random())
                   : DrawProduct(multiplyDial->numbers(), insideDial->numbers(), Random());
  }
};

}  // namespace vorby::meso::combination_challenge
