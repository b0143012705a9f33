// The endless road's generator: where the next chunk goes and which kinds may follow, one chunk
// per exit report, switching off and pooling, and the fallback when nothing fits.
#include <set>

#include "ChunkGeneratorFixture.h"
#include "engine/base/Log.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/platform/Platform.h"

using namespace game;

using Direction = LevelChunkData::Direction;
using eng::Vec3;

// Each case builds a ChunkScene and drives its generator in one of two ways: by calling
// PickNextChunk or PickAndSpawnChunk directly, or by rolling a car through the exit triggers while
// the engine runs. The third argument of cs.Generator is the number of chunks already laid when
// the test starts to act, so expected counts begin there. previousChunk and spawnPosition carry
// the road from one placement to the next, and tests that need a known step set them before
// picking. Results are read back through ChunksLaid, LiveChunks and Pool.
TEST(LevelLayoutGenerator, TheNextChunkMovesByThePreviousChunksSizeTowardItsExit) {
    struct Case {
        Direction exit;
        eng::Vec2 size;
        Vec3 move;
        Direction entry;
    };
    // North and South move along z by size.y, East and West along x by size.x. The unequal sides
    // expose a swap: {40, 80} gives 80 to the north but 40 to the east.
    const Case cases[] = {
        {Direction::North, {10, 10}, {0, 0, 10}, Direction::South},
        {Direction::North, {40, 80}, {0, 0, 80}, Direction::South},
        {Direction::East, {40, 80}, {40, 0, 0}, Direction::West},
        {Direction::South, {30, 20}, {0, 0, -20}, Direction::North},
        {Direction::West, {25, 60}, {-25, 0, 0}, Direction::East},
        {Direction(7), {40, 40}, {0, 0, 0}, Direction::North},  // not a direction: no move
    };
    for (const Case& c : cases) {
        ChunkScene cs;
        LevelChunkData prev;
        prev.exitDirection = c.exit;
        prev.chunkSize = c.size;
        SCOPED_TRACE(int(c.exit));
        EXPECT_EQ(LevelLayoutGenerator::StepAfter(&prev), c.move);
        EXPECT_EQ(LevelLayoutGenerator::RequiredEntry(&prev), c.entry);

        // The generator applies the rule, keeps y, and picks only kinds of the required entry.
        std::vector<LevelChunkDataPtr> kinds;
        // One straight kind is offered for each entry side, so a pick that ignored the required
        // entry would have three wrong kinds to choose from.
        for (Direction d : {Direction::North, Direction::East, Direction::South, Direction::West})
            kinds.push_back(cs.Straight(d));
        auto* g = cs.Generator(kinds, nullptr, 0);
        g->previousChunk = std::make_shared<LevelChunkData>(prev);
        // The height of 3 shows whether y survives the step: after a North chunk of 80 the
        // position must be {5, 3, 87}.
        g->spawnPosition = {5, 3, 7};
        for (int i = 0; i < 8; ++i) {
            // Set again each round, so that every pick starts from the exit under test whatever
            // the last pick left here.
            g->previousChunk = std::make_shared<LevelChunkData>(prev);
            // spawnPosition is not reset between rounds, so each move is measured from where the
            // last one ended.
            const Vec3 before = g->spawnPosition;
            LevelChunkDataPtr next = g->PickNextChunk();
            ASSERT_TRUE(next);
            EXPECT_EQ(next->entryDirection, c.entry);
            EXPECT_EQ(g->spawnPosition, before + c.move);
        }
    }
}

TEST(LevelLayoutGenerator, ARunOfNorthChunksLiesTenMetresApartAndAnyVariantMayBePicked) {
    ChunkScene cs;
    auto north = cs.Kind("North", Direction::South, Direction::North, {10, 10}, 3);
    auto* g = cs.Generator({north}, north, 30);
    ASSERT_EQ(g->LiveChunks().size(), 30u);
    std::set<const eng::GameObject*> variants;
    for (size_t i = 0; i < g->LiveChunks().size(); ++i) {
        const auto& c = g->LiveChunks()[i];
        // A step is taken before the first chunk too: it lies at z = 10, not 0, and the thirtieth
        // at z = 300.
        EXPECT_EQ(c.chunk->transform().Position(), Vec3(0, 0, 10.0f * (i + 1)));
        EXPECT_EQ(c.chunk->transform().Rotation(), eng::Quat(1, 0, 0, 0)) << "chunks are never turned";
        variants.insert(c.variant);
    }
    // If the three variants are equally likely, 30 picks miss one of them about twice in 100,000
    // runs, so a failure here points to the picking and hardly to chance.
    EXPECT_EQ(variants.size(), 3u);
    EXPECT_EQ(g->previousChunk, north);
}

