#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cctype>
#include <filesystem>
#include <list>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/network.h"
#include "engine/platform/data_files.h"
#include "engine/runtime.h"

namespace vorby::http {
namespace {

constexpr long kMostRedirects = 5;
constexpr float kMillisecondsPerSecond = 1000;
/// A whole school signs in at once, and a service serves only so many connections: the rest of a pupil's requests
/// wait their turn on the device.
constexpr long kMostConnectionsPerHost = 2;

bool IsOnThisMachine(const std::string& url) {
  static const Pattern kLoopback(R"(^https?://(localhost|127(\.\d+){3}|\[::1\])(:\d+)?(/|$))", Pattern::IgnoreCase);
  return kLoopback.Matches(url);
}

constexpr std::size_t kFingerprintDigits = 64;

/// The hex digits of a fingerprint, in capitals; empty for any other text, such as a file's name.
std::string FingerprintDigits(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (std::isxdigit(static_cast<unsigned char>(c))) {
      digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (c != ':' && c != ' ') {
      return "";
    }
  }
  return digits.size() == kFingerprintDigits ? digits : "";
}

std::string FingerprintOf(X509* certificate) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  X509_digest(certificate, EVP_sha256(), digest, &size);
  std::string digits;
  for (unsigned int i = 0; i < size; ++i) digits += fmt::format("{:02X}", digest[i]);
  return digits;
}

/// Accepts a chain that fails only for want of an authority, when it holds the certificate of the pinned fingerprint.
/// The library goes on to check every signature of the chain, its dates and the server's name.
int AcceptPinned(int verified, X509_STORE_CTX* store) {
  if (verified == 1) return 1;
  const int error = X509_STORE_CTX_get_error(store);
  const bool lacksAuthority = error == X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT ||
                              error == X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN ||
                              error == X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY ||
                              error == X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE || error == X509_V_ERR_CERT_UNTRUSTED;
  if (!lacksAuthority) return 0;
  const auto* connection = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
  const auto* pinned = static_cast<const std::string*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
  STACK_OF(X509)* chain = X509_STORE_CTX_get0_chain(store);
  for (int i = 0; pinned && i < sk_X509_num(chain); ++i) {
    if (FingerprintOf(sk_X509_value(chain, i)) == *pinned) {
      X509_STORE_CTX_set_error(store, X509_V_OK);
      return 1;
    }
  }
  return 0;
}

/// Adds the certificates of a PEM file to those that the connection trusts.
void TrustFile(SSL_CTX* context, const std::string& path) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "r"), BIO_free);
  int added = 0;
  while (file) {
    X509* certificate = PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr);
    if (!certificate) break;
    added += X509_STORE_add_cert(SSL_CTX_get_cert_store(context), certificate);
    X509_free(certificate);
  }
  ERR_clear_error();
  if (added == 0) log::Warning("No certificate could be read from the trusted certificate file {}", path);
}

/// The cookies of one service, shared by all its transfers, so that each transfer that ends writes them all to the
/// file, and one that began before a cookie arrived cannot write it away.
class CookieJar {
 public:
  /// `name` is a file of the data folder; with no data folder, the cookies last only for the run.
  explicit CookieJar(const std::string& name) {
    curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    if (CurrentRun().dataFolder.empty() || !data_files::IsSafeName(name)) return;
    const std::filesystem::path path = std::filesystem::path(CurrentRun().dataFolder) / name;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    path_ = path.string();
  }

  /// Has `handle` send the service's cookies and keep what it sets.
  void Use(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_SHARE, share_.get());
    // The file is read once, by the first transfer; the rest find its cookies shared. "" turns the cookies on.
    curl_easy_setopt(handle, CURLOPT_COOKIEFILE, read_ ? "" : path_.c_str());
    read_ = true;
    if (!path_.empty()) curl_easy_setopt(handle, CURLOPT_COOKIEJAR, path_.c_str());
  }

 private:
  std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> share_{curl_share_init(), curl_share_cleanup};
  std::string path_;
  bool read_ = false;
};

