#include "server/src/Content.h"
#include "server/src/Handlers.h"
#include "server/src/HttpStatus.h"
#include "server/src/Reply.h"
#include "server/src/Router.h"

#include <httplib.h>

#include <filesystem>

namespace ostrak::devserver {
namespace {

std::string MediaType(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".json") {
    return "application/json";
  }
  if (extension == ".png") {
    return "image/png";
  }
  if (extension == ".txt") {
    return "text/plain; charset=utf-8";
  }
  return "application/octet-stream";
}

}  // namespace

void AddContentRoutes(Router& router, const ServiceContext& context) {
  // Promotion pictures, and the configuration documents under their plain names.
  router.Get("/content/(.+)",
             [&content = context.content](const httplib::Request& request, httplib::Response& response) {
               const std::string relativePath = request.matches[1];
               const auto bytes = content.Read(relativePath);
               if (!bytes) {
                 // Missing and out-of-bounds paths get the same answer, so nothing outside the folder
                 // can be probed for existence.
                 ReplyError(response, http_status::NOT_FOUND, "no such content");
                 return;
               }
               response.status = http_status::OK;
               response.set_content(*bytes, MediaType(relativePath));
             });
}

}  // namespace ostrak::devserver
