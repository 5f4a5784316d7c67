#pragma once
// The service library's toolbox: save files in the persistent data folder, backend requests,
// readers of the packaged folder (which, as on the phone, is read through web requests), time
// stamps and date texts, a delayed call, and the geometry functions several mini-games share.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "sdk/Logger.h"
#include "sdk/SaveFormat.h"

namespace engine {
class Texture2D;
class Transform;
class TypeInfo;
class WebRequest;
}  // namespace engine

class ResourceBundle;

namespace Ostrak {

// A point in UTC time, to the millisecond.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Utils {
 public:
  Utils() = delete;

  static constexpr int DEFAULT_TIMEOUT = 5;
  static constexpr const char* EXCEPTION_TAG = "[Exception Catched]";

  // --- save files (persistent data folder unless a folder is named) ---
  static constexpr std::size_t READ_BACK_SAVE_BYTES = 1u << 20;
  static bool IsSaveFileExist(const std::string& fileName);
  // False when the file does not exist; on an error the message is logged and false returned.
  static bool DeleteSaveFile(const std::string& fileName);

  // Writes data as one save-format graph. Never raises: errors are logged under
  // "[Exception Catched]" and answered with false. The file is replaced atomically, so an older
  // save stays whole until the new one is complete. A large save is read back first: one that the
  // reader's limits would refuse at the next start is not written, and the older one stays.
  template <class T>
  static bool SaveFile(const T& data, const std::string& fileName, const std::string& directoryPath = "") {
    try {
      const auto bytes = SaveFormat::Write(data);
      if (bytes.size() > READ_BACK_SAVE_BYTES) (void)SaveFormat::Read<T>(bytes);
      WriteSaveBytes(SaveFilePath(fileName, directoryPath), bytes);
      return true;
    } catch (const std::exception& error) {
      Logger::Error(error.what(), EXCEPTION_TAG);
      return false;
    }
  }
  // Raise std::runtime_error (a missing or unreadable file) or SaveFormatError (not a save of T).
  template <class T>
  static T LoadFile(const std::string& fileName) {
    return LoadFileFullPath<T>(SaveFilePath(fileName, ""));
  }
  template <class T>
  static T LoadFileFullPath(const std::filesystem::path& dataPath) {
    return SaveFormat::Read<T>(ReadSaveBytes(dataPath));
  }
  template <class T>
  static T ConvertByteArrayToSerializeObject(std::span<const std::uint8_t> data) {
    return SaveFormat::Read<T>(data);
  }

  // Whole files; "" and none when the file does not exist.
  static std::string LoadTextFile(const std::filesystem::path& dataPath);
  static std::optional<std::vector<std::uint8_t>> LoadDataFile(const std::filesystem::path& dataPath);

  // --- backend requests ---
  // The record as one JSON object, members named as its fields, in declaration order, UTF-8.
  template <class T>
  static std::vector<std::uint8_t> GetBodyRawFromSerializeClass(const T& data) {
    return JsonBody(T::StaticType(), &data);
  }
  // The text of the standard Base64 decoding; "" (with an error logged) for text that is no Base64.
  static std::string DecodeBase64(std::string_view encodeStr);
  // A configured, unsent request: "Ostrak-Token" only with a token, the body (as JSON) only when
  // not empty, an in-memory response buffer, the timeout in whole seconds.
  static std::shared_ptr<engine::WebRequest> GetRequest(const std::string& URL, const std::string& method,
                                                        const std::string& token = "",
                                                        std::span<const std::uint8_t> bodyRaw = {},
                                                        int timeout = DEFAULT_TIMEOUT);

