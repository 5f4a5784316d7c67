#pragma once

#include <string>

namespace httplib {
struct Response;
}

namespace ostrak::devserver {

void ReplyJson(httplib::Response& response, int status, const std::string& json);

// The game's ResponseData: {"message": text}.
void ReplyMessage(httplib::Response& response, const std::string& message);

// {"error": text}, so a developer reading the traffic sees why a request failed.
void ReplyError(httplib::Response& response, int status, const std::string& message);

// 204: the game counts any answer that is not an HTTP error as delivered.
void ReplyNoContent(httplib::Response& response);

}  // namespace ostrak::devserver
