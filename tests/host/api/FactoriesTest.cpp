/*
 * Checks the settings and the file access that a host context hands out through factories.
 * Settings are read by key into a variable of the caller, with a status that tells an unknown key
 * from a malformed value. The file test takes one real file in the temporary folder through
 * creation, reading and removal.
 */
#include "host/api/HostContext.h"
#include "vexo/Factories.h"
#include "vexo/SettingKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vexo::host {
namespace {

using namespace plugin2::iface;
using Status = IHostSettings::Status;

TEST(Settings, BelongToTheirContext) {
    HostContext limited;
    const HostContext plain;
    limited.settings.set(settings::maxErrors, "3");
    const auto settingsOf = getFactory<FactoryId::settings>();

    std::int32_t limit = 20;
    // An unknown key leaves the number alone, so the 20 given beforehand serves as the default.
    EXPECT_EQ(settingsOf(plain)->getInt(settings::maxErrors, limit), Status::unknown);
    EXPECT_EQ(limit, 20);
    EXPECT_EQ(settingsOf(limited)->getInt(settings::maxErrors, limit), Status::delivered);
    EXPECT_EQ(limit, 3);
    EXPECT_EQ(settingsOf(IHostContext()), nullptr);
}

TEST(Settings, DeliverAnUnsetTestDateAndTemplateAsEmpty) {
    for (const auto key : {settings::testDate, settings::printTemplate}) {
        std::string value = "stale";
        EXPECT_EQ(Settings().getString(key, value), Status::delivered);
        EXPECT_EQ(value, "");
    }
}

TEST(Settings, RefuseValuesOfAnotherType) {
    // 2147483648 is one more than the largest 32-bit integer, so it must be refused rather than
    // wrapped. A refusal must not touch the target either.
    for (const auto* text : {"", "3x", "yes", "2147483648"}) {
        Settings values;
        values.set("key", text);
        std::int32_t number = 7;
        bool flag = true;
        EXPECT_EQ(values.getInt("key", number), Status::malformed) << text;
        EXPECT_EQ(values.getBool("key", flag), Status::malformed) << text;
        EXPECT_TRUE(number == 7 && flag) << text;
    }
}

TEST(FileSystem, CreatesAFileOnceAndReadsOnlyFiles) {
    // The process id keeps test runs that go on side by side from using the same file.
    const auto path = std::filesystem::path(testing::TempDir()) / ("vexo-file-system-" + std::to_string(getpid()));
    const auto file = getFactory<FactoryId::fileSystem>()(HostContext());
    file->setPath(path);

    EXPECT_FALSE(file->checkAccess(IHostFileSystem::Access::exists));
    EXPECT_TRUE(file->create());
    file->release();
    EXPECT_TRUE(file->checkAccess(IHostFileSystem::Access::writable));

    std::ofstream(path) << "kept";
    std::string content;
    // The file exists by now, so create() fails and must leave "kept" in it.
    EXPECT_FALSE(file->create());
    EXPECT_TRUE(file->leseDatei(content));

    file->setPath(path.parent_path());
    // The path is a folder now, and the refused read leaves the earlier content in place.
    EXPECT_FALSE(file->leseDatei(content));
    EXPECT_EQ(content, "kept");
    std::filesystem::remove(path);
}

} // namespace
} // namespace vexo::host
