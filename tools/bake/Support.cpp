/*
 * Wraps the file system, GLib's checksums and child processes for the rest of the baker. Failures
 * surface as exceptions, with the file's name where a read or write went wrong.
 */
#include "bake/Support.h"

#include <algorithm>
#include <fstream>

#include <glib.h>

#include "bake/BakeError.h"

namespace fs = std::filesystem;

namespace {

// Takes ownership of a GLib string and frees it; null becomes an empty string.
std::string TakeString(gchar* text) {
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows only then, such as a full disk, is still
    // caught by the check below.
    out.close();
    if (!out) throw BakeError(file, "cannot be written");
}

void ReplaceFile(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    fs::create_directories(file.parent_path());
    // Lying in the same folder keeps the rename within one file system, the dot hides the file
    // from `ListFiles`, and the random name keeps builds that run at once apart.
    const fs::path temporary = file.parent_path() / ("." + TakeString(g_uuid_string_random()));
    try {
        write(temporary);
        fs::rename(temporary, file);
    } catch (...) {
        fs::remove(temporary);
        throw;
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // A folder that does not exist yet counts as empty.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

// The result is hexadecimal text, so it can serve as a file name.
std::string Digest(std::string_view bytes) {
    return TakeString(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
}

std::string RunProgram(const std::vector<std::string>& command) {
    std::vector<gchar*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<gchar*>(argument.c_str()));
    // GLib finds the end of the arguments by this null. The other pointers borrow from `command`.
    arguments.push_back(nullptr);

    gchar* out = nullptr;
    gchar* err = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                      nullptr)) {
        throw std::runtime_error("cannot run " + command.front() + "; is it installed?");
    }
    const std::string printed = TakeString(out) + TakeString(err);
    if (status != 0) throw std::runtime_error(command.front() + " failed: " + printed);
    return printed;
}
