#pragma once

#include <string>
#include <string_view>

namespace vorby {

/// The keys of `RunOptions::settings` that say where the school service is. None has a built-in value.
namespace setting {
/// Which site to use: "live" (also when unset), "local" for the test site, or "upgraded".
inline constexpr char kBackend[] = "backend";
/// Base addresses, such as "https://school.example".
inline constexpr char kLiveSite[] = "live_site";
inline constexpr char kTestSite[] = "test_site";
inline constexpr char kUpgradedSite[] = "upgraded_site";
/// For a service whose address changes between runs: a name under which its unsent results are kept.
inline constexpr char kSiteName[] = "site_name";
inline constexpr char kPasswordClientSecret[] = "password_client_secret";
/// Signing in with a school-data identity is off without it.
inline constexpr char kIdentityClientSecret[] = "identity_client_secret";
/// A certificate that the service's own machine made: a PEM file of it, or its SHA-256 fingerprint.
inline constexpr char kTrustedCertificate[] = "trusted_certificate";
/// Set by the desktop game when the demonstration school's database was damaged and a fresh one was made.
inline constexpr char kDemonstrationRenewed[] = "demonstration_renewed";
}  // namespace setting

/// The school service that this run talks to.
struct Site {
  std::string address;  ///< with no "/" at its end; empty when none is set
  std::string name;     ///< the same in every run; the address, unless a setting gives another
  std::string passwordClientSecret;
  std::string identityClientSecret;
  std::string trustedCertificate;  ///< trusted beside the system's authorities; see HttpRequest

  static Site FromSettings();
};

}  // namespace vorby
