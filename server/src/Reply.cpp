/*
 * Fills in httplib responses in the few shapes the server uses, with ReplyMessage and ReplyError
 * building their JSON and handing it to ReplyJson.
 */
#include "server/src/Reply.h"

#include "server/src/HttpStatus.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrak::devserver {

// json goes out unchanged, so the caller must pass text that is already serialised.
void ReplyJson(httplib::Response& response, int status, const std::string& json) {
  response.status = status;
  response.set_content(json, "application/json");
}

// dump() is strict here and throws on invalid UTF-8, so message must be valid UTF-8.
void ReplyMessage(httplib::Response& response, const std::string& message) {
  ReplyJson(response, http_status::OK, nlohmann::json{{"message", message}}.dump());
}

void ReplyError(httplib::Response& response, int status, const std::string& message) {
  // Error texts may quote request bytes; "replace" keeps dump() from throwing on broken UTF-8.
  ReplyJson(response, status,
            nlohmann::json{{"error", message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// A 204 carries no body, so text set earlier is dropped.
void ReplyNoContent(httplib::Response& response) {
  response.status = http_status::NO_CONTENT;
  response.body.clear();
}

}  // namespace ostrak::devserver