  // --- packaged folder (frame routines; failures never reach the caller, they are logged) ---
  // dataPath is relative to the packaged folder. A read that fails hands over what arrived (empty).
  static engine::Routine GetStreamingAssetText(std::string dataPath, std::function<void(const std::string&)> callback);
  static engine::Routine GetStreamingAssetData(std::string dataPath,
                                               std::function<void(const std::vector<std::uint8_t>&)> callback);
  // Loads the resource bundle at packaged-folder/dataPath at once and calls back with it, or with
  // none after logging the reason under "[AssetBundle]".
  static engine::Routine GetStreamingAssetBundle(std::string dataPath,
                                                 std::function<void(std::shared_ptr<ResourceBundle>)> callback);
  // dataPath is the full path (or address) of a save-format file; the callback gets its root as T
  // and is not called when the bytes are no save of T.
  template <class T>
  static engine::Routine GetStreamingAssetData(std::string dataPath, std::function<void(const T&)> callback) {
    const std::string address = PackagedAddress(dataPath);
    return ReadPackaged(address, [address, callback = std::move(callback)](const std::vector<std::uint8_t>& bytes) {
      T data;
      try {
        data = ConvertByteArrayToSerializeObject<T>(bytes);
      } catch (const SaveFormatError& error) {
        throw SaveFormatError(address + ": " + error.what());
      }
      if (callback) callback(data);
    });
  }
  // Downloads a PNG or JPEG picture. A network or HTTP error, or bytes that are no picture, are
  // logged as "[Load Texture Error]" with the reason, and the callback is not called.
  static engine::Routine GetTextureFromURL(std::string url,
                                           std::function<void(const std::shared_ptr<engine::Texture2D>&)> callback);
  // The packaged folder's file as a file:// address (an address with a scheme stays as it is).
  static std::string PackagedAddress(const std::filesystem::path& path);

  // --- time ---
  static engine::Routine DelayRun(float timer, std::function<void()> callback);
  // Milliseconds since 1970-01-01 00:00 UTC.
  static std::int64_t GetTimeStamp();
  static DateTime ConvertTimestampToDateTime(double timestamp);
  // "MM/dd/yyyy HH:mm:ss" and "MM/dd/yyyy"; the parsers accept exactly that form of a real date.
  static std::string ConvertDateTimeToString(DateTime dateTime);
  static bool TryParseDateTimeExact(std::string_view text, DateTime& dateTime);
  static std::string ConvertDateTimeToShortDateString(DateTime dateTime);
  static bool TryParseShortDateString(std::string_view text, DateTime& dateTime);
  // "m:ss" below an hour, else "h:mm:ss".
  static std::string GetTimeString(double totalSeconds);
  static std::string getTwoDigits(int value);

  // --- lists and scene objects ---
  // min inclusive, max exclusive.
  static int Random(int paramMin, int paramMax);
  template <class List>
  static void Swap(List& list, int indexA, int indexB) {
    std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
  }
  template <class List>
  static List& SwapIList(List& list, int indexA, int indexB) {
    Swap(list, indexA, indexB);
    return list;
  }
  // Last child first; at once, or deactivated now and destroyed at the end of the frame. Then
  // releases the assets nothing uses any more.
  static void RemoveAllChildren(engine::Transform& parent, bool paramInstant = true);
  static void DestroyChildren(engine::Transform& parent);

  // --- geometry ---
  static glm::vec3 getMiddlePoint(const glm::vec3& a, const glm::vec3& b);
  static glm::vec3 getMiddlePointWithLengh(const glm::vec3& p, glm::vec3 q, float lenght);
  static float ClampAngle(float eulerAngles);
  static std::vector<glm::vec2> ConvertToVector2Array(const std::vector<glm::vec3>& points);
  static constexpr int CIRCLE_POINT_COUNT = 91;
  static std::vector<glm::vec3> GetCirclePoints(const glm::vec3& center, const glm::vec3& up, float radius);
  // (a, b, c) of the line a·x + b·y + c = 0 through f and g.
  static glm::vec3 GetLineFunction(const glm::vec3& f, const glm::vec3& g);
  // The crossing of segments AB and CD in the x-z plane, (0, 0, 0) when they do not cross.
  static glm::vec3 GetIntersect(const glm::vec3& A, const glm::vec3& B, const glm::vec3& C, const glm::vec3& D);

 private:
  static std::filesystem::path SaveFilePath(const std::string& fileName, const std::string& directoryPath);
  static void WriteSaveBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
  static std::vector<std::uint8_t> ReadSaveBytes(const std::filesystem::path& file);
  static std::vector<std::uint8_t> JsonBody(const engine::TypeInfo& type, const void* record);
  static engine::Routine ReadPackaged(std::string address,
                                      std::function<void(const std::vector<std::uint8_t>&)> consume);
};

}  // namespace Ostrak
