// One tap may write several files, one after the other. These tests start the game from every state in between.

#include "config/ProgressTables.h"
#include "endurance/WayBack.h"
#include "engine/services/AtomicFile.h"
#include "museum/save/BuildingsStoreData.h"
#include "support/FollowTutorial.h"
#include "support/GameTest.h"

namespace {

using namespace testing;

/// Keeps what the folder holds whenever a frame that has saved something goes on to save more.
class HalfwayStates final : public WriteWatcher {
public:
    void OnBegun(const std::filesystem::path& path, std::string_view bytes) override {
        // A file that does not exist yet differs from any bytes, so its first save counts as a
        // change.
        changes = ReadWholeFile(path) != bytes;
        // If frame 7 changes three files, the folder is kept before the second and before the
        // third write. Before the first it is still the state that the previous frame left.
        if (!changes || frameOfLastChange != World::Current().Time().frame) return;
        Files files;
        for (const auto& file : std::filesystem::directory_iterator(path.parent_path())) {
            files[file.path().filename()] = ReadWholeFile(file.path()).value();
        }
        states.push_back(std::move(files));
    }

    void OnCompleted(const std::filesystem::path&) override {
        // Relies on the flag that OnBegun set for this same write; a save that changes nothing
        // does not mark the frame.
        if (changes) frameOfLastChange = World::Current().Time().frame;
    }

    using Files = std::map<std::string, std::string>;
    std::vector<Files> states;

private:
    bool changes = false;
    std::int64_t frameOfLastChange = -1;
};

using Playing = std::function<void(Playtest&)>;

/// Plays a new game, and then carries on from each of its halfway states.
void CutShortEverywhere(const Playing& play, const Playing& carryOn) {
    std::vector<HalfwayStates::Files> states;
    {
        // Made before the game, so that it also sees the saves of start-up. The scope ends both
        // before the replays begin.
        HalfwayStates recorder;
        Playtest game;
        play(game);
        states = recorder.states;
    }
    // Without this, a run that recorded nothing would pass with an empty loop.
    ASSERT_THAT(states, Not(IsEmpty()));
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(fmt::format("state {} of {}", i + 1, states.size()));
        const TempFolder folder;
        for (const auto& [name, bytes] : states[i]) WriteFileAtomically(folder.Path() / name, bytes);
        Playtest game({.dataFolder = folder.Path()});
        EXPECT_NO_THROW(carryOn(game));
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST(BetweenSaves, TheTutorialCanStillBeFinished) {
    const auto follow = [](Playtest& game) { FollowTutorial(game); };
    CutShortEverywhere(follow, follow);
}

TEST(BetweenSaves, ALevelUpNeverLosesItsStand) {
    constexpr int kStand = 2;
    const auto stand = [] { return TreasureManager::Instance().GetShowTableDataByID(kStand); };
    const auto levelUp = [&](Playtest& game) {
        SkipTutorial();
        FindTheWayBack(game);
        auto& player = Module<PlayerModule>();
        const double needed = Table<LevelUpConfigDatabase>().Require(stand()->UnlockLevel).MinEffect;
        // Adds only what is missing: with 500 needed, 120 gives 380 and 510 gives 0. A halfway
        // state may already hold the influence.
        player.playerDataAccountExp(static_cast<int>(std::max(0.0, needed - player.Influence())));
        FindTheWayBack(game);
        EXPECT_EQ(player.AccountLvl(), stand()->UnlockLevel);
        EXPECT_EQ(stand()->Unlock, 1);
    };
    // The same steps serve for carrying on, so a state with the new level saved but not the stand
    // must still end with the stand open.
    CutShortEverywhere(levelUp, levelUp);
}

}  // namespace
