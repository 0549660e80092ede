#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/DateTime.h"
#include "support/Testing.h"

/// These tests have a short form, and a long one for when the environment holds MUSEUM_LONG_RUN.
inline bool IsLongRun() {
    return std::getenv("MUSEUM_LONG_RUN") != nullptr;
}

/// How far the game that a test starts from has come.
inline const std::string kStages[] = {"new", "middle", "late"};

/// A time after the saves of every stage were made.
inline const DateTime kAfterTheSaves = DateTime::From({2026, 3, 2, 10, 0, 0});

/// Makes the folder hold the saves of that stage and nothing else.
inline void PutSaves(const std::string& stage, const std::filesystem::path& folder) {
    remove_all(folder);
    create_directory(folder);
    if (stage != "new") copy(TestData("saves/" + stage), folder);
}
