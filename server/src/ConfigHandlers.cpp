#include "engine/core/JsonParse.h"
#include "server/src/BuildSettings.h"
#include "server/src/Content.h"
#include "server/src/Handlers.h"
#include "server/src/HttpStatus.h"
#include "server/src/OwnAddress.h"
#include "server/src/Reply.h"
#include "server/src/RequestBody.h"
#include "server/src/Router.h"
#include "server/src/Url.h"

#include <httplib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace ostrak::devserver {
namespace {

constexpr std::string_view VERSION_CHECK_API = "rc/build";
constexpr std::string_view PROXY_PATH = "/game/proxy";
// Documents are handed out as /config/FINGERPRINT/NAME: the fingerprint sits in the path because
// the game appends the address to the proxy's "?link=" unescaped, and a second '?' in one request
// line is refused by the HTTP layer.
constexpr std::string_view VERSIONED_CONFIG_ROUTE = "/config/";
constexpr std::string_view CONTENT_CONFIG_ROUTE = "/content/config/";
constexpr std::size_t FINGERPRINT_LENGTH = 16;

// A short fingerprint of the document. The game downloads a configuration only when the address it
// is given differs from the one it cached, so the address must change whenever the document does.
std::string DocumentFingerprint(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  char hex[FINGERPRINT_LENGTH + 1];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// The content path of the configuration document that urlPath addresses, in either of the forms
// this server serves it under; nullopt for any other path.
std::optional<std::string> ConfigDocumentPath(std::string_view urlPath) {
  std::string_view name;
  if (urlPath.starts_with(VERSIONED_CONFIG_ROUTE)) {
    const std::string_view rest = urlPath.substr(VERSIONED_CONFIG_ROUTE.size());
    if (rest.size() <= FINGERPRINT_LENGTH || rest[FINGERPRINT_LENGTH] != '/') {
      return std::nullopt;
    }
    name = rest.substr(FINGERPRINT_LENGTH + 1);
  } else if (urlPath.starts_with(CONTENT_CONFIG_ROUTE)) {
    name = urlPath.substr(CONTENT_CONFIG_ROUTE.size());
  } else {
    return std::nullopt;
  }
  if (name.empty() || name.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(Content::CONFIG_FOLDER) + std::string(name);
}

// The game appends the document address to "game/proxy?link=" without escaping it, so an address
// with '&' or '=' in it must survive: link takes the whole rest of the query.
std::optional<std::string_view> LinkParameter(std::string_view target) {
  const std::size_t queryStart = target.find('?');
  if (queryStart == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view query = target.substr(queryStart + 1);
  constexpr std::string_view KEY = "link=";
  for (std::size_t start = 0; start <= query.size();) {
    if (query.substr(start, KEY.size()) == KEY) {
      return query.substr(start + KEY.size());
    }
    const std::size_t ampersand = query.find('&', start);
    if (ampersand == std::string_view::npos) {
      break;
    }
    start = ampersand + 1;
  }
  return std::nullopt;
}

void AnswerConfigurationAddress(const Content& content, const httplib::Request& request, httplib::Response& response) {
  const nlohmann::json body = ParseJsonObject(request.body);
  RequireString(body, "bundleId");
  RequireString(body, "ostrakUid");
  RequireString(body, "platform");
  RequireInteger(body, "buildNumber", std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max());

  const auto document = content.Read(Content::GAME_CONFIG_DOCUMENT);
  if (!document) {
    throw ContentError("content file " + std::string(Content::GAME_CONFIG_DOCUMENT) + " is missing");
  }
  // A broken edit must not reach the game as its new configuration; it keeps its cache instead.
  const nlohmann::json parsed = engine::ParseJson<nlohmann::json>(*document).value_or(nlohmann::json());
  if (!parsed.is_object()) {
    throw ContentError(std::string(Content::GAME_CONFIG_DOCUMENT) + " is not a JSON object");
  }
  const std::string name = std::filesystem::path(Content::GAME_CONFIG_DOCUMENT).filename().string();
  ReplyMessage(response,
               OwnOrigin(request) + std::string(VERSIONED_CONFIG_ROUTE) + DocumentFingerprint(*document) + "/" + name);
}

void AnswerStoreBuild(const Content& content, const httplib::Request& request, httplib::Response& response) {
  const nlohmann::json body = ParseJsonObject(request.body);
  RequireString(body, "bundleId");
  RequireString(body, "platform");
  ReplyMessage(response, content.StoreBuildNumber());
}

void ServeConfigDocument(const Content& content, const std::string& documentPath, httplib::Response& response) {
  const auto document = content.Read(documentPath);
  if (!document) {
    ReplyError(response, http_status::NOT_FOUND, "no such configuration document");
    return;
  }
  ReplyJson(response, http_status::OK, *document);
}

// Serves the configuration documents of this server again, for a game whose direct download
// failed. It never opens a connection: a link to any other host, or to anything but a
// configuration document, is refused, so the endpoint cannot be used to reach other machines.
void ProxyConfigurationDocument(const Content& content, const httplib::Request& request, httplib::Response& response) {
  const auto rawLink = LinkParameter(request.target);
  if (!rawLink || rawLink->empty()) {
    ReplyError(response, http_status::BAD_REQUEST, "game/proxy needs ?link=ADDRESS");
    return;
  }
  const auto address = PercentDecode(*rawLink);
  if (!address) {
    ReplyError(response, http_status::BAD_REQUEST, "the link is not a valid address");
    return;
  }
  const auto link = ParseHttpLink(*address);
  const auto documentPath = link ? ConfigDocumentPath(link->path) : std::nullopt;
  if (!documentPath || !PointsAtThisServer(*link, request)) {
    ReplyError(response, http_status::FORBIDDEN, "only this server's configuration documents can be fetched");
    return;
  }
  ServeConfigDocument(content, *documentPath, response);
}

}  // namespace

void AddConfigRoutes(Router& router, const ServiceContext& context) {
  const Content& content = context.content;
  // Body: RemoteConfigRequestInfo. Answer: ResponseData whose message is the document's address.
  router.Post(build_settings::REMOTE_CONFIG_API,
              [&content](const httplib::Request& request, httplib::Response& response) {
                AnswerConfigurationAddress(content, request, response);
              });
  // Body: VersionData. Answer: ResponseData whose message is the store's build number.
  router.Post(VERSION_CHECK_API, [&content](const httplib::Request& request, httplib::Response& response) {
    AnswerStoreBuild(content, request, response);
  });
  // The fingerprint only makes the address change with the document; the current one is served.
  router.Get(std::string(VERSIONED_CONFIG_ROUTE) + "[0-9a-f]{16}/[^/]+",
             [&content](const httplib::Request& request, httplib::Response& response) {
               const auto documentPath = ConfigDocumentPath(request.path);
               if (!documentPath) {
                 ReplyError(response, http_status::NOT_FOUND, "no such configuration document");
                 return;
               }
               ServeConfigDocument(content, *documentPath, response);
             });
  router.Get(std::string(PROXY_PATH), [&content](const httplib::Request& request, httplib::Response& response) {
    ProxyConfigurationDocument(content, request, response);
  });
}

}  // namespace ostrak::devserver
