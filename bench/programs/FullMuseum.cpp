// The game's side of the comparison: the real start-up with sound, from a save with three halls and six filled stands,
// drawn from the splash on. Then it measures either the main screen or the opening of every panel.

#include <algorithm>
#include <fstream>

#include <SDL_hints.h>

#include "Figures.h"
#include "PanelTour.h"
#include "app/Game.h"
#include "config/TreasureTables.h"
#include "engine/core/Error.h"
#include "engine/render/overdraw/OverdrawCutter.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/services/Assets.h"
#include "engine/services/CpuTime.h"
#include "museum/treasure/TreasureManager.h"
#include "support/Playing.h"

namespace {

constexpr float kSecondsToFill = 60;

// Plays a new game up to a full museum and leaves its save in the folder. Every exhibit is
// unlocked first, then each stand gets the next one in the list, which must hold at least as many
// exhibits as there are stands.
void MakeSave(const std::filesystem::path& folder) {
    Playtest game({.dataFolder = folder});
    SkipTutorial();
    EnterMuseum(game);
    CrowdMuseum();
    SkipLevelUps();
    TreasureManager& treasures = TreasureManager::Instance();
    treasures.AddAllProp();
    for (TreasureData& exhibit : treasures.GetTreasureDataList()) treasures.UnLockTreasureToStoreData(exhibit.ID);
    auto exhibit = treasures.GetTreasureDataList().begin();
    for (ShowTableData& stand : treasures.GetShowTableDataList()) {
        stand.Unlock = exhibit->TreasureState = 1;
        stand.TreasureID = (exhibit++)->ID;
    }
}

void DrawFrame(Playtest& game) {
    game.Step();
    game.GetRenderer().Present(game.GetWorld().Draw());
}

// The first frame is presented before any step of the game, so its time covers the start-up alone.
// The average that follows counts on UI_Loading being visible when Until returns, as it divides by
// the number of loading frames: 0.6 s over 120 frames gives 5 ms.
void StartUp(Playtest& game) {
    game.GetRenderer().Present(game.GetWorld().Draw());
    Figures::ReportFirstFrame();
    game.Until("UI_Loading");
    const double start = CpuTime::OfProcess();
    int frames = 0;
    for (; game.IsVisible("UI_Loading"); ++frames) DrawFrame(game);
    Figures::Report("loading_frame_cpu_ms", (CpuTime::OfProcess() - start) * 1000 / frames);
}

void FillWithVisitors(Playtest& game) {
    CrowdMuseum();
    game.Wait(kSecondsToFill);
    // An event's panel would change what is drawn and so spoil the comparison.
    if (game.IsVisible("UI_RandomEvent")) Fail("an event covers the main screen");
    DrawFrame(game);
}

/// Three corners to each triangle, laid out as SDL's own vertices.
void RecordTriangles(const DrawList& frame, const std::filesystem::path& folder, const std::string& name) {
    // The file has no header, as the bare program works out the number of corners from its size.
    // Corners that triangles share are written once for each use, since that program draws without
    // indices.
    std::ofstream out(folder / name, std::ios::binary);
    std::size_t corners = 0;
    for (const Batch& batch : frame.batches) {
        for (const int index : batch.indices)
            out.write(reinterpret_cast<const char*>(&batch.vertices[index]), sizeof(Vertex));
        corners += batch.indices.size();
    }
    // Two triangles make a quad, so 12 corners count as 2.
    Figures::Report(name, static_cast<double>(corners) / 6);
}

// Measures two runs of equal length, the first of the game's steps alone and the second with
// drawing. Time spent on writing files is taken out of the first figure only.
void MeasureMainScreen(Playtest& game) {
    const double logicStart = CpuTime::OfThread() - CpuTime::OfFileWrites();
    for (int frame = 0; frame < Figures::kFrames; ++frame) game.Step();
    Figures::Report("logic_ms", (CpuTime::OfThread() - CpuTime::OfFileWrites() - logicStart) * 1000 / Figures::kFrames);

    std::size_t mostCalls = 0;
    Figures::ReportFrames([&] {
        // DrawCalls is a running total, so the calls of one frame are the difference.
        const std::size_t before = game.GetRenderer().DrawCalls();
        DrawFrame(game);
        mostCalls = std::max(mostCalls, game.GetRenderer().DrawCalls() - before);
    });
    // Read before the recording, whose draw lists could raise the peak.
    Figures::ReportMemory();
    Figures::Report("draw_calls_most", static_cast<double>(mostCalls));
    Figures::Report("visitors", CountVisitors(game.GetWorld()));
    Figures::Report("queue", GameManager::Instance().CurrentQueueNumber());
    // Both files come from this one frame, so they differ only by the cutting.
    const DrawList frame = game.GetWorld().Draw();
    RecordTriangles(frame, game.DataFolder(), "whole_quads");
    RecordTriangles(OverdrawCutter().Cut(frame), game.DataFolder(), "cut_quads");
}

void Run(std::string_view task, const std::filesystem::path& folder) {
    if (task == "save") return MakeSave(folder);
    // The hint must be set before SdlAudio is made. The dummy driver lets the sound code run on a
    // machine without a sound device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const FolderAssets assets(FolderAssets::BesideExecutable());
    SdlAudio audio(assets);
    // Declared after the assets and the audio that it is given, so that it is destroyed before
    // them.
    Playtest game({.dataFolder = folder, .assets = &assets, .audio = &audio});
    StartUp(game);
    FillWithVisitors(game);
    task == "panels" ? TourPanels(game) : MeasureMainScreen(game);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) Fail("usage: full_museum save|frames|panels DATA_FOLDER");
        Run(argv[1], argv[2]);
    } catch (const std::exception& error) {
        // The exit code tells the benchmark that started the program to fail as well.
        fmt::print(stderr, "full_museum: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
