/*
 * Makes a certificate authority and a server certificate signed by it, reads a chain back, and
 * answers the two paths from which devices take the authority. MakeCertificate builds both
 * certificates in the same order: key, fields, extensions, then the signature over all of these.
 * It writes the server's certificate first and the authority's last, and ReadChain tells them
 * apart by that order alone. CertificatePage shows and serves what a ChainDetails holds, while
 * OwnNames and ReachableHosts gather this machine's names and addresses. Keys, certificates and
 * BIOs sit in owning pointers, so they are freed when a failed Check throws.
 */
#include "school/certificate/certificate.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>

#include <fmt/format.h>

#include "school/common/text.h"

namespace vorby::school {
namespace {

/// The longest that tablets accept a server certificate for.
constexpr int kValidDays = 825;
// 128 bits, within the 20 octets that X.509 allows a serial number.
constexpr int kSerialBytes = 16;

// Turns one of OpenSSL's free functions into a deleter type. The function is a template argument,
// so the pointer carries no extra state.
template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;

// Throws Error naming the step when `done` is false. OpenSSL keeps its errors in a queue for each
// thread, so the queue is emptied first: a later call on this thread would otherwise find this
// failure there and could take it for its own.
void Check(bool done, const char* what) {
  if (!done) {
    ERR_clear_error();
    throw Error(fmt::format("The certificate could not be made ({}).", what));
  }
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key");
  return key;
}

// Adds one extension, written in the syntax of OpenSSL's configuration files. The context lets a
// value draw on the certificates themselves: "hash" is worked out from the public key of
// `certificate`, and "keyid" is copied from the key identifier of `issuer`. Both must therefore be
// in place before the call.
void AddExtension(X509* certificate, X509* issuer, int id, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str());
  Check(extension != nullptr, "extension");
  // X509_add_ext adds a copy at the end (-1), so this function still owns `extension` and frees
  // it.
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

/// Signed by `issuer_key`, as `issuer` (or itself when that is null).
Certificate NewCertificate(const std::string& common_name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuer_key,
                           Time now) {
  Certificate certificate(X509_new());
  X509* made = certificate.get();
  // Versions are encoded from zero, so 2 means version 3, the one that may carry extensions.
  X509_set_version(made, 2);
  unsigned char serial[kSerialBytes];
  Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  // Clears the top bit, so that a first byte of 0xF3 becomes 0x73 and 127 random bits remain.
  serial[0] &= 0x7F;  // a serial number is positive
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(made));
  BN_free(number);
  X509_time_adj_ex(X509_getm_notBefore(made), -1, 0, &now);  // a tablet's clock may be a little behind
  X509_time_adj_ex(X509_getm_notAfter(made), kValidDays, 0, &now);
  // This points into the certificate, which keeps ownership, so the entries added below change the
  // subject in place.
  X509_NAME* name = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Vorby school service"),
                             -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(common_name.c_str()), -1,
                             -1, 0);
  // A verifier finds the authority by matching this name with the authority's subject. With no
  // issuer the certificate names itself, which is what makes it a root. The subject must be
  // complete by now, since the name is copied.
  X509_set_issuer_name(made, issuer ? X509_get_subject_name(issuer) : name);
  X509_set_pubkey(made, key);
  return certificate;
}

