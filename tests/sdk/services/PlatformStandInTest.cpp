// The desktop stand-ins of the phone's platform services.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "platform/AdvertisingIdService.h"
#include "platform/AtomicFile.h"
#include "platform/DeviceFacts.h"
#include "platform/MainThreadQueue.h"
#include "sdk/Utils.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Platform::DeviceFacts;

class PlatformStandInTest : public ServicesTest {};

// Outer white space is cut from the file's text. A file with nothing else in it, or none at all,
// gives "Desktop", so the model is not empty in either case.
TEST_F(PlatformStandInTest, TheModelIsTheProductNameOrDesktop) {
  EXPECT_EQ(DeviceFacts::ModelFromFile(data_.Write("product_name", "  ThinkPad X1 Carbon \n")), "ThinkPad X1 Carbon");
  EXPECT_EQ(DeviceFacts::ModelFromFile(data_.Write("blank", " \n")), "Desktop");
  EXPECT_EQ(DeviceFacts::ModelFromFile(dataDir() / "absent"), "Desktop");
  EXPECT_FALSE(DeviceFacts::DeviceModel().empty());
}

TEST_F(PlatformStandInTest, TheOperatingSystemNamesTheKernel) {
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  // Only the beginning is compared: the kernel's name, a space and its release, after which more
  // may follow.
  EXPECT_TRUE(DeviceFacts::OperatingSystem().starts_with(std::string(names.sysname) + " " + names.release));
}

// The country is what follows the underscore, up to a dot or an at sign: "en_US.utf8@euro" gives
// "US". Locales without a territory give an empty text, and so does "es_419", whose territory is a
// number and not a two-letter country.
TEST_F(PlatformStandInTest, TheCountryIsTheLocalesTerritory) {
  struct Case {
    const char* locale;
    const char* country;
  };
  for (const Case& c :
       {Case{"de_DE.UTF-8", "DE"}, Case{"pt_BR", "BR"}, Case{"sr_RS@latin", "RS"}, Case{"en_US.utf8@euro", "US"},
        Case{"C", ""}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"es_419", ""}, Case{"", ""}})
    EXPECT_EQ(DeviceFacts::CountryFromLocale(c.locale), c.country) << c.locale;
}

TEST_F(PlatformStandInTest, TheDeviceIdIsStableAndReplacedWhenDamaged) {
  const std::string id = DeviceFacts::DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DeviceFacts::DeviceUniqueIdentifier(), id);
  Restart();
  EXPECT_EQ(DeviceFacts::DeviceUniqueIdentifier(), id) << "the same data folder is the same device";
  // Four characters where 32 are expected count as damage. The id is then made anew and stored, so
  // the call after it returns the replacement again.
  data_.Write("device/device-id", "12ab");
  const std::string replaced = DeviceFacts::DeviceUniqueIdentifier();
  EXPECT_NE(replaced, id);
  EXPECT_EQ(replaced.size(), 32u);
  EXPECT_EQ(DeviceFacts::DeviceUniqueIdentifier(), replaced);
}

TEST_F(PlatformStandInTest, TheAdvertisingIdAnswersOnTheMainThreadAndHonoursTheSetting) {
  struct Answer {
    std::string id;
    bool trackingEnabled;
  };
  // Filled by the callbacks through a reference, so it is declared outside the lambda and outlives
  // each request.
  std::vector<Answer> answers;
  auto ask = [&] {
    return Platform::AdvertisingIdService::RequestAdvertisingIdentifierAsync(
        [&](const std::string& id, bool enabled, const std::string&) {
          answers.push_back({id, enabled});
        });
  };
  ASSERT_TRUE(ask());
  // The request only queues its answer; the next frame delivers it. Callers can therefore finish
  // their own set-up before the callback runs.
  EXPECT_TRUE(answers.empty()) << "not within the request";
  RunFrames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].trackingEnabled);
  EXPECT_EQ(answers[0].id.size(), 36u);

  // The setting is kept across Restart(), and the next answer carries the fixed limited id in
  // place of a personal one.
  Platform::AdvertisingIdService::SetLimitAdTracking(true);
  Restart();
  EXPECT_TRUE(Platform::AdvertisingIdService::LimitAdTracking()) << "a setting of the device";
  ASSERT_TRUE(ask());
  RunFrames(1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[1].trackingEnabled);
  EXPECT_EQ(answers[1].id, Platform::AdvertisingIdService::LIMITED_ID);

  Platform::AdvertisingIdService::SetServiceAvailable(false);
  // The return value tells whether an answer will come; false means that the caller must not wait
  // for one.
  EXPECT_FALSE(ask());
}

TEST_F(PlatformStandInTest, AFailingNotificationDoesNotStopTheOthers) {
  int delivered = 0;
  // The failing handler is posted first, so the second is delivered only if the queue catches the
  // exception and carries on. The message must reach the log.
  Platform::MainThreadQueue::Post([] { throw std::runtime_error("handler broke"); });
  Platform::MainThreadQueue::Post([&] { ++delivered; });
  RunFrames(1);
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(Logged("handler broke"));
}

TEST_F(PlatformStandInTest, AnAtomicWriteReplacesAllOrNothing) {
  const auto file = dataDir() / "nested" / "cache.bin";
  Platform::WriteFileAtomically(file, std::string_view("a much longer first version"));
  // Shorter than the first version on purpose: overwriting in place without cutting the file would
  // leave the old text's tail behind. The first write also had to create the "nested" folder.
  Platform::WriteFileAtomically(file, std::string_view("short"));
  EXPECT_EQ(Ostrak::Utils::LoadTextFile(file), "short");
  // A folder in the target's place makes the write fail. It must throw, leave the folder as it is
  // and take its temporary file away again.
  std::filesystem::create_directories(dataDir() / "taken");
  EXPECT_THROW(Platform::WriteFileAtomically(dataDir() / "taken", std::string_view("x")), std::system_error);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "taken"));
  // Looks at the data folder's own entries, beside "taken", and does not go into the folders
  // below.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace services_test
