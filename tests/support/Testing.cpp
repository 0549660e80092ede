/*
 * Runs the tests with a log listener that collects errors, and fails a test that leaves some of
 * them untaken. It also provides the temporary folders, and the assets whose files a test can
 * replace in memory before the baked ones are looked up.
 */
#include "support/Testing.h"

#include <cstdlib>
#include <sstream>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace {

std::vector<std::string> loggedErrors;

class UnexpectedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // Taking the errors also empties the list, so they are not charged to the next test.
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error in the log: " << error;
    }
};

}  // namespace

std::vector<std::string> TakeErrors() {
    return std::exchange(loggedErrors, {});
}

std::filesystem::path TestData(const std::string& name) {
    return std::filesystem::path(TEST_DATA_FOLDER) / name;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "museum-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern is the folder's path afterwards.
    if (!mkdtemp(pattern.data())) Fail("cannot create {}", pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::optional<std::string> TestAssets::TryRead(std::string_view path) const {
    const auto replaced = files.find(path);
    // An entry without a value is returned as it is, which hides the baked file of that name.
    return replaced != files.end() ? replaced->second : FolderAssets::TryRead(path);
}

std::unique_ptr<std::istream> TestAssets::Open(std::string_view path) const {
    if (files.contains(path)) return std::make_unique<std::istringstream>(Read(path));
    return FolderAssets::Open(path);
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The list of listeners takes ownership of the new one and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
    Log::SetThreshold(Log::Level::Warning);
    const Log::Listener listener([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) loggedErrors.emplace_back(message);
    });
    return RUN_ALL_TESTS();
}
