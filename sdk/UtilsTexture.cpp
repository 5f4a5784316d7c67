// Utils: pictures downloaded into textures.
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

constexpr const char* TEXTURE_ERROR_TAG = "[Load Texture Error]";

}  // namespace

// Both parameters are taken by value because the coroutine goes on after the download, when the
// caller's own arguments may be gone. The callback runs only for a decoded picture; the two
// failures are logged and end the routine without it.
engine::Routine Utils::GetTextureFromURL(std::string url,
                                         std::function<void(const std::shared_ptr<engine::Texture2D>&)> callback) {
  auto request = engine::WebRequest::Get(url);
  request->SendWebRequest();
  co_await request;
  if (request->result() != engine::WebRequestResult::Success) {
    Logger::Error(request->error(), TEXTURE_ERROR_TAG);
    co_return;
  }
  // A request without a download handler gives an empty span, which goes to the decoder like other
  // bytes.
  const auto received =
      request->downloadHandler() ? request->downloadHandler()->data() : std::span<const std::uint8_t>();
  auto texture = std::make_shared<engine::Texture2D>();
  const engine::Status decoded =
      texture->LoadImage(std::string_view(reinterpret_cast<const char*>(received.data()), received.size()));
  if (!decoded) {
    Logger::Error(url + ": " + decoded.error(), TEXTURE_ERROR_TAG);
    co_return;
  }
  if (callback) callback(texture);
}

}  // namespace Ostrak
