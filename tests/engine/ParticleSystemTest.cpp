/*
 * Checks particle systems from the reading of their definition files to their removal from the
 * scene. The first tests parse files and inline texts and look at the fields and at the logged
 * reasons for a refusal. The others put a system into a running scene, step the director by fixed
 * frames and compare particle counts and places with values worked out from rate, lifespan and
 * duration. Counts can be exact because a step is a sixtieth of a second and the random numbers
 * are seeded in SetUp. Weak handles are used where a system may remove itself and be destroyed
 * during a step.
 */
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "TempDir.h"
#include "engine/Actions.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WeakHandle.h"

using engine::ParticleDefinition;
using engine::ParticleSystem;
using engine::Vec2;

namespace {

class ParticleSystemTest : public RunningSceneTest {
protected:
    void SetUp() override {
        // The base fixture comes first because it prepares the running scene; the resource root
        // and search path set after it let the tests name definition files without a directory.
        RunningSceneTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(ESCAPE_TEST_DATA);
        engine::FileUtils::getInstance()->setSearchPaths({"particles"});
        engine::Random::seed(7);
    }

    // Still, long-lived particles, so their places show only what the position type does.
    static ParticleDefinition still(int count, float perSecond) {
        ParticleDefinition d;
        d.maxParticles = count;
        d.emissionRate = perSecond;
        d.particleLifespan = 10;
        return d;
    }
};

TEST_F(ParticleSystemTest, ReadsTheEmitterFieldsOfADefinitionFile) {
    // Captures from before the first create, so the empty log checked further down proves that the
    // unknown key in the file raised no message either.
    engine::LogCapture log;
    ParticleSystem* system = ParticleSystem::create("fountain.plist");
    ASSERT_NE(system, nullptr);
    const ParticleDefinition& d = system->getDefinition();
    EXPECT_EQ(d.configName, "fountain");
    EXPECT_EQ(d.maxParticles, 50);
    EXPECT_EQ(d.duration, ParticleDefinition::DURATION_INFINITY);
    EXPECT_EQ(d.angle, 90.0f);
    EXPECT_EQ(d.angleVariance, 30.0f);
    EXPECT_EQ(d.speed, 100.0f);
    EXPECT_EQ(d.gravity, Vec2(0, -200));
    EXPECT_EQ(d.particleLifespanVariance, 0.25f);
    EXPECT_EQ(d.startColor, engine::Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(d.startColorVariance, engine::Color4F(0, 0.1f, 0, 0));
    EXPECT_EQ(d.finishColor, engine::Color4F(1, 1, 1, 0));
    EXPECT_EQ(d.finishParticleSize, ParticleDefinition::START_SIZE_EQUAL_TO_END);
    EXPECT_EQ(d.sourcePositionVariance, Vec2(10, 0));
    EXPECT_EQ(d.emitterType, ParticleDefinition::EmitterType::GRAVITY);
    EXPECT_EQ(d.blendFuncSource, 770);
    EXPECT_EQ(d.blendFuncDestination, 1);
    EXPECT_FALSE(d.rotationIsDir);
    EXPECT_EQ(d.textureFileName, "fountain.png");
    // The picture is found beside the file; the unknown yCoordFlipped is ignored.
    EXPECT_EQ(system->getTexturePath(), std::string(ESCAPE_TEST_DATA) + "/particles/fountain.png");
    EXPECT_EQ(system->getFile(), "fountain.plist");
    // Without an emission rate of its own: as many per second as live at once.
    EXPECT_EQ(system->getEmissionRate(), 50.0f);
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(log.lines().empty());

    // Made only after the log was found empty, since this file does log: its picture is missing.
    // The system is still created, with an empty texture path.
    ParticleSystem* swirl = ParticleSystem::create("swirl.plist");
    ASSERT_NE(swirl, nullptr);
    EXPECT_EQ(swirl->getDefinition().emitterType, ParticleDefinition::EmitterType::RADIUS);
    EXPECT_EQ(swirl->getTexturePath(), "");
    EXPECT_TRUE(log.contains("ParticleSystem: \"swirl.plist\" names the picture \"missing-swirl.png\", which is missing"));

    // A picture held inside the definition leaves the texture path empty as well, so
    // hasEmbeddedTexture is what tells this case from a missing picture.
    ParticleSystem* spark = ParticleSystem::create("spark.plist");
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->getDefinition().hasEmbeddedTexture);
    EXPECT_EQ(spark->getTexturePath(), "");
}

// A definition file is read once; a broken one is read, and logged, each time.
TEST_F(ParticleSystemTest, ADefinitionIsReadOnceUntilItIsWrittenAnew) {
    TempDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({dir.path()});
    const std::string path = dir.file("glow.plist");
    auto definition = [](int count) {
        return "<plist><dict><key>maxParticles</key><integer>" + std::to_string(count) + "</integer></dict></plist>";
    };
    ASSERT_TRUE(files->writeStringToFile(definition(5), path));
    // The counter may already have moved during the set-up, so only the difference from here on is
    // compared. Two creates make two lookups for the name and one for the read; a second read
    // would make it four.
    const uint64_t lookups = files->getCounters().lookups;
    EXPECT_EQ(ParticleSystem::create("glow.plist")->getTotalParticles(), 5);
    EXPECT_EQ(ParticleSystem::create("glow.plist")->getTotalParticles(), 5);
    EXPECT_EQ(files->getCounters().lookups - lookups, 3u) << "the name twice, the file read once";

    // Written through FileUtils, not a plain stream, so that the kept definition is known to be
    // out of date and the next create sees 7 instead of 5.
    ASSERT_TRUE(files->writeStringToFile(definition(7), path));
    EXPECT_EQ(ParticleSystem::create("glow.plist")->getTotalParticles(), 7);

    engine::LogCapture log;
    // An element that is not closed is unreadable XML. Two creates must log twice, which shows
    // that a failure is not remembered as a result.
    ASSERT_TRUE(files->writeStringToFile("<plist>", path));
    EXPECT_EQ(ParticleSystem::create("glow.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("glow.plist"), nullptr);
    EXPECT_EQ(log.count("ParticleSystem: \"glow.plist\" is not readable XML"), 2u);
}

TEST_F(ParticleSystemTest, MissingOrMalformedFilesAreLoggedAndYieldNull) {
    engine::LogCapture log;
    EXPECT_EQ(ParticleSystem::create("broken.plist"), nullptr);
    EXPECT_TRUE(log.contains("ParticleSystem: \"broken.plist\" is not readable XML"));
    EXPECT_EQ(ParticleSystem::create("nothing.plist"), nullptr);
    EXPECT_TRUE(log.contains("ParticleSystem: definition \"nothing.plist\" not found"));

    const std::string head = "<plist version=\"1.0\"><dict>";
    const std::string tail = "</dict></plist>";
    // Each text is a whole file and is paired with a part of the message it must cause. The pairs
    // cover bad structure, bad numbers and numbers outside the range of their field.
    struct Case {
        std::string text;
        std::string logged;
    } cases[] = {
        {"", "is not readable XML"},
        {"<plist><array/></plist>", "holds no property-list dictionary"},
        {head + "<key>angle</key>" + tail, "key \"angle\" has no value"},
        {head + "<key>angle</key><key>speed</key><real>1</real>" + tail, "key \"angle\" has no value"},
        {head + "<real>1</real>" + tail, "<real> where a <key> belongs"},
        {head + "<key>speed</key><real>fast</real>" + tail, "key \"speed\" is not a number"},
        {head + "<key>speed</key><real>12abc</real>" + tail, "key \"speed\" is not a number"},
        {head + "<key>speed</key><real>nan</real>" + tail, "key \"speed\" is not a number"},
        {head + "<key>speed</key><dict/>" + tail, "key \"speed\" is not a number"},
        {head + "<key>speed</key><real>1e300</real>" + tail, "key \"speed\" is out of range"},
        {head + "<key>maxParticles</key><integer>-5</integer>" + tail, "key \"maxParticles\" is -5, outside 0 to 100000"},
        {head + "<key>maxParticles</key><real>1e9</real>" + tail, "key \"maxParticles\" is 1e+09, outside"},
        {head + "<key>emitterType</key><integer>2</integer>" + tail, "key \"emitterType\" is 2, outside 0 to 1"},
    };
    for (const Case& c : cases) {
        // Without clearing, a message from an earlier case with the same wording could satisfy
        // this one, as several cases share "is not a number".
        log.clear();
        ParticleDefinition d;
        EXPECT_FALSE(ParticleDefinition::parse(c.text, "inline.plist", &d)) << c.text;
        EXPECT_TRUE(log.contains("ParticleSystem: \"inline.plist\"")) << c.text;
        EXPECT_TRUE(log.contains(c.logged)) << c.text;
    }

    // Unknown keys and values of any kind are passed over; numbers may be text or booleans.
    ParticleDefinition d;
    EXPECT_TRUE(ParticleDefinition::parse(head +
                                              "<key>mystery</key><array><real>1</real></array>"
                                              "<key>speed</key><string> 12.5 </string>"
                                              "<key>rotationIsDir</key><true/>" +
                                              tail,
                                          "inline.plist", &d));
    // The spaces around the number in the string are accepted, while "12abc" above is refused:
    // only blanks may surround a number.
    EXPECT_EQ(d.speed, 12.5f);
    EXPECT_TRUE(d.rotationIsDir);
}

TEST_F(ParticleSystemTest, StoppedByItsDurationRemovesItselfWhenTheLastParticleDies) {
    // spark.plist: 30 at most, 0.5 s of emission at 60 a second, each living 0.5 s.
    ParticleSystem* spark = ParticleSystem::create("spark.plist");
    ASSERT_NE(spark, nullptr);
    spark->setAutoRemoveOnFinish(true);
    scene->addChild(spark, 100);
    // The scene may destroy the system during a step, so from here on it is reached through the
    // handle and not through the raw pointer.
    engine::WeakHandle<ParticleSystem> handle = spark;

    stepFor(0.25f);
    EXPECT_TRUE(handle->isActive());
    // A quarter second at 60 a second gives 15 particles, and none has reached its half second of
    // life yet.
    EXPECT_EQ(handle->getParticleCount(), 15u);
    stepFor(0.25f);
    EXPECT_FALSE(handle->isActive());
    EXPECT_EQ(handle->getParticleCount(), 29u);  // the first one has lived its half second
    stepFor(0.25f);
    ASSERT_FALSE(handle.expired());
    // Emission ended at 30. After 45 steps the particles of the first 16 steps have died, which
    // leaves those of steps 17 to 30, so 14.
    EXPECT_EQ(handle->getParticleCount(), 14u);
    EXPECT_EQ(handle->getParent(), scene);

    stepFor(0.25f);
    // Gone from the scene and destroyed: the handle knows without touching it.
    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishAndResetStartsOver) {
    ParticleSystem* system = ParticleSystem::create(still(100, 10));
    scene->addChild(system);
    // Set on the system itself, since the definition from still() gives no duration. The first
    // part stops the system by hand well before these three seconds are over.
    system->setDuration(3);
    stepFor(1);
    EXPECT_EQ(system->getParticleCount(), 10u);

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    stepFor(5);
    // The oldest particle is about six seconds old and lives for ten, so stopping has ended the
    // emission without taking any of the ten away.
    EXPECT_EQ(system->getParticleCount(), 10u);
    stepFor(5);
    // Without auto-removal a finished system stays where it is.
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene);

    // A restart empties it and counts the duration from now.
    stepFor(0.5f);
    // The idle time before this call must not count towards the duration: 2.5 s later the system
    // still emits and holds 25 particles, and at 3 s it stops with 30.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    stepFor(2.5f);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 25u);
    stepFor(0.5f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 30u);
    system->resetSystem();
    // The reset empties the system at once; no step is needed before the count is zero.
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsARunExactly) {
    // Seeds before the system is made, so that creation and emission both draw from the same
    // sequence. It returns the count after each step and the final state of the live particles.
    auto run = [this](uint32_t seed) {
        engine::Random::seed(seed);
        ParticleSystem* system = ParticleSystem::create("fountain.plist");
        system->setPosition(320, 100);
        scene->addChild(system);
        std::vector<size_t> counts;
        std::vector<float> places;
        // 120 steps are two seconds, long enough for particles to die and be replaced, so the
        // lifespans drawn at random shape the counts too.
        for (int i = 0; i < 120; ++i) {
            director()->step();
            counts.push_back(system->getParticleCount());
        }
        for (size_t i = 0; i < system->getParticleCount(); ++i) {
            places.push_back(system->getParticleWorldPosition(i).x);
            places.push_back(system->getParticles()[i].size);
            places.push_back(system->getParticles()[i].color.g);
        }
        // Takes the system off the scene so that the next run starts alone; a system left there
        // would go on drawing random numbers and shift the sequence.
        system->removeFromParent();
        return std::make_pair(counts, places);
    };
    const auto first = run(7);
    const auto again = run(7);
    const auto other = run(8);
    EXPECT_EQ(first, again);
    // Only the places, sizes and colours must differ for another seed. The counts are not
    // compared, since they depend mostly on the fixed rate and could agree.
    EXPECT_NE(first.second, other.second);
    // 50 a second, none dies before 0.75 s: the count is the emission until then.
    EXPECT_EQ(first.first[29], 25u);
    // Index 44 is the 45th step, at 0.75 s: 0.75 x 50 is 37.5, and only whole particles are
    // emitted, so 37.
    EXPECT_EQ(first.first[44], 37u);
    EXPECT_LE(first.first.back(), 50u);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatLiveParticlesFollow) {
    struct Case {
        ParticleSystem::PositionType type;
        Vec2 expected;  // where the particle emitted at (100, 100) is after both moves
    } cases[] = {
        {ParticleSystem::PositionType::FREE, Vec2(100, 100)},
        {ParticleSystem::PositionType::RELATIVE, Vec2(100, 150)},
        {ParticleSystem::PositionType::GROUPED, Vec2(130, 150)},
    };
    for (const Case& c : cases) {
        engine::Node* parent = engine::Node::create();
        // One particle at most and 60 a second: the single step below emits exactly one, and no
        // other can take its place.
        ParticleSystem* system = ParticleSystem::create(still(1, 60));
        system->setPositionType(c.type);
        system->setPosition(100, 100);
        parent->addChild(system);
        scene->addChild(parent);
        director()->step();
        ASSERT_EQ(system->getParticleCount(), 1u);
        EXPECT_EQ(system->getParticleWorldPosition(0), Vec2(100, 100));

        // Both moves happen without a step, so the world position must be worked out from the
        // present transforms. The system moves by 30 across and its parent by 50 up: FREE follows
        // neither, RELATIVE only the parent, GROUPED both.
        system->setPosition(130, 100);
        parent->setPosition(0, 50);
        EXPECT_EQ(system->getParticleWorldPosition(0), c.expected) << static_cast<int>(c.type);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, RadiusEmitterCirclesInwards) {
    // swirl.plist: radius 100 shrinking to 0 over a 2 s life, turning 90 degrees a second.
    ParticleSystem* swirl = ParticleSystem::create("swirl.plist");
    ASSERT_NE(swirl, nullptr);
    // Grouped particles stay relative to the emitter, so taking off (200, 200) below leaves just
    // the circling.
    swirl->setPositionType(ParticleSystem::PositionType::GROUPED);
    swirl->setPosition(200, 200);
    scene->addChild(swirl);
    stepFor(1);
    ASSERT_FALSE(swirl->getParticles().empty());
    // The first particle, emitted on the tenth step and moved with it, has aged 51 steps.
    const Vec2 at = swirl->getParticleWorldPosition(0) - Vec2(200, 200);
    const float life = 51.0f / 60.0f;
    // The radius loses 100 in two seconds, so 50 a second. At 0.85 s it is 57.5 and the angle 76.5
    // degrees, which puts the particle near (13.4, 55.9).
    const float radius = 100 - 50 * life, degrees = 90 * life;
    EXPECT_NEAR(at.x, radius * std::cos(degrees * 3.14159265f / 180), 0.05f);
    EXPECT_NEAR(at.y, radius * std::sin(degrees * 3.14159265f / 180), 0.05f);
}

// Scene files make systems before any scene holds them; they start when they enter.
TEST_F(ParticleSystemTest, SystemMadeOffTheTreeStartsWhenItEnters) {
    engine::Node* holder = engine::Node::create();
    // Nothing on the tree holds this node during the steps below, so the test keeps a reference of
    // its own until the scene has taken it over.
    holder->retain();
    ParticleSystem* system = ParticleSystem::create(still(100, 30));
    system->setName("particle");
    holder->addChild(system);
    stepFor(1);
    // A second off the tree emits nothing, and that second is not made up for later: the count
    // after entering is 30, not 60.
    EXPECT_EQ(system->getParticleCount(), 0u);

    scene->addChild(holder);
    holder->release();
    stepFor(1);
    EXPECT_EQ(system->getParticleCount(), 30u);

    // Taken out with cleanup and put back: it goes on simulating.
    system->retain();
    system->removeFromParent();
    stepFor(1);
    // Off the tree the system stands still: no particle is added or lost during this second.
    EXPECT_EQ(system->getParticleCount(), 30u);
    holder->addChild(system);
    system->release();
    stepFor(1);
    // The 30 from before are still there and 30 more were emitted, so entering again goes on and
    // does not reset.
    EXPECT_EQ(system->getParticleCount(), 60u);
}

// A holder that shows and hides an auto-removing emitter must notice it is gone.
TEST_F(ParticleSystemTest, WeakHandleOutlivesARemovedEmitterWhileOthersKeepItAlive) {
    ParticleDefinition brief = still(5, 60);
    // Emission for 0.05 s and a life of 0.1 s are both over well within the half second stepped
    // below.
    brief.particleLifespan = 0.1f;
    brief.duration = 0.05f;
    ParticleSystem* system = ParticleSystem::create(brief);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    engine::WeakHandle<ParticleSystem> handle = system;
    system->retain();  // someone else still keeps it
    stepFor(0.5f);
    // Removed itself, alive through the other reference.
    ASSERT_FALSE(handle.expired());
    EXPECT_EQ(handle->getParent(), nullptr);
    EXPECT_FALSE(handle->isRunning());
    // This was the last reference. Only now does the handle expire, which shows that it follows
    // the object's life and not its place in the scene.
    system->release();
    EXPECT_TRUE(handle.expired());
}

}  // namespace
