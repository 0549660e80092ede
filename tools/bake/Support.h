#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Has `write` fill a temporary file and then moves it into place, so that no reader ever sees half of it.
void ReplaceFile(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& write);

/// Every file below `folder`, sorted. Hidden files and editors' backups are left out.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

std::string Digest(std::string_view bytes);

/// Runs a program to its end and returns all that it printed. Throws if it cannot be started or reports failure.
std::string RunProgram(const std::vector<std::string>& command);
