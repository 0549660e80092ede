#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/services/Assets.h"

/// Takes the errors logged so far in this test. An error that no test takes fails it.
std::vector<std::string> TakeErrors();

/// Expects that exactly one error was logged, and that it contains `text`.
#define EXPECT_ERROR_LOGGED(text) EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(text)))

/// Expects that the statement throws with a message that contains `text`.
#define EXPECT_FAILS_WITH(statement, text) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))

/// A file under tests/data.
std::filesystem::path TestData(const std::string& name);

/// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The game's baked assets, with the files that a test adds, replaces or (with nothing) hides.
class TestAssets final : public FolderAssets {
public:
    TestAssets() : FolderAssets(BesideExecutable()) {}

    std::optional<std::string> TryRead(std::string_view path) const override;
    std::unique_ptr<std::istream> Open(std::string_view path) const override;

    std::map<std::string, std::optional<std::string>, std::less<>> files;
};
