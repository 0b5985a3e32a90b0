/*
 * Answers GET and HEAD requests from one folder on disk. Serve turns the path into a file name,
 * has Find resolve it, may switch to a compressed twin, then sends the bytes or a bare 304. Holds
 * shares that lookup but reads nothing. The constructor resolves the folder once, and Find's
 * prefix test depends on it.
 */
#include "school/static_files.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "school/common/text.h"
#include "school/routes/form.h"

namespace vorby::school {
namespace {

namespace fs = std::filesystem;

constexpr int kNotModified = 304;

std::string ContentType(const fs::path& file) {
  static const std::map<fs::path, std::string> types = {
      {".html", "text/html"},    {".css", "text/css"},  {".js", "text/javascript"},    {".json", "application/json"},
      {".svg", "image/svg+xml"}, {".png", "image/png"}, {".wasm", "application/wasm"}, {".txt", "text/plain"},
  };
  const auto type = types.find(file.extension());
  return type == types.end() ? "application/octet-stream" : type->second;
}

std::string Edition(const fs::path& file) {
  return fmt::format("\"{}-{}\"", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

std::string Bytes(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

std::string NameOf(const std::string& path) { return path.ends_with('/') ? path + "index.html" : path; }

}  // namespace

StaticFiles::StaticFiles(const std::string& folder) {
  if (!fs::is_directory(folder)) throw Error(fmt::format("There is no folder {}.", folder));
  folder_ = fs::canonical(folder);
}

std::optional<fs::path> StaticFiles::Find(const std::string& path) const {
  std::error_code error;
  // Without relative_path a leading "/" would make the join drop folder_. Resolving links and ".."
  // first means the next test sees the real location; a missing file sets error.
  const fs::path file = fs::canonical(folder_ / fs::path(path).relative_path(), error);
  // The added separator keeps a folder "/srv/site" from matching "/srv/site-old/a.txt".
  const bool inside = !error && file.string().starts_with((folder_ / "").string());
  return inside && fs::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

bool StaticFiles::Holds(const std::string& path) const { return Find(NameOf(path)).has_value(); }

std::optional<Response> StaticFiles::Serve(const std::string& path, const Request& request) const {
  if (request.method != "GET" && request.method != "HEAD") return std::nullopt;
  const std::string name = NameOf(path);
  std::optional<fs::path> file = Find(name);
  if (!file) return std::nullopt;

  // The type is taken before file may become the ".br" twin, whose extension would give
  // application/octet-stream.
  Response response{
      .headers = {{"Content-Type", ContentType(*file)}, {"Cache-Control", "no-cache"}, {"Vary", "Accept-Encoding"}}};
  if (const auto packed = Find(name + ".br"); packed && Contains(HeaderOf(request, "Accept-Encoding"), "br")) {
    file = packed;
    response.headers["Content-Encoding"] = "br";
  }
  // Computed after the choice of twin, so each encoding carries its own tag.
  response.headers["ETag"] = Edition(*file);
  if (HeaderOf(request, "If-None-Match") == response.headers["ETag"]) {
    response.status = kNotModified;
  } else {
    response.body = Bytes(*file);
  }
  return response;
}

}  // namespace vorby::school
