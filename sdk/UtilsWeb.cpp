// Utils: backend requests and the packaged-folder readers.
#include <openssl/evp.h>

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/TypeRegistration.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "sdk/Logger.h"
#include "sdk/ResourceBundle.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

constexpr const char* TOKEN_HEADER = "Ostrak-Token";
constexpr const char* JSON_CONTENT_TYPE = "application/json";

}  // namespace

// Returns the decoded bytes, or an empty string after logging a failure. Empty input also gives an
// empty string, so the result alone does not tell the two apart.
std::string Utils::DecodeBase64(std::string_view encodeStr) {
  // The streaming decoder, unlike the one-shot block decoder, understands padding and line breaks.
  std::string decoded(encodeStr.size() + 4, '\0');
  EVP_ENCODE_CTX* context = EVP_ENCODE_CTX_new();
  if (!context) {
    Logger::Error("DecodeBase64: out of memory");
    return "";
  }
  EVP_DecodeInit(context);
  int length = 0;
  int tail = 0;
  // Each group of four characters yields at most three bytes, so the buffer is large enough.
  // Update returns 0 once it has seen the end of the data and 1 when more may follow; both are
  // fine, and only a negative result is an error. Final runs only after a good update and rejects
  // a last group left incomplete.
  const bool ok = EVP_DecodeUpdate(context, reinterpret_cast<unsigned char*>(decoded.data()), &length,
                                   reinterpret_cast<const unsigned char*>(encodeStr.data()),
                                   static_cast<int>(encodeStr.size())) >= 0 &&
                  EVP_DecodeFinal(context, reinterpret_cast<unsigned char*>(decoded.data()) + length, &tail) >= 0;
  EVP_ENCODE_CTX_free(context);
  if (!ok) {
    Logger::Error("DecodeBase64: the text is not Base64");
    return "";
  }
  // Cuts the buffer to what was written: eight characters ending in one "=" leave 5 bytes out of
  // the 12 reserved.
  decoded.resize(static_cast<size_t>(length + tail));
  return decoded;
}

// The type description tells the writer which fields the untyped record holds, so type must
// describe the very object record points to. The fields go into a JSON object, whose compact text
// is returned as bytes, ready to be the bodyRaw of GetRequest.
std::vector<std::uint8_t> Utils::JsonBody(const engine::TypeInfo& type, const void* record) {
  engine::PlainContext context;
  engine::Json body = engine::Json::object();
  engine::WriteRecordFields(type, record, body, context);
  const std::string text = body.dump();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Builds the request without sending it; the caller still has to call SendWebRequest. An empty
// token leaves its header out.
std::shared_ptr<engine::WebRequest> Utils::GetRequest(const std::string& URL, const std::string& method,
                                                      const std::string& token, std::span<const std::uint8_t> bodyRaw,
                                                      int timeout) {
  Logger::Info("Request to : " + URL);
  auto request = std::make_shared<engine::WebRequest>(URL, method);
  if (!token.empty()) request->SetRequestHeader(TOKEN_HEADER, token);
  // Without a body there is neither upload data nor a content type, so the same method serves
  // requests that only fetch.
  if (!bodyRaw.empty()) {
    request->SetUploadData(bodyRaw);
    request->SetRequestHeader("Content-Type", JSON_CONTENT_TYPE);
  }
  request->SetDownloadHandler(std::make_shared<engine::DownloadHandlerBuffer>());
  request->SetTimeout(timeout);
  return request;
}

// The packaged folder may itself be an address with a scheme. Joining paths does not collapse its
// double slash, so the "://" is still there to find, and such a path is passed on unchanged; a
// plain path becomes a file URL.
std::string Utils::PackagedAddress(const std::filesystem::path& path) {
  if (path.string().find("://") != std::string::npos) return path.string();
  return engine::FileUrlFromPath(path);
}

// Shared by the text and data readers. The address and consumer are held by value in the
// coroutine, so they outlast the wait for the request.
engine::Routine Utils::ReadPackaged(std::string address,
                                    std::function<void(const std::vector<std::uint8_t>&)> consume) {
  auto request = engine::WebRequest::Get(address);
  request->SendWebRequest();
  co_await request;
  // An exception thrown by the consumer, and so by the caller's callback inside it, is logged here
  // and does not leave the routine.
  try {
    // A failed read is not told apart: the consumer gets what arrived, which is nothing.
    const auto received =
        request->downloadHandler() ? request->downloadHandler()->data() : std::span<const std::uint8_t>();
    consume(std::vector<std::uint8_t>(received.begin(), received.end()));
  } catch (const std::exception& error) {
    Logger::Error(error.what());
  }
}

// Not a coroutine itself: the address is worked out at the call and ReadPackaged's routine is
// handed back. The callback moves into the consumer, which turns the bytes into a string
// unchanged, with no check of their encoding.
engine::Routine Utils::GetStreamingAssetText(std::string dataPath, std::function<void(const std::string&)> callback) {
  return ReadPackaged(PackagedAddress(engine::Application::streamingAssetsPath() / dataPath),
                      [callback = std::move(callback)](const std::vector<std::uint8_t>& bytes) {
                        if (callback) callback(std::string(bytes.begin(), bytes.end()));
                      });
}

engine::Routine Utils::GetStreamingAssetData(std::string dataPath,
                                             std::function<void(const std::vector<std::uint8_t>&)> callback) {
  return ReadPackaged(PackagedAddress(engine::Application::streamingAssetsPath() / dataPath),
                      [callback = std::move(callback)](const std::vector<std::uint8_t>& bytes) {
                        if (callback) callback(bytes);
                      });
}

// Reads the file directly and never waits, unlike the two readers above. The callback, if set,
// runs once in either case, with a null bundle when the file cannot be opened or loaded, so
// callers must test for null.
engine::Routine Utils::GetStreamingAssetBundle(std::string dataPath,
                                               std::function<void(std::shared_ptr<ResourceBundle>)> callback) {
  const auto file = engine::Application::streamingAssetsPath() / dataPath;
  std::ifstream in(file, std::ios::binary);
  std::shared_ptr<ResourceBundle> bundle;
  if (!in) {
    Logger::Error(dataPath + " - cannot read " + file.string(), ResourceBundle::TAG);
  } else {
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (auto loaded = ResourceBundle::LoadFromMemory(bytes.str()))
      bundle = std::move(loaded).value();
    else
      Logger::Error(dataPath + " - " + loaded.error(), ResourceBundle::TAG);
  }
  // Reached after failures too, so a caller waiting for the bundle is told that none is coming.
  if (callback) callback(std::move(bundle));
  co_return;
}

}  // namespace Ostrak
