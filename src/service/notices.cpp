/*
 * Sends messages to scene objects. The overload that takes a name finds the object afresh at each
 * call and leaves the null check to the other.
 */
#include "service/notices.h"

#include "engine/scene/component.h"

namespace vorby::notices {

void Tell(std::string_view objectName, std::string_view message, Argument argument) {
  Tell(Find(objectName), message, std::move(argument));
}

void Tell(Ref<Node> listener, std::string_view message, Argument argument) {
  if (listener) listener->Send(message, std::move(argument));
}

Routine Flash(std::string text) {
  constexpr float kReadingSeconds = 2;
  Tell(kHub, "ShowRequestPopupHideWarning", text);
  // Whoever awaits this routine resumes only after the popup is hidden.
  co_await RealSeconds(kReadingSeconds);
  Tell(kHub, "HideRequestPopupImmediate");
}

Routine ReportFailure() { return Flash(kUnreachable); }

}  // namespace vorby::notices