// Must follow the last AddExtension: the signature covers the extensions, and one added later
// would make it invalid. X509_sign returns the signature's size, or zero on failure, hence the
// comparison.
void Sign(X509* certificate, EVP_PKEY* key) { Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signature"); }

// The bytes belong to the memory BIO, so they are copied into the returned string before `out` is
// freed. They have no terminator, so the size goes with them.
std::string Pem(X509* certificate) {
  Bio out(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(out.get(), certificate);
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(out.get(), &bytes);
  return {bytes, static_cast<std::size_t>(size)};
}

std::string KeyPem(EVP_PKEY* key) {
  Bio out(BIO_new(BIO_s_mem()));
  // With no cipher and no passphrase the key is written unencrypted, so the text is itself the
  // secret.
  PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(out.get(), &bytes);
  return {bytes, static_cast<std::size_t>(size)};
}

bool IsAddress(const std::string& name) {
  unsigned char bytes[sizeof(in6_addr)];
  return inet_pton(AF_INET, name.c_str(), bytes) == 1 || inet_pton(AF_INET6, name.c_str(), bytes) == 1;
}

std::string AlternativeNames(const std::vector<std::string>& names) {
  std::vector<std::string> entries;
  for (const std::string& name : names) entries.push_back((IsAddress(name) ? "IP:" : "DNS:") + name);
  return fmt::format("{}", fmt::join(entries, ","));
}

// Reads certificates in the order of the text until one cannot be read, which is also how the end
// shows itself. The BIO only looks at the memory of `pem` and does not copy it.
std::vector<Certificate> ReadCertificates(const std::string& pem) {
  Bio in(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  std::vector<Certificate> chain;
  while (X509* certificate = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr)) chain.emplace_back(certificate);
  // Reaching the end leaves a "no start line" error in the queue, which is no failure here.
  ERR_clear_error();
  return chain;
}

// SHA-256 gives 32 bytes, so the text is 32 pairs of capital hex digits joined by 31 colons, 95
// characters in all.
std::string Fingerprint(X509* certificate) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  X509_digest(certificate, EVP_sha256(), digest, &size);
  std::vector<std::string> bytes;
  for (unsigned int i = 0; i < size; ++i) bytes.push_back(fmt::format("{:02X}", digest[i]));
  return fmt::format("{}", fmt::join(bytes, ":"));
}

// Gives the DNS names and IP addresses of the alternative names in their order, passing over other
// kinds. A certificate without that extension gives a null list, hence the test in the loop, and
// so an empty result.
std::vector<std::string> NamesOf(X509* certificate) {
  std::vector<std::string> names;
  auto* general = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
  for (int i = 0; general && i < sk_GENERAL_NAME_num(general); ++i) {
    const GENERAL_NAME* name = sk_GENERAL_NAME_value(general, i);
    if (name->type == GEN_DNS) {
      names.emplace_back(reinterpret_cast<const char*>(ASN1_STRING_get0_data(name->d.dNSName)),
                         ASN1_STRING_length(name->d.dNSName));
    } else if (name->type == GEN_IPADD) {
      // An address is stored as raw bytes in network order, four of them for IPv4, so its length
      // tells the family.
      const int length = ASN1_STRING_length(name->d.iPAddress);
      char text[INET6_ADDRSTRLEN] = "";
      inet_ntop(length == 4 ? AF_INET : AF_INET6, ASN1_STRING_get0_data(name->d.iPAddress), text, sizeof text);
      names.emplace_back(text);
    }
  }
  // The decoded list is a separate copy that the caller owns; freeing null does nothing.
  GENERAL_NAMES_free(general);
  return names;
}

// The day is in UTC, as certificates hold their times, so it can differ from the local day.
std::string Expiry(X509* certificate) {
  std::tm calendar{};
  ASN1_TIME_to_tm(X509_get0_notAfter(certificate), &calendar);
  char text[sizeof "2029-04-01"];
  std::strftime(text, sizeof text, "%Y-%m-%d", &calendar);
  return text;
}

/// Every address of the machine's interfaces that are up, but not IPv6 link-local ones, which need a zone to be used.
std::vector<std::string> InterfaceAddresses(bool with_loopback) {
  std::vector<std::string> addresses;
  ifaddrs* interfaces = nullptr;
  // A failure gives no addresses rather than an error; OwnNames still adds loopback by itself.
  if (getifaddrs(&interfaces) != 0) return addresses;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface can be listed without an address, so the null test must come before the family
    // is read.
    if (!each->ifa_addr || !(each->ifa_flags & IFF_UP)) continue;
    if (!with_loopback && (each->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET6_ADDRSTRLEN] = "";
    if (each->ifa_addr->sa_family == AF_INET) {
      inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr, text, sizeof text);
    } else if (each->ifa_addr->sa_family == AF_INET6) {
      const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(each->ifa_addr)->sin6_addr;
      if (IN6_IS_ADDR_LINKLOCAL(&address)) continue;
      inet_ntop(AF_INET6, &address, text, sizeof text);
    } else {
      // Other families, such as the link-layer entries that Linux lists, have no address to offer.
      continue;
    }
    // The same address may stand on two interfaces; it is kept once, where it was first found.
    if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
  }
  freeifaddrs(interfaces);
  return addresses;
}

// Empty when the name cannot be read, which OwnNames tests for.
std::string HostName() {
  char name[HOST_NAME_MAX + 1] = "";
  gethostname(name, sizeof name);
  return name;
}

