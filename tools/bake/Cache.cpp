#include "bake/Cache.h"

#include "bake/Support.h"

namespace {

/// Raise this when the baker would make something different from the same inputs.
constexpr const char* kRevision = "1";

}  // namespace

std::filesystem::path Cache::Fetch(const std::string& inputs,
                                   const std::function<void(const std::filesystem::path&)>& make) const {
    const std::filesystem::path file = folder / Digest(kRevision + inputs);
    if (!std::filesystem::exists(file)) ReplaceFile(file, make);
    return file;
}