/// One request in the library's hands, for as long as this lives.
class Transfer {
 public:
  Transfer(CURLM* multi, std::shared_ptr<Exchange> exchange, CookieJar* cookies)
      : multi_(multi), exchange_(std::move(exchange)) {
    const HttpRequest& request = exchange_->request;
    SetAddress(request.url);
    SetTrust(request.trustedCertificate);
    if (cookies) cookies->Use(handle_);
    SetContent(request);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * kMillisecondsPerSecond));
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // An abort must not wait for a name look-up.
    curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(multi_, handle_);
  }
  ~Transfer() {
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool done() const { return exchange_->done; }

  void ReportProgress() {
    curl_off_t received = 0;
    curl_off_t expected = 0;
    curl_easy_getinfo(handle_, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected > 0) exchange_->progress = static_cast<float>(received) / static_cast<float>(expected);
  }

  void Finish(CURLcode result) {
    if (result == CURLE_PEER_FAILED_VERIFICATION) return exchange_->Finish({.error = kUntrustedCertificate});
    if (result != CURLE_OK) return exchange_->Finish({.error = curl_easy_strerror(result)});
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    exchange_->Finish({.status = static_cast<int>(status), .body = std::move(body_)});
  }

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->body_.append(bytes, size * count);
    return size * count;
  }

  void SetAddress(const std::string& url) {
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    // A school's proxy would look for the demonstration school on its own machine.
    if (IsOnThisMachine(url)) curl_easy_setopt(handle_, CURLOPT_PROXY, "");
    // A redirect may not take a secure request off https.
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, Lower(url).starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
  }

  void SetTrust(const std::string& trusted) {
    if (trusted.empty()) return;
    trusted_ = trusted;
    pinned_ = FingerprintDigits(trusted);
    curl_easy_setopt(handle_, CURLOPT_SSL_CTX_DATA, this);
    curl_easy_setopt(handle_, CURLOPT_SSL_CTX_FUNCTION, &Transfer::PrepareTls);
  }

  /// Called as each connection begins, with the library's own context, before it verifies anything.
  static CURLcode PrepareTls(CURL*, void* context, void* transfer) {
    auto* tls = static_cast<SSL_CTX*>(context);
    const auto* self = static_cast<const Transfer*>(transfer);
    if (self->pinned_.empty()) {
      TrustFile(tls, self->trusted_);
    } else {
      SSL_CTX_set_app_data(tls, const_cast<std::string*>(&self->pinned_));
      SSL_CTX_set_verify(tls, SSL_VERIFY_PEER, AcceptPinned);
    }
    return CURLE_OK;
  }

  void SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers)
      headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
    if (request.method == "GET") return;
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request.body.data());
    if (request.method != "POST") curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  CURLM* multi_;
  std::shared_ptr<Exchange> exchange_;
  CURL* handle_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
  std::string trusted_;  ///< a file of certificates, unless `pinned_` holds its fingerprint
  std::string pinned_;
};

/// Runs all transfers side by side on the game's own thread.
class CurlNetwork : public Network {
 public:
  CurlNetwork() { curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnectionsPerHost); }

  void Start(std::shared_ptr<Exchange> exchange) override {
    const std::string& cookieFile = exchange->request.cookieFile;
    CookieJar* cookies = cookieFile.empty() ? nullptr : &jars_.try_emplace(cookieFile, cookieFile).first->second;
    transfers_.emplace_back(multi_.get(), std::move(exchange), cookies);
  }

  void Poll() override {
    transfers_.remove_if([](const Transfer& transfer) { return transfer.done(); });
    if (transfers_.empty()) return;
    if (!CurrentRun().devices) KeepPaceWithTheNetwork();
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    for (Transfer& transfer : transfers_) transfer.ReportProgress();
    FinishEnded();
  }

 private:
  /// A run with no display plays a minute in a moment, and would give up on any real server before it could answer.
  void KeepPaceWithTheNetwork() {
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(kFrameSeconds * kMillisecondsPerSecond), nullptr);
  }

  void FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
  }

  // The jars outlive the transfers that use them.
  std::map<std::string, CookieJar> jars_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<Network> MakeNetwork() {
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CurlNetwork>();
}

}  // namespace vorby::http
