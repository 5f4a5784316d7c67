/*
 * Names HTTP status codes as plain int constants, inline so that the files including them share
 * one definition and need no HTTP library for it.
 */
#pragma once

namespace ostrak::devserver::http_status {

inline constexpr int OK = 200;
inline constexpr int NO_CONTENT = 204;
inline constexpr int SEE_OTHER = 303;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int PAYLOAD_TOO_LARGE = 413;
inline constexpr int TOO_MANY_REQUESTS = 429;
inline constexpr int INTERNAL_ERROR = 500;

}  // namespace ostrak::devserver::http_status