// Makes text fit to stand between tags or in a double-quoted attribute. Each character is replaced
// in a single pass, so the "&" of an added "&lt;" is not escaped again.
std::string Escaped(const std::string& text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '&':
        html += "&amp;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

/// The page's own steps for each kind of device that schools use. {0} is the fingerprint, {1} the service's address.
constexpr const char* kPage = R"(<!doctype html>
<html lang="en-GB">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Trust this school's Vorby service</title>
<link rel="icon" href="data:,">
<style>
body {{ font-family: Andika, sans-serif; background: #FFF9EE; color: #24204A; margin: 0 auto; max-width: 46rem;
        padding: 1rem 1.5rem; line-height: 1.45; }}
h1 {{ font-size: 1.6rem; }} h2 {{ font-size: 1.2rem; margin-top: 1.6rem; }}
a.button {{ display: inline-block; background: #3DDC97; color: #24204A; font-weight: bold; padding: .8rem 1.4rem;
           border-radius: 1rem; box-shadow: 0 .25rem 0 #2A9E6C; text-decoration: none; }}
code {{ background: #BFE6FF; padding: .1rem .3rem; border-radius: .3rem; word-break: break-all; }}
</style>
</head>
<body>
<h1>Trust this school's Vorby service</h1>
<p>Each tablet and computer of the class must trust this service's certificate once, or it cannot reach the school.
The browser may have warned you on the way here: that is what these steps put right.</p>
<p><a class="button" href="/certificate.crt" download="vorby-school.crt">Download the certificate</a></p>
<p>Before you trust it, check that its SHA-256 fingerprint is the one that <code>vorby-school certificate</code> printed:
<br><code>{0}</code></p>

<h2>iPad or iPhone</h2>
<ol>
<li>Open this page in Safari, tap <b>Download the certificate</b>, then <b>Allow</b>.</li>
<li>In <b>Settings</b>, tap <b>Profile Downloaded</b> (or <b>General › VPN &amp; Device Management</b>), tap the Vorby
profile, then <b>Install</b>.</li>
<li>In <b>Settings › General › About › Certificate Trust Settings</b>, turn on the Vorby school service.</li>
</ol>

<h2>Android</h2>
<ol>
<li>Tap <b>Download the certificate</b>.</li>
<li>In <b>Settings</b>, search for <b>CA certificate</b> (under <b>Security › Encryption &amp; credentials › Install a
certificate</b>), tap <b>Install anyway</b>, and choose <b>vorby-school.crt</b>.</li>
</ol>

<h2>Chromebook</h2>
<ol>
<li>Tap <b>Download the certificate</b>.</li>
<li>Open <code>chrome://certificate-manager</code> (or <b>Settings › Privacy and security › Security › Manage
certificates</b>), choose <b>Authorities</b> or <b>Local certificates</b>, then <b>Import</b>, and pick the file.</li>
<li>Tick <b>Trust this certificate for identifying websites</b>.</li>
</ol>

<h2>Windows</h2>
<ol>
<li>Download the certificate and open it; choose <b>Install Certificate</b>, then <b>Local Machine</b>.</li>
<li>Choose <b>Place all certificates in the following store</b>, pick <b>Trusted Root Certification Authorities</b>,
and finish.</li>
</ol>

<h2>Mac</h2>
<ol>
<li>Download the certificate and open it: Keychain Access adds it.</li>
<li>Double-click it there, open <b>Trust</b>, and set <b>When using this certificate</b> to <b>Always Trust</b>.</li>
</ol>

<h2>The Vorby program on a computer</h2>
<p>Add these lines to <code>/etc/vorby/settings.conf</code> (or a pupil's own
<code>~/.config/vorby/settings.conf</code>):</p>
<p><code>live_site = {1}</code><br><code>trusted_certificate = {0}</code></p>

<p>Then open <a href="/">{1}</a> on the tablets, and start Vorby on the computers.</p>
</body>
</html>
)";

}  // namespace

MadeCertificate MakeCertificate(const std::vector<std::string>& names, Time now) {
  // The first name becomes part of both common names below, so an empty list cannot go on.
  if (names.empty()) throw Error("A certificate needs at least one name or address.");
  const Key authority_key = NewKey();
  const Certificate authority = NewCertificate(fmt::format("Vorby school service on {}", names.front()),
                                               authority_key.get(), nullptr, authority_key.get(), now);
  // "pathlen:0" lets this authority sign server certificates but no further authorities.
  // "critical" makes a verifier that does not understand an extension refuse the certificate.
  AddExtension(authority.get(), authority.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
  AddExtension(authority.get(), authority.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  // Needed before the server's certificate is made, whose "keyid" below is copied from it.
  AddExtension(authority.get(), authority.get(), NID_subject_key_identifier, "hash");
  Sign(authority.get(), authority_key.get());

  const Key key = NewKey();
  const Certificate server = NewCertificate(names.front(), key.get(), authority.get(), authority_key.get(), now);
  AddExtension(server.get(), authority.get(), NID_basic_constraints, "critical,CA:FALSE");
  // An elliptic-curve key only signs in a TLS handshake, so no key encipherment is asked for.
  AddExtension(server.get(), authority.get(), NID_key_usage, "critical,digitalSignature");
  AddExtension(server.get(), authority.get(), NID_ext_key_usage, "serverAuth");
  // Clients match the host against this list, so every name and address given goes in, the first
  // included, although it is the common name too.
  AddExtension(server.get(), authority.get(), NID_subject_alt_name, AlternativeNames(names));
  AddExtension(server.get(), authority.get(), NID_subject_key_identifier, "hash");
  AddExtension(server.get(), authority.get(), NID_authority_key_identifier, "keyid");
  Sign(server.get(), authority_key.get());
  // The authority's key is freed on return and is in neither text. Another call therefore makes a
  // new authority, which devices must be asked to trust afresh.
  return {Pem(server.get()) + Pem(authority.get()), KeyPem(key.get())};
}

ChainDetails ReadChain(const std::string& pem) {
  const std::vector<Certificate> chain = ReadCertificates(pem);
  if (chain.empty()) throw Error("The file holds no certificate.");
  // The fingerprint is of the very certificate that devices download, so the two can be compared;
  // names and expiry come from the server's. In a chain of one, both are the same certificate.
  return {.authority = Pem(chain.back().get()),
          .fingerprint = Fingerprint(chain.back().get()),
          .names = NamesOf(chain.front().get()),
          .expires = Expiry(chain.front().get())};
}

std::vector<std::string> OwnNames() {
  const std::string host = HostName();
  std::vector<std::string> names;
  if (!host.empty()) names.push_back(host);
  // A host "lab3" gives "lab3" and "lab3.local"; one that already holds a dot, such as
  // "lab3.school", is left as it is.
  if (!host.empty() && !Contains(host, ".")) names.push_back(host + ".local");
  names.push_back("localhost");
  for (const std::string& address : InterfaceAddresses(true)) names.push_back(address);
  // Usually the interfaces have given these already, so each is added only when absent.
  for (const char* loopback : {"127.0.0.1", "::1"}) {
    if (std::find(names.begin(), names.end(), loopback) == names.end()) names.emplace_back(loopback);
  }
  return names;
}

std::vector<std::string> ReachableHosts() {
  std::vector<std::string> hosts;
  for (const std::string& address : InterfaceAddresses(false)) {
    // A colon in a URL's host would be read as the start of the port, so IPv6 addresses go in
    // brackets.
    hosts.push_back(Contains(address, ":") ? "[" + address + "]" : address);
  }
  return hosts;
}

std::optional<Response> CertificatePage(const std::string& path, const Request& request, const ChainDetails& details) {
  if (path == "/certificate.crt") {
    return Response{.headers = {{"Content-Type", "application/x-x509-ca-cert"},
                                {"Content-Disposition", "attachment; filename=vorby-school.crt"}},
                    .body = details.authority};
  }
  if (path != "/certificate") return std::nullopt;
  const auto host = std::find_if(request.headers.begin(), request.headers.end(),
                                 [](const auto& header) { return EqualIgnoringCase(header.first, "Host"); });
  const std::string address = "https://" + (host == request.headers.end() ? std::string("this-machine") : host->second);
  // The text depends on the Host header of the request, so a stored copy could show an address
  // that another device did not use.
  return Response{.headers = {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}},
                  .body = fmt::format(fmt::runtime(kPage), details.fingerprint, Escaped(address))};
}

}  // namespace vorby::school
