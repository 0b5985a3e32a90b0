/*
 * Returns a copy of the client that the save object holds.
 */
#include "service/pupil_client.h"

#include "service/internals.h"

namespace vorby {

ServiceClient PupilClient() { return ZavadSave::Create()->internals().client; }

}  // namespace vorby
