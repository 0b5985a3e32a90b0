// The language lines of the start-up screens, in content/texts/English/15.tsv.
#pragma once

namespace vorby::app::line {

inline constexpr int kLoading = 1501;
inline constexpr int kLoaded = 1502;
inline constexpr int kTagline = 1503;

inline constexpr int kUnreachable = 1511;
inline constexpr int kOutOfDate = 1512;
/// The school service's certificate is not trusted on this device. {0} is the service's address.
inline constexpr int kUntrusted = 1515;
inline constexpr int kDemonstrationRenewed = 1514;
inline constexpr int kPrivacyPolicy = 1513;

/// Add a `LoginError::Id`.
inline constexpr int kLoginErrors = 1520;

inline constexpr int kKeptOnDevice = 1531;
inline constexpr int kRepairing = 1532;
inline constexpr int kNotKept = 1533;
inline constexpr int kNeedsSignIn = 1534;
inline constexpr int kPartlyLost = 1535;

}  // namespace vorby::app::line
