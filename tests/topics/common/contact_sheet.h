// Screenshots gathered for a person to look through.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "pilot/pilot.h"

namespace vorby::topics {

/// Writes under the folder that VORBY_SHOTS names, and does nothing when that is not set.
class ContactSheet {
 public:
  /// Pages are named "<prefix>-<n>.png".
  ContactSheet(Pilot& pilot, const std::string& subfolder, std::string prefix = "sheet");
  ~ContactSheet() { WritePage(); }

  /// Saves the screen as "<name>.png", and a small copy on the current page.
  void Add(const std::string& name);

 private:
  void WritePage();

  Pilot& pilot_;
  std::string folder_, prefix_;
  Image page_;
  int onPage_ = 0, pages_ = 0;
};

}  // namespace vorby::topics
