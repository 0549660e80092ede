/*
 * Sorts the source files by their top folder: scores and sheets are gathered and baked after the
 * walk, and what else is kept is copied at once. Faults inside a step collect in `problems`, so
 * one bad source does not stop the rest.
 */
#include "bake/Baker.h"

#include "bake/Cache.h"
#include "bake/OutputFolder.h"
#include "bake/Problems.h"
#include "bake/Support.h"
#include "bake/art/AtlasBaker.h"
#include "bake/sound/Score.h"

namespace fs = std::filesystem;

std::vector<std::string> Bake(const BakeOptions& options) {
    const Cache cache(options.cache);
    OutputFolder output(options.output);
    Problems problems;

    std::vector<fs::path> sheets;
    std::vector<fs::path> scores;
    for (const fs::path& file : ListFiles(options.sources)) {
        const fs::path name = file.lexically_relative(options.sources);
        const fs::path kind = *name.begin();
        if (file.extension() == ".md") continue;
        if (kind == "art") {
            if (file.extension() == ".svg") sheets.push_back(file);
        } else if (kind == "audio") {
            if (file.extension() == ".abc") scores.push_back(file);
        } else {
            // `tables/a/b.txt` lands in `Config/b.txt`, without its subfolders.
            problems.Try([&] { output.Copy(file, kind == "tables" ? "Config" / name.filename() : name); });
        }
    }

    problems.Try([&] { output.Copy(options.font, "fonts" / options.font.filename()); });
    problems.TryInParallel(scores.size(), [&](std::size_t index) {
        const fs::path& score = scores[index];
        output.Copy(BakeScore(score, options.soundFont, cache), "Sound" / score.filename().replace_extension(".ogg"));
    });
    AtlasBaker(cache, output, problems).Bake(sheets);

    // Has to come last, since it deletes every listed file not yet claimed, including the old
    // result of a source that failed before its claim.
    output.RemoveStale();
    return problems.Messages();
}
