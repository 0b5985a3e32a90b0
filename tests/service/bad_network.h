// The ways in which a school's network fails, put between the game and the pilot's in-process school.
#pragma once

namespace vorby {

enum class Fault {
  None,
  Unreachable,
  ServerError,  ///< every request is answered with 500
  UploadsFail,  ///< the same for all but GET requests
  Silent,       ///< nothing arrives, and the game waits until it gives up
  LostReply,    ///< the school does as it is asked, but the game never hears
  Revoked,      ///< the school no longer knows the pupil's token
};

/// Applies to the requests that are sent from now on, until the pilot ends.
void SetFault(Fault fault);

}  // namespace vorby
