// For a later layer that has routes of its own on the school service.
#pragma once

#include "service/service_client.h"

namespace vorby {

/// A client that speaks as the pupil who is signed in.
ServiceClient PupilClient();

}  // namespace vorby
