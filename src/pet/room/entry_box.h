#pragma once

#include "framework/widgets/text_field.h"

namespace vorby::pet {

/// A pop-up in which one short text is typed.
class EntryBox : public Component {
 public:
  /// Builds the pop-up, hidden, under its own object.
  void Assemble(std::string title, Picture picture, std::string placeholder);

  virtual void OpenBox();
  virtual void CloseBox();

 protected:
  virtual void Submit() = 0;
  /// Tells, under the field, how the entry went; an empty text says nothing.
  void ShowResult(std::string text, bool good = true);

  Ref<TextField> inputField_;

 private:
  Ref<Object> box_;
  Ref<Label> displayText_;
  Ref<Sprite> display_;
};

}  // namespace vorby::pet
