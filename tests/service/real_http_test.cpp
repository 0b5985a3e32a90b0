// The client against the real service over real HTTP, with a relay between them that can spoil the replies.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/checksum.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "school/certificate/certificate.h"
#include "service/fixture.h"
#include "service/internals.h"
#include "service/scene_request.h"

namespace vorby {
namespace {

using testing::Contains;

// What becomes of a reply. Silent and CutOff still pass the request on, so the service has acted
// on it though the client cannot tell. Under Rubbish the service never sees the request.
enum class Fault { None, Silent, CutOff, Rubbish };

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// Passes one connection at a time on to a server.
class Relay {
 public:
  // Binding to port 0 lets the system pick a free port, which getsockname then reads back for the
  // url. The thread starts last, when the socket is listening and every member is ready.
  explicit Relay(int serverPort) : serverPort_(serverPort) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, SOMAXCONN);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::thread([this] {
      for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) Serve(client);
    });
  }
  ~Relay() {
    // The shutdown makes the waiting accept fail, which ends the thread's loop. The socket is
    // closed only after the join, so that the thread never uses a closed descriptor.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string url;
  std::atomic<Fault> fault = Fault::None;
  std::atomic<int> spoilt = 0;
  std::string spoiltPath;  ///< set it only while nothing is being sent
  std::mutex mutex;
  std::vector<std::string> signIns;  ///< each sign-in's request as it came, under `mutex`

 private:
  static bool ReadMore(int from, std::string& bytes) {
    char piece[4096];
    const ssize_t size = recv(from, piece, sizeof piece, 0);
    if (size > 0) bytes.append(piece, size);
    return size > 0;
  }

  // Whole means the headers, their four closing bytes and the body: with headers ending at 100 and
  // a Content-Length of 20, that is 124 bytes. If the field is missing, or is found only past the
  // headers, the request counts as whole without a body.
  static bool IsWhole(const std::string& request) {
    const size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == std::string::npos) return false;
    const size_t length = request.find("Content-Length:");
    // 15 is the length of "Content-Length:", and stoul skips the space after it.
    return length > headersEnd || request.size() >= headersEnd + 4 + std::stoul(request.substr(length + 15));
  }

  std::string Forward(const std::string& request) const {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(serverPort_);
    std::string reply;
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      // Asks the server to hang up after its reply, so that reading to the end of the stream gives
      // all of it. On a connection kept open, the loop below would go on waiting.
      const std::string closing = ReplaceFirst(request, "\r\n", "\r\nConnection: close\r\n");
      // Without MSG_NOSIGNAL, a peer that has already hung up would end the whole test program
      // with SIGPIPE.
      send(server, closing.data(), closing.size(), MSG_NOSIGNAL);
      while (ReadMore(server, reply)) continue;
    }
    close(server);
    // Empty when the server cannot be reached; the client then sees its connection close without
    // an answer.
    return reply;
  }

  void Serve(int client) {
    std::string request;
    while (!IsWhole(request)) {
      if (!ReadMore(client, request)) return;
    }
    if (request.starts_with("POST /oauth/token")) {
      const std::lock_guard lock(mutex);
      signIns.push_back(request);
    }
    // The path may match anywhere in the request's text. The fault is held in now, so that one
    // reply keeps to one fault even if the test changes it meanwhile.
    const Fault now = fault != Fault::None && vorby::Contains(request, spoiltPath) ? fault.load() : Fault::None;
    if (now != Fault::None) ++spoilt;
    // Correct HTTP with status 200 and a true length of 12, so only the body shows that it did not
    // come from the service.
    std::string reply = now == Fault::Rubbish
                            ? "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 12\r\n\r\n<p>Hello</p>"
                            : Forward(request);
    if (now == Fault::CutOff) reply.resize(reply.size() - 3);
    if (now == Fault::Silent) {
      while (ReadMore(client, request)) continue;
    } else {
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  }

  int serverPort_;
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

class RealHttpTest : public SaveTest {
 protected:
  // SaveTest has already started a game with the in-process school. This sets up the real server
  // and the relay, then starts the game again with the relay's address, as the URL is only taken
  // up by a restart.
  RealHttpTest() {
    school.AddDemonstration();
    std::filesystem::create_directories(files);
    server.emplace(school, school::ServerOptions{.static_folder = files});
    relay.emplace(server->port());
    options.schoolUrl = relay->url;
    RestartAs("noah");
  }
  // This class's members go before those of SaveTest, so the client must be stopped here.
  // Otherwise it would outlive the server, and the relay's join could wait on a connection that it
  // still held open.
  ~RealHttpTest() override { pilot.reset(); }

  /// Only silence needs the short wait, which a busy machine could otherwise overrun.
  void Spoil(std::string path, Fault fault) {
    // The path is set before the fault, because the relay's thread reads it as soon as it sees
    // one.
    if (fault != Fault::None) relay->spoiltPath = std::move(path);
    relay->fault = fault;
    relay->spoilt = 0;
    save->internals().client.timeoutSeconds = fault == Fault::Silent ? 0.5f : 15;
  }

  /// Puts a bundle of one file on the service and in the manifest.
  void Publish(const std::string& name, const std::string& text, int version = 1, uint32_t crcError = 0) {
    const std::string bundle = fmt::format(R"({{"texts/{}.txt": "{}"}})", name, ToBase64(text));
    std::ofstream(files + "/" + name + ".bundle") << bundle;
    // Publishing a name again replaces its line, as a new version would.
    std::erase_if(save->lines, [&](const std::string& line) { return line.starts_with(name + "\t"); });
    // The checksum covers the whole bundle file. Any crcError but 0 makes the manifest disagree
    // with the file, as for a damaged download.
    save->lines.push_back(
        fmt::format("{0}\t/{0}.bundle\t0\t0\t4000000000\t{1}\t{0}\t{2}", name, version, Crc32(bundle) + crcError));
  }

  BundleInfo& Bundles(int app) { return save->allAppInfo[app].zavadBundles; }
  // In the text, % becomes the number done and ^ the total, as in "0 of 3".
  void Download(int app) { Finish(save->DownloadAppBundles(app, "% of ^", false)); }
  std::string Loaded(const std::string& name) {
    return save->Load(name) ? resources::Read("texts/" + name).value_or("") : "(not loaded)";
  }

  std::string files = folder.path + "/served";
  // The school is declared ahead of the server that is given it, and the relay comes last, so they
  // are taken down in the opposite order.
  school::School school{":memory:", {.cheap_password_hashing = true}};
  std::optional<school::Server> server;
  std::optional<Relay> relay;
};

TEST_F(RealHttpTest, AResultArrivesExactlyOnceWhateverHappensToItsReply) {
  int played = 0;
  // After Silent and CutOff the school has already counted the result, so sending it again must
  // not count twice. After Rubbish it has not, so it must be sent again. Each game asks one
  // question, so the school's total equals the games played.
  for (const Fault fault : {Fault::Silent, Fault::CutOff, Fault::Rubbish}) {
    Spoil("/api/submissions", fault);
    save->aSub = Played("add1", 1, 1);
    Save();
    // told is not cleared between rounds, so the count of these messages grows by one each time.
    EXPECT_THAT(told, Contains("NotificationCam.HideSaveSpinner KeptOnDevice").Times(++played));
    Spoil("", Fault::None);
    Save();
    EXPECT_EQ(AskedAtSchool("add1"), played);
  }
}

TEST_F(RealHttpTest, TheDeviceKeepsTheServicesCookieAndIsLetInWhileAClassmateGuessesAtItsAddress) {
  const std::string cookies = fmt::format("{}/device/cookies/{}.txt", folder.path, http::Escape(relay->url));
  std::stringstream kept;
  kept << std::ifstream(cookies).rdbuf();
  EXPECT_THAT(kept.str(), testing::HasSubstr("vorby_device"));
  // All the while, Noah's classmate guesses his password from the same address, and sends no cookie.
  std::atomic<bool> lessonOver = false;
  std::atomic<int> guesses = 0;
  std::thread classmate([&] {
    while (!lessonOver) {
      // Goes straight to the school and not through the relay, so relay->signIns holds only the
      // device's own sign-ins.
      school.Handle({"POST",
                     "/oauth/token",
                     {},
                     fmt::format("grant_type=password&client_id=3&username=1%23noah&password=g{}", guesses++),
                     false,
                     "127.0.0.1"});
    }
  });
  for (int lesson = 0; lesson < 3; ++lesson) {
    RestartAs("noah");
    // Must not be an ASSERT: returning early would destroy a thread that has not been joined,
    // which ends the program.
    EXPECT_TRUE(save->loggedIn) << lesson;
  }
  lessonOver = true;
  classmate.join();
  // Shows that the guessing really ran alongside the lessons.
  EXPECT_GT(guesses, 5);
  const std::lock_guard lock(relay->mutex);
  EXPECT_THAT(relay->signIns.back(), testing::HasSubstr("Cookie: vorby_device="));
}

TEST_F(RealHttpTest, ASpoiltSignInEndsInAnError) {
  for (const Fault fault : {Fault::Silent, Fault::CutOff, Fault::Rubbish}) {
    Restart();
    // The token request itself gets through. It is the homework fetched after it that fails, and
    // the pupil must still not count as signed in.
    Spoil("/api/homework", fault);
    Finish(save->ZavadLogin("sam", "rocket", 1));
    EXPECT_THAT(told.back(), testing::StartsWith("Login.Error"));
    EXPECT_FALSE(save->loggedIn);
  }
}

TEST_F(RealHttpTest, AResultOutlivesAServiceThatIsDownAndARestart) {
  // Kept so that the server can come back at the same address, which the game's settings still
  // hold. The game talks to it directly here, since the relay would go on accepting connections
  // while the server is down.
  const int port = server->port();
  options.schoolUrl = server->url();
  RestartAs("noah");
  server.reset();
  save->aSub = Played("add1", 2, 3);
  Save();

  Restart();
  Finish(save->ZavadLogin("noah", "planet", 1));
  EXPECT_EQ(told.back(), "Login.Error 2");
  // Empty until the service has answered or failed, so any text at all ends the wait.
  WaitForService(*pilot, [&] { return !save->storeVersionNo.empty(); });
  EXPECT_EQ(save->storeVersionNo, "Unable to connect.");

  server.emplace(school, school::ServerOptions{.port = port});
  SignIn(*pilot, "noah");
  // Played("add1", 2, 3) asked 3 questions. No Save follows the restart, so the result kept on the
  // device was sent without one.
  EXPECT_EQ(AskedAtSchool("add1"), 3);
}

TEST_F(RealHttpTest, AServiceWithTheSchoolsOwnCertificateIsReachedOnceTrustedByItsFileOrFingerprint) {
  const auto now = DateTime::UtcNow().unixSeconds();
  const school::MadeCertificate made = school::MakeCertificate({"localhost", "127.0.0.1"}, now);
  const std::string certificate = folder.path + "/cert.pem", key = folder.path + "/key.pem";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // server reads it.
  std::ofstream(certificate) << made.chain;
  std::ofstream(key) << made.key;
  const school::Server secure(school, {.certificate_file = certificate, .private_key_file = key});
  options.schoolUrl = secure.url();
  // A real fingerprint for the same address, but of a different certificate, so a match on the
  // address alone cannot pass.
  const std::string another = school::ReadChain(school::MakeCertificate({"127.0.0.1"}, now).chain).fingerprint;
  // A trusted file that does not exist must refuse the service too, not switch the check off.
  for (const std::string& trusted : {std::string(), another, folder.path + "/none.pem"}) {
    options.settings[setting::kTrustedCertificate] = trusted;
    Restart();
    WaitForService(*pilot, [&] { return !save->storeVersionNo.empty(); });
    EXPECT_EQ(save->storeVersionNo, kUntrustedService) << trusted;
  }
  for (const std::string& trusted : {school::ReadChain(made.chain).fingerprint, certificate}) {
    options.settings[setting::kTrustedCertificate] = trusted;
    RestartAs("noah");
    EXPECT_TRUE(save->loggedIn) << trusted;
  }
}

TEST_F(RealHttpTest, BundlesAreDownloadedCheckedCachedAndUpdated) {
  Download(kAdditionApp);
  EXPECT_TRUE(Bundles(kAdditionApp).bundlesDownloaded) << "the shipped manifest needs nothing";

  Bundles(kAdditionApp) = {.menu = {"menu", ""}, .levelPack = "sums", .audioPack = "voice"};
  Publish("menu", "Menu");
  Publish("sums", "Sums");
  // The checksum is off by one, so this bundle arrives but is not accepted.
  Publish("voice", "Voice", 1, 1);
  save->lines.push_back("a line that cannot be read");
  Download(kAdditionApp);
  // The bar runs to 3 of 3 although voice fails; the failure shows in updatesRequired instead.
  EXPECT_THAT(told, testing::IsSupersetOf(
                        {"NotificationCam.ShowDownloadBar 0 of 3", "NotificationCam.ShowDownloadBar 3 of 3"}));
  EXPECT_EQ(Bundles(kAdditionApp).updatesRequired, 1);
  EXPECT_EQ(Loaded("voice"), "(not loaded)");

  Restart();
  Bundles(kAdditionApp) = {.menu = {"menu"}, .levelPack = "sums"};
  Publish("menu", "Menu");
  Publish("sums", "New sums", 2);
  // With its file gone from the service, menu can only come from the device's cache. The version
  // of sums has risen to 2, so that one is fetched again.
  std::filesystem::remove(files + "/menu.bundle");
  Download(kAdditionApp);
  EXPECT_EQ(Bundles(kAdditionApp).updatesRequired, 0);
  EXPECT_EQ(Loaded("menu"), "Menu");
  EXPECT_EQ(Loaded("sums"), "New sums");
  save->ClearCache();
  EXPECT_FALSE(resources::Exists("texts/menu"));
}

TEST_F(RealHttpTest, AStalledDownloadIsTriedAFewTimesAndCanBeCancelled) {
  Bundles(kAdditionApp).levelPack = "sums";
  Publish("sums", "Sums");
  Spoil("/sums.bundle", Fault::Silent);
  Download(kAdditionApp);
  // Spoil set the counter to 0, so 3 is the number of tries made for this one bundle.
  WaitForService(*pilot, [&] { return relay->spoilt == 3; });
  EXPECT_EQ(Bundles(kAdditionApp).updatesRequired, 1);

  Bundles(kAdditionApp).bundlesDownloaded = false;
  const RoutineHandle download = save->DownloadAppBundles(kAdditionApp, "", false);
  // The service is still silent, so the download cannot end by succeeding; the cancelling has to
  // end it.
  save->CancelDownload();
  Finish(download);
  EXPECT_FALSE(Bundles(kAdditionApp).bundlesDownloaded || save->downloading);
}

TEST_F(RealHttpTest, RemovalKeepsSharedBundlesAndRepairFetchesADamagedOne) {
  options.stopOnError = SceneExists("App/Loading");  // The repair leaves through it.
  Restart();
  // Both games use voice and only one uses sums, so removing the addition game may delete sums
  // alone.
  Bundles(kAdditionApp) = {.levelPack = "sums", .audioPack = "voice"};
  Bundles(kSpellingApp) = {.audioPack = "voice"};
  Publish("sums", "Sums");
  Publish("voice", "Voice");
  Download(kAdditionApp);
  Download(kSpellingApp);
  Finish(save->UninstallGame(kAdditionApp, "% of ^"));
  EXPECT_EQ(Loaded("sums"), "(not loaded)");

  // With sums deleted, the first file found should be voice, which the assertion confirms before
  // it is overwritten.
  const std::filesystem::directory_iterator cached(options.dataFolder + "/bundles");
  ASSERT_THAT(cached->path().filename().string(), testing::StartsWith("voice"));
  // Still readable JSON, but no longer the file that the manifest's checksum describes.
  std::ofstream(cached->path()) << "{}";
  EXPECT_EQ(Loaded("voice"), "(not loaded)");

  Finish(save->BrokenBundle({"voice"}));
  EXPECT_EQ(resources::Read("texts/voice"), "Voice");
  EXPECT_EQ(SceneRequest::stage, "App/Hub");
}

}  // namespace
}  // namespace vorby
