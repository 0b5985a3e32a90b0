// The save object shows nothing itself. It sends these named messages to objects that it finds by name, and goes on
// just the same when one is absent.
//
// "Login"             LoginTimer                  a sign-in has begun
//                     Error (LoginError)          it failed
//                     Return                      it succeeded
// "Main Camera"       LoggedIn
// "DailyRewardPopup"  DailyPopup (int)            the day of the streak, from 0; the coins are already paid
// "NotificationCam"   NewCoins (int)              coins gained; the receiver shows one gain after another
//                     TrophyPopUp (ZavadTrophy)   a trophy won; likewise
//                     ShowSaveSpinner
//                     HideSaveSpinner (SaveOutcome)
//                     ShowDownloadBar (DownloadProgress), at every change; HideDownloadBar
//                     ShowRepairNotice; HideRepairNotice
// "HubOrganiser"      ShowRequestPopup (std::string)
//                     ShowRequestPopupHideWarning (std::string)   with no busy sign
//                     HideRequestPopup            the league or the statistics have come
//                     HideRequestPopup2           the clash results or the rank have
//                     HideRequestPopup3           the cup's entries have
//                     HideRequestPopupImmediate   nothing came
//                     PopulateStats
// "Homework"          ArrangeHomework             the list has been refreshed
//                     PlayGame (std::string)      the id of a worksheet's task
// "CompetitionScreen" CheckWar
//
// Operations that take a `listener` answer to that object instead; zavad_save.h names their messages.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/messages.h"
#include "engine/scene/ref.h"

namespace vorby {

struct LoginError {
  enum Id {
    kNone = 0,
    kRefused = 1,
    kNoToken = 2,
    kDetails = 3,
    kTokenTest = 5,
    kCancelled = 6,
    kTimedOut = 7,
    kTooManyTries = 8,
    kBusy = 9,  ///< The school could not take the sign-in in time, even when tried again.
  };

  int errorID = kNone;
  std::string errorCode;  ///< such as "401 Unauthorized"
  int waitSeconds = 0;    ///< before the school will take another try, after kTooManyTries or kBusy
};

/// Where the pupil's work is when an upload has ended.
enum class SaveOutcome {
  Sent,
  KeptOnDevice,  ///< something could not be sent, and waits in a file
  NeedsSignIn,   ///< the same, but it cannot go until the pupil has signed in again
  NotKept,       ///< nor could it be written, so it lasts only while the game runs
  PartlyLost,    ///< the file that kept it on the device was damaged, and some of it could not be read
};

struct DownloadProgress {
  std::string text;
  float fraction = 0;  ///< 0 to 1
};

namespace notices {

inline constexpr char kLogin[] = "Login";
inline constexpr char kPopups[] = "NotificationCam";
/// An object that a scene may hold where the coins' and trophies' pop-ups cover nothing that the child reads or taps.
/// There they come one at a time, each as low as a bar's pill.
inline constexpr char kPopupPlace[] = "PopupPlace";
inline constexpr char kHub[] = "HubOrganiser";
inline constexpr char kHomework[] = "Homework";

inline constexpr char kUnreachable[] = "We could not reach your school. Please try again.";

void Tell(std::string_view objectName, std::string_view message, Argument argument = {});
void Tell(Ref<Node> listener, std::string_view message, Argument argument = {});

/// Shows a message on the hub for long enough to read it.
Routine Flash(std::string text);
/// Ends the hub's wait for a request that failed, and says so.
Routine ReportFailure();

}  // namespace notices
}  // namespace vorby
