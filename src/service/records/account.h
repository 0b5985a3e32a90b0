// The pupil's account, school and class. Fields are named as the school service names them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorby {

class JsonFields;

/// The pupil's pet and coins. Dates are texts such as "3/7/2024 9:05:02 PM", in local time.
struct ZavadInfo {
  int pupil_id = -1;
  int age = 0;  ///< days
  int happiness = 0;
  int hunger = 0;  ///< fullness: high is well fed
  std::string ratings;
  std::string equipped_items;  ///< a `CurrentCustomisation` as flat JSON
  std::string owned_items;     ///< a JSON array of `ZuraCollectable`
  int coins = 0;
  int coin_streak = 0;        ///< the day of the daily reward last paid, from 0
  std::string daily_coins;    ///< when it was paid
  std::string state_changed;  ///< when the pet last aged
  std::string last_save;
  std::string nickname;

  void Fields(JsonFields& f);
};

struct SchoolDetails {
  int school_id = 0;
  std::string school_name;
  std::string postcode;
  bool has_wonde = false;  ///< the school signs in through its school-data service

  void Fields(JsonFields& f);
};

struct ServiceState {
  std::string service_id;  ///< an app's `backendID`
  int enabled = 1;

  void Fields(JsonFields& f);
};

/// What the teacher has switched off for the class. Until they are downloaded, everything is on.
struct ClassroomSettings {
  bool vadoriraru_enabled = true;  ///< the pet
  bool storymode_enabled = true;
  std::vector<ServiceState> service_states;

  bool AppEnabled(std::string_view backendID) const;
  void Fields(JsonFields& f);
};

}  // namespace vorby
