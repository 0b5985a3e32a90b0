// Gives a run of the game a school to talk to, and signs its pupils in.
#pragma once

#include <functional>
#include <string>

#include "engine/net/http.h"
#include "school/school.h"
#include "service/service_client.h"

namespace vorby {

class Pilot;

/// The pilot's in-process school, for a test that imports homework or looks at what was stored.
school::School& PilotSchool();

/// Makes the save object, if there is none, and signs in a pupil of the demonstration school: "sam", "mia", "noah",
/// "ruby" or "omar" (see school/school.h). It returns once nothing is left to send. `Pilot::Open` calls it.
void SignIn(Pilot& pilot, const std::string& username);

/// A client that speaks as another pupil of the demonstration school, as that pupil's own device would. A pupil whom
/// the pilot's in-process school does not have joins its first class, with their name and "-pass" as password; a test
/// with a school of its own must have imported them so.
ServiceClient ClientOfPupil(Pilot& pilot, const std::string& username);

/// What the school answers to a request of the game.
HttpResponse AskSchool(school::School& school, const HttpRequest& request);

/// Plays frames until `condition` holds. With a service over real HTTP, frames pass far faster than replies come, so
/// this is limited by the machine's clock and not by the game's.
void WaitForService(Pilot& pilot, const std::function<bool()>& condition);

}  // namespace vorby