TEST(LevelLayoutGenerator, EveryPlacementIsOffsetBySpawnOrigin) {
    ChunkScene cs;
    auto north = cs.Kind("North", Direction::South, Direction::North);
    auto* g = cs.Generator({north}, north, 1);
    // Two shifts, because they must add up: -5 and -5 on z make -10, where a plain assignment
    // would leave -5.
    g->UpdateSpawnOrigin({-100, 0, -5});
    g->UpdateSpawnOrigin({0, 0, -5});
    g->PickAndSpawnChunk();
    EXPECT_EQ(g->spawnOrigin, Vec3(-100, 0, -10));
    // This is the second chunk, so its place on the road is z = 20, and the origin's -10 brings it
    // to 10.
    EXPECT_EQ(g->LiveChunks().back().chunk->transform().Position(), Vec3(-100, 0, 10));
}

TEST(LevelLayoutGenerator, OneChunkPerExitReportAndNoneForASecondReportOfTheSameChunk) {
    ChunkScene cs;
    auto north = cs.Kind("North", Direction::South, Direction::North);
    auto* g = cs.Generator({north}, north, 3);
    eng::GameObject* first = g->LiveChunks()[0].chunk.Get();  // its trigger at z = 10
    eng::GameObject* car = cs.Car({0, 0, 5}, {0, 0, 10});
    // At 10 m/s the car goes from z = 5 to about 15, past the first trigger and short of the
    // second.
    cs.engine.RunFor(1.0);  // through the trigger at z = 10 (the next one is at 20)
    EXPECT_TRUE(first->GetComponentInChildren<TriggerExit>()->exited);
    EXPECT_EQ(g->ChunksLaid(), 4);
    // Back through it and out again: the chunk has reported already.
    car->GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, -10});
    // 0.4 s in reverse brings the car from about z = 15 to 11, inside the trigger again; the 0.3 s
    // forward then takes it out at about 14.
    cs.engine.RunFor(0.4);
    car->GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, 10});
    cs.engine.RunFor(0.3);
    EXPECT_LT(car->transform().Position().z, 17) << "still short of the second chunk's trigger";
    EXPECT_EQ(g->ChunksLaid(), 4);
}

TEST(LevelLayoutGenerator, ACarBackingOutOfTheExitTriggerHasNotLeftTheChunk) {
    ChunkScene cs;
    auto north = cs.Kind("North", Direction::South, Direction::North);
    // The direction is set on the kind's variant before the generator lays chunks from it, so the
    // chunks on the road have it from the start.
    north->levelChunks[0]->GetComponentInChildren<TriggerExit>(true)->outward = {0, 0, 1};
    auto* g = cs.Generator({north}, north, 3);
    // Into the first trigger (z 8 to 12) and back out the way it came.
    eng::GameObject* car = cs.Car({0, 0, 5}, {0, 0, 10});
    // Half a second takes the car from z = 5 to about 10, the middle of the trigger.
    cs.engine.RunFor(0.5);
    car->GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, -10});
    // 0.6 s in reverse ends at about z = 4, so the car has left the trigger on the side it came in
    // by.
    cs.engine.RunFor(0.6);
    EXPECT_LT(car->transform().Position().z, 7);
    EXPECT_EQ(g->ChunksLaid(), 3);
    // The flag has to stay false here, or the later pass in the right direction would count as a
    // second report and lay nothing.
    EXPECT_FALSE(g->LiveChunks()[0].chunk->GetComponentInChildren<TriggerExit>()->exited);
    // Then through it the right way: that is leaving.
    car->GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, 10});
    // From about z = 4 to 14: out on the far side of the first trigger, and not yet at the second.
    cs.engine.RunFor(1.0);
    EXPECT_EQ(g->ChunksLaid(), 4);
}

