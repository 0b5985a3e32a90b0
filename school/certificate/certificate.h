// The certificate that a school makes for its own machine, so that tablets and computers on its network can trust the
// service: `vorby-school certificate`, and the page of the service from which devices take it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "school/common/dates.h"
#include "school/school.h"

namespace vorby::school {

/// A server certificate with the authority that signed it. The authority's own key is never kept, so the authority,
/// which devices are asked to trust, can vouch for nothing but this one service.
struct MadeCertificate {
  std::string chain;  ///< PEM: the server's certificate, then the authority's
  std::string key;    ///< PEM: the server's private key
};

/// For the names and addresses given, valid from `now` for as long as every tablet accepts. Throws Error.
MadeCertificate MakeCertificate(const std::vector<std::string>& names, Time now);

/// What a PEM chain holds. Throws Error when it holds no certificate.
struct ChainDetails {
  std::string authority;           ///< PEM: the last certificate of the chain, the one that devices trust
  std::string fingerprint;         ///< of that one, SHA-256, such as "3F:A0:…"
  std::vector<std::string> names;  ///< the names and addresses that the first certificate is for
  std::string expires;             ///< the day that the first certificate ends, such as "2029-04-01"
};
ChainDetails ReadChain(const std::string& pem);

/// This machine's names and addresses, by which the class can reach it: its host name, that name in ".local" (which
/// most tablets can look up on a school's network), every network interface's address, and loopback.
std::vector<std::string> OwnNames();
/// The addresses of this machine beyond loopback, each in the form of a URL's host ("[fd00::1]" for IPv6).
std::vector<std::string> ReachableHosts();

/// The page "/certificate", with the steps for each kind of device, and the file "/certificate.crt"; nothing for any
/// other path. `details` is the served chain's.
std::optional<Response> CertificatePage(const std::string& path, const Request& request, const ChainDetails& details);

}  // namespace vorby::school
