/*
 * Reads local files through web requests with file URLs and checks that they act like other
 * requests: they finish at a pump, deliver the bytes unchanged and report a missing file as a
 * connection error. The fixture builds a small folder for each test and removes it afterwards. The
 * FileUrl tests use no files and check only how a path is turned into a URL.
 */
#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/net/PumpRequests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::PumpUntilDone;

// A packaged folder in a temporary place, with the kinds of files the game reads from it.
class FileRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so tests of this fixture do not share files.
    root =
        fs::temp_directory_path() / ("ostrak-net-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name.
    fs::remove_all(root);
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    Write("Config/data.bin", std::string("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01", 10));
    Write("Localizations/EN.txt", "UI_PLAY\tPlay\nUI_NEXT\tNext\n");
    Write("Localizations/empty.txt", "");
    Write("with blank/é.txt", "unicode path");
  }
  void TearDown() override { fs::remove_all(root); }

  // Binary mode keeps line ends as they are. The stream is a temporary that closes at the end of
  // its statement, so the file is complete on return.
  void Write(const std::string& relative, const std::string& bytes) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << bytes;
  }

  fs::path root;
};

struct FileCase {
  const char* path;
  WebRequestResult result;
  std::string body;
};

// An empty file is a success with an empty body; a missing file and a folder also give an empty
// body and differ by the result.
TEST_F(FileRequestTest, PackagedFilesReadThroughAWebRequest) {
  const FileCase cases[] = {
      {"Config/data.bin", WebRequestResult::Success, std::string("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01", 10)},
      {"Localizations/EN.txt", WebRequestResult::Success, "UI_PLAY\tPlay\nUI_NEXT\tNext\n"},
      {"Localizations/empty.txt", WebRequestResult::Success, ""},
      {"with blank/é.txt", WebRequestResult::Success, "unicode path"},
      {"Localizations/XX.txt", WebRequestResult::ConnectionError, ""},
      {"Localizations", WebRequestResult::ConnectionError, ""},  // a folder is no file to read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::Get(FileUrlFromPath(root / c.path));
    request->SendWebRequest();
    EXPECT_FALSE(request->isDone()) << "a file read must complete at a pump, not inside the send";
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->result(), c.result);
    // No HTTP status exists for a file, so the code stays 0 even on success.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->downloadHandler()->text(), c.body);
  }
}

TEST_F(FileRequestTest, MissingFileNamesThePathInItsError) {
  auto request = WebRequest::Get(FileUrlFromPath(root / "Config/missing.bin"));
  request->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_NE(request->error().find("missing.bin"), std::string::npos) << request->error();
}

// Dot segments are resolved first, so a/./b/../c becomes a/c. A raw # or ? would start a fragment
// or a query, and a raw % would read as an escape, so all three are encoded. The é is two bytes in
// UTF-8, C3 and A9, each escaped by itself.
TEST(FileUrl, EncodesPathsSoThatTheyReadBackUnchanged) {
  const std::pair<const char*, const char*> cases[] = {
      {"/srv/assets/StreamingAssets/Config/data.bin", "file:///srv/assets/StreamingAssets/Config/data.bin"},
      {"/srv/with blank/é.txt", "file:///srv/with%20blank/%C3%A9.txt"},
      {"/srv/a/./b/../c#1?.txt", "file:///srv/a/c%231%3F.txt"},
      {"/srv/100%.txt", "file:///srv/100%25.txt"},
  };
  for (const auto& [path, url] : cases) {
    EXPECT_EQ(FileUrlFromPath(path), url);
  }
}

TEST(FileUrl, MakesRelativePathsAbsolute) {
  // A relative path is taken from the current working directory.
  EXPECT_EQ(FileUrlFromPath("Config/data.bin"), FileUrlFromPath(fs::current_path() / "Config/data.bin"));
}

}  // namespace
}  // namespace engine