TEST(LevelLayoutGenerator, OnlyTheCarsCollidersReportAndEverySubscribedGeneratorPlacesOneChunk) {
    struct Case {
        const char* name;
        bool tagged;
        bool secondEnabled;
        long long firstLaid, secondLaid;
    };
    // Both roads start with 2 chunks. A report is not tied to the road that owns the chunk: one
    // exit on the first road takes both enabled generators to 3, while a disabled one stays at 2.
    const Case cases[] = {
        {"a collider without CarTag", false, true, 2, 2},
        {"two generators subscribed", true, true, 3, 3},
        {"the second generator disabled", true, false, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChunkScene cs;
        auto north = cs.Kind("North", Direction::South, Direction::North);
        auto* a = cs.Generator({north}, north, 2);
        // The second road lies 500 m to the east: only the first road's chunks report.
        auto* b = cs.Generator({north}, north, 2, {500, 0, 0});
        b->SetEnabled(c.secondEnabled);
        cs.Car({0, 0, 5}, {0, 0, 10}, c.tagged);
        // 0.8 s brings the car to about z = 13, just clear of the first trigger, so there is one
        // exit to report at most.
        cs.engine.RunFor(0.8);
        EXPECT_EQ(a->ChunksLaid(), c.firstLaid);
        EXPECT_EQ(b->ChunksLaid(), c.secondLaid);
    }
}

TEST(LevelLayoutGenerator, ALeftChunkSwitchesOffAfterItsDelayGoesToThePoolAndIsLaidAgainAhead) {
    ChunkScene cs;
    auto north = cs.Kind("North", Direction::South, Direction::North);
    north->levelChunks[0]->GetComponentInChildren<TriggerExit>(true)->delay = 2;
    auto* g = cs.Generator({north}, north, 4);
    // Kept so that the chunk laid later can be compared with this very object.
    eng::GameObject* left = g->LiveChunks()[0].chunk.Get();
    eng::GameObject* car = cs.Car({0, 0, 5}, {0, 0, 10});
    cs.engine.RunFor(0.9);  // out of the first trigger at about 0.75 s
    ASSERT_EQ(g->ChunksLaid(), 5);
    // Without the stop the car would reach the second trigger, and a second chunk would be laid
    // and later switched off.
    car->GetComponent<eng::Rigidbody>()->SetVelocity(Vec3(0));  // parked between two triggers
    // This makes 2.3 s in all, about 1.55 s after the exit; the next 0.5 s makes it about 2.05 s,
    // just over the delay.
    cs.engine.RunFor(1.4);
    EXPECT_TRUE(left->ActiveSelf()) << "not yet 2 s after the exit";
    cs.engine.RunFor(0.5);
    EXPECT_FALSE(left->ActiveSelf());
    for (size_t i = 1; i < g->LiveChunks().size(); ++i)
        EXPECT_TRUE(g->LiveChunks()[i].chunk->ActiveSelf()) << "the chunks ahead stay";
    // Off means back in the pool: the next chunk of that variant is the same object, moved on.
    EXPECT_EQ(g->Pool().FreeCount(), 1);
    g->PickAndSpawnChunk();
    EXPECT_EQ(g->LiveChunks().back().chunk.Get(), left);
    EXPECT_TRUE(left->ActiveSelf());
    // Five chunks were laid before, the last at z = 50, so the reused one goes to 60 and not back
    // to its old place at 10.
    EXPECT_EQ(left->transform().Position(), Vec3(0, 0, 60));
    EXPECT_FALSE(left->GetComponentInChildren<TriggerExit>()->exited) << "ready to report again";
    // Four at the start and one for the exit; the sixth placement took the pooled object and
    // created none.
    EXPECT_EQ(g->Pool().CreatedCount(), 5);
}

TEST(LevelLayoutGenerator, AMissingKindOrAKindWithoutVariantsGivesTheStraightOfThatEntryAndOneMessage) {
    struct Case {
        const char* name;
        bool eastKindHasVariants;
        bool catalogueHasWestEntry;
        const char* message;
    };
    // ToEast leaves toward the east, so the next chunk must enter from West. The first case offers
    // no such kind, the second offers one with nothing to place.
    const Case cases[] = {
        {"no kind enters from West", true, false, "no chunk kind enters from West"},
        {"the West kind has no variant", true, true, "has no variant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChunkScene cs;
        eng::LogCapture log;
        auto toEast = cs.Kind("ToEast", Direction::South, Direction::East);
        std::vector<LevelChunkDataPtr> kinds{toEast};
        if (c.catalogueHasWestEntry) kinds.push_back(cs.Kind("FromWest", Direction::West, Direction::North, {10, 10}, 0));
        auto fallback = cs.Straight(Direction::West);
        auto* g = cs.Generator(kinds, toEast, 0);
        // The fallback table is indexed by the entry side that is required, not by the exit of the
        // chunk before.
        g->fallbackStraights[int(Direction::West)] = fallback;
        for (int i = 0; i < 3; ++i) {
            // Each round has to fail in the same way. Left alone, previousChunk would be the
            // fallback after the first round, and a different entry might be required.
            g->previousChunk = toEast;
            g->PickAndSpawnChunk();
            EXPECT_EQ(g->previousChunk, fallback);
        }
        EXPECT_EQ(g->ChunksLaid(), 3) << "the road never stops";
        EXPECT_EQ(log.Count(c.message), 1) << "said once";
    }
}

TEST(LevelLayoutGenerator, TheTKeyLaysAChunkOnlyInTheEditor) {
    for (auto platform : {eng::PlatformKind::Editor, eng::PlatformKind::Phone}) {
        ChunkScene cs;
        eng::InputModule input;
        eng::Platform::SetPlatform(platform);
        auto north = cs.Kind("North", Direction::South, Direction::North);
        auto* g = cs.Generator({north}, north, 2);
        eng::Input::TapKey(eng::Key::T);
        // Two frames after a single tap: the editor's count of 3 also shows that one tap does not
        // lay a chunk in each frame.
        cs.engine.Frame(1 / 60.f);
        cs.engine.Frame(1 / 60.f);
        EXPECT_EQ(g->ChunksLaid(), platform == eng::PlatformKind::Editor ? 3 : 2);
        // The platform is set through a static call and outlives this scene, so it is put back for
        // the tests that follow.
        eng::Platform::SetPlatform(eng::PlatformKind::Phone);
    }
}
