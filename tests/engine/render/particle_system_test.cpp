/*
 * Checks how particle systems emit, move, stop and get drawn, above all that the result does not
 * depend on frame length or on which frames are drawn. Tests add systems to the emitter, run
 * frames and then read the particles directly or the instances in the render loop's list. Sixty
 * frames at normal scale make one second, which most of the expected counts rest on. The frames
 * must run before the reading, as time passes only there.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_loop.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public test_support::EngineTest {
 protected:
  // Stands back along z so that the origin, where the tests emit, is in view.
  ParticleSystemTest() { Scene::Create("Camera", {0, 0, -50}).Add<Camera>(); }

  static const DrawList& Picture() { return ClassState<RenderLoop>().BuildList(); }

  /// What the pictures of those frames show of a dust trail behind a walker who wanders and turns, through frames
  /// of changing lengths. Each run starts afresh, so that both draw the same random numbers. Drawn every frame, no
  /// particle may be seen past its lifetime.
  std::vector<std::vector<float>> Trail(const std::vector<int>& frames, bool drawsEveryFrame) {
    // After this the scene is without the fixture's objects, so the run needs a camera of its own
    // and leaves _emitter alone.
    Restart();
    Scene::Create("Camera", {0, 0, -50}).Add<Camera>();
    SceneObject& walker = Scene::Create("Walker");
    // Bursts, a rate over time and a rate over distance run together under a low limit of 12, so
    // that they compete for room; the ranges make the result depend on the order of the random
    // numbers.
    const ParticleSystem& dust = walker.AddChild("Heel", {0, 0.1f, -0.5f})
                                     .Add<ParticleSystem>({.mesh = _speck,
                                                           .colors = {kWhite, Color::Hex(0xFF0000)},
                                                           .sizeOverLife = {{0, 0.3f}, {1, 1}},
                                                           .duration = 0.5f,
                                                           .loops = true,
                                                           .bursts = {{0.2f, 3}},
                                                           .perSecond = 4,
                                                           .perUnit = 5,
                                                           .maxParticles = 12,
                                                           .lifetime = {0.3f, 1.2f},
                                                           .spread = 40,
                                                           .speed = {1, 3},
                                                           .spin = {10, 90},
                                                           .gravity = 9,
                                                           .drag = 2,
                                                           .bounce = 0.5f});
    std::vector<std::vector<float>> shown;
    // Runs up to the last entry, so frames must not be empty and must rise.
    for (int frame = 0; frame <= frames.back(); ++frame) {
      Time::SetScale(frame % 3 == 0 ? 0.5f : 1.5f);
      walker.SetPosition({4 * std::sin(0.05f * static_cast<float>(frame)), 0, 0.03f * static_cast<float>(frame)});
      walker.SetRotation(AngleAxis(static_cast<float>(frame), kUp));
      RunFrames();
      const bool isKept = std::ranges::find(frames, frame) != frames.end();
      // Left before the particles are read or a list is built, so that the system really goes
      // unobserved in this frame.
      if (!isKept && !drawsEveryFrame) continue;
      for (const Particle& particle : dust.Particles()) EXPECT_LT(particle.age, particle.lifetime) << "At " << frame;
      // Built even when the picture is not kept, because drawing every frame is what the two runs
      // differ in.
      const DrawList& list = Picture();
      if (!isKept) continue;
      std::vector<float>& picture = shown.emplace_back();
      for (const MeshBatch* batch : list.Solid().Batches()) {
        for (const MeshInstance& instance : batch->instances) {
          // The whole transform and the first colour, so that place, turn, size and tint all enter
          // the comparison.
          for (const Vec4& row : instance.world) picture.insert(picture.end(), {row.x, row.y, row.z, row.w});
          picture.push_back(static_cast<float>(instance.colors[0]));
        }
      }
    }
    return shown;
  }

  SceneObject& _emitter = Scene::Create("Emitter");
  // A single triangle, the least that can be drawn.
  Asset<Mesh> _speck = std::make_shared<const Mesh>(std::vector<MeshVertex>{{kRight}, {kUp}, {kForward}},
                                                    std::vector<uint32_t>{0, 1, 2});
};

TEST_F(ParticleSystemTest, EmitsTheSameAmountHoweverLongTheFrames) {
  for (const int frames : {4, 120}) {
    // Four frames at scale 30 or 120 at scale 1 both make two seconds.
    Time::SetScale(120.0f / static_cast<float>(frames));
    const ParticleSystem& once =
        _emitter.Add<ParticleSystem>({.duration = 1.05f, .bursts = {{0, 5}, {1, 7}}, .perSecond = 10, .lifetime = {9}});
    const ParticleSystem& looping =
        _emitter.Add<ParticleSystem>({.duration = 0.3f, .loops = true, .bursts = {{0.1f, 2}}, .lifetime = {9}});
    const ParticleSystem& capped =
        _emitter.Add<ParticleSystem>({.perSecond = 1e9f, .maxParticles = 30, .lifetime = {9}});
    RunFrames(frames);
    // Bursts of 5 and 7, and 10 * 1.05 = 10.5 from the rate, of which 10 are whole.
    EXPECT_EQ(once.Particles().size(), 22U);
    // Bursts fall at 0.1, 0.4 and so on to 1.9, which makes seven of 2 each. A lifetime of 9 keeps
    // all of them to be counted.
    EXPECT_EQ(looping.Particles().size(), 14U);
    // The limit holds against a rate that would give millions in a single frame.
    EXPECT_EQ(capped.Particles().size(), 30U);
  }
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildren) {
  const ParticleEffect effect{.loops = true, .playsOnEnable = false, .perSecond = 30, .lifetime = {0.5f}};
  ParticleSystem& parent = _emitter.Add<ParticleSystem>(effect);
  const ParticleSystem& child = _emitter.AddChild("Sparks").Add<ParticleSystem>(effect);
  RunFrames(10);
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  RunFrames(100);
  parent.Stop();
  // Particles live for 30 frames. After 20 some are left, so the child still counts as playing;
  // after 32 the last is gone.
  RunFrames(20);
  EXPECT_TRUE(child.IsPlaying());
  RunFrames(12);
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  RunFrames(10);
  EXPECT_THAT(child.Particles(), testing::Not(testing::IsEmpty())) << "Played again once spent";
  // Takes effect at once, with no frame before the next check.
  parent.Clear();
  EXPECT_THAT(child.Particles(), testing::IsEmpty());
}

TEST_F(ParticleSystemTest, ReusedEffectPlaysOnlyWhereItIsPutAndLeavesAnEvenTrail) {
  const ParticleSystem& system = _emitter.Add<ParticleSystem>({.bursts = {{0, 1}}, .perUnit = 0.5f});
  RunFrames(5);
  _emitter.SetActive(false);
  _emitter.SetActive(true);
  // Moved after being switched on but before the first frame, so the burst belongs here and the
  // jump from 0 to 20 must leave no trail.
  _emitter.SetPosition({20, 0, 0});
  RunFrames();
  _emitter.SetPosition({25, 0, 0});
  RunFrames();
  std::vector<float> places;
  for (const Particle& particle : system.Particles()) places.push_back(particle.position.x);
  // One particle for every 2 units: the burst at 20, then 22 and 24. The remaining unit up to 25
  // is not enough for another, and the particle from before the switch is gone.
  EXPECT_THAT(places, testing::Pointwise(testing::FloatNear(1e-3f), {20, 22, 24}));
}

TEST_F(ParticleSystemTest, EmitsWhereItsParentOfTheMomentCarriesIt) {
  SceneObject& cart = Scene::Create("Cart", {-5, 0, 0});
  SceneObject& nozzle = cart.AddChild("Nozzle", {0, 1, 0});
  const ParticleSystem& system =
      nozzle.Add<ParticleSystem>({.duration = 0.001f, .loops = true, .bursts = {{0, 1}}, .lifetime = {9}});
  RunFrames();
  // Keeps the local offset of (0, 1, 0), so the nozzle jumps from -5 to 5, and to 0 once it has no
  // parent.
  nozzle.SetParent(Scene::Create("Wagon", {5, 0, 0}), Keep::Local);
  RunFrames();
  nozzle.SetParent(nullptr, Keep::Local);
  RunFrames();
  ASSERT_THAT(system.Particles(), testing::Not(testing::IsEmpty()));
  // The first particle is the oldest and the last the newest, so the ends tell of the cart and of
  // the time without a parent. A parent remembered from the start would put them all at -5.
  EXPECT_EQ(system.Particles().front().position, Vec3(-5, 1, 0));
  EXPECT_EQ(system.Particles().back().position, Vec3(0, 1, 0));
  const auto onWagon = std::ranges::count(system.Particles(), Vec3(5, 1, 0), &Particle::position);
  EXPECT_GT(onWagon, 0);
}

TEST_F(ParticleSystemTest, EveryPlayingSystemMovesOnOnceAFrameAndOnlyWhileItPlays) {
  const ParticleEffect effect{.loops = true, .perSecond = 20, .lifetime = {9}};
  std::vector<ParticleSystem*> systems;
  for (int index = 0; index < 6; ++index) {
    systems.push_back(&Scene::Create("Emitter" + std::to_string(index)).Add<ParticleSystem>(effect));
  }
  RunFrames(30);
  // The yardstick for the rest: a system skipped in a frame would fall short of its multiple, one
  // moved twice would exceed it.
  const size_t perHalfSecond = systems[0]->Particles().size();
  ASSERT_GT(perHalfSecond, 0U);
  // Each leaves in its own way, and another takes its place among those that play.
  systems[1]->SetComponentEnabled(false);
  // The pointer must not be used after the coming frames, so the checks below leave index 2 out.
  systems[2]->Object().Destroy();
  systems[3]->Stop();
  systems[3]->Clear();
  RunFrames(30);
  for (const size_t index : {0U, 4U, 5U}) EXPECT_EQ(systems[index]->Particles().size(), 2 * perHalfSecond) << index;
  EXPECT_THAT(systems[1]->Particles(), testing::IsEmpty());
  EXPECT_FALSE(systems[3]->IsPlaying());
  systems[1]->SetComponentEnabled(true);
  systems[3]->Play();
  // Both start from nothing and reach the first count again, while those that never left go on to
  // three times as much.
  RunFrames(30);
  EXPECT_EQ(systems[1]->Particles().size(), perHalfSecond);
  EXPECT_EQ(systems[3]->Particles().size(), perHalfSecond);
  EXPECT_EQ(systems[5]->Particles().size(), 3 * perHalfSecond);
}

TEST_F(ParticleSystemTest, DebrisLeavesInItsConeAndComesToRestOnTheGround) {
  // A copy of the shared stream. If its next number at the end equals the stream's own, the effect
  // has drawn nothing from it.
  RandomStream untouched = Random();
  _emitter.SetRotation(FromEuler({30, 0, 0}));
  const ParticleSystem& system = _emitter.Add<ParticleSystem>(
      {.bursts = {{0, 100}}, .lifetime = {9}, .spread = 20, .speed = {5, 8}, .gravity = 20, .bounce = 0.4f});
  RunFrames();
  EXPECT_EQ(system.Particles().size(), 100U);
  for (const Particle& particle : system.Particles()) {
    // The tilted emitter's own up is the axis of the cone. The extra tenth of a degree is for
    // rounding, and a larger cosine means a smaller angle.
    EXPECT_GE(glm::dot(Normalized(particle.velocity), _emitter.Up()), std::cos(glm::radians(20.1f)));
  }
  // Thrown at 8 or less against a gravity of 20, the first flight lasts at most 2 * 8 / 20 = 0.8
  // seconds, which leaves time for the bounces to die down.
  RunSeconds(3);
  for (const Particle& particle : system.Particles()) {
    EXPECT_NEAR(particle.position.y, 0, 0.01f);
    EXPECT_LT(glm::length(particle.velocity), 0.5f);
  }
  EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, PicturesAfterFramesThatWereNotDrawnShowWhatPicturesOfEveryFrameShow) {
  // Past the longest wait, too, after which the system catches up unseen.
  const std::vector<int> drawn{17, 18, 60, 400, 401};
  const std::vector<std::vector<float>> seenEveryFrame = Trail(drawn, true);
  const std::vector<std::vector<float>> seenNowAndThen = Trail(drawn, false);
  ASSERT_EQ(seenNowAndThen.size(), drawn.size());
  // Two runs that showed nothing would be equal as well, so each picture must hold something.
  for (const auto& picture : seenNowAndThen) EXPECT_FALSE(picture.empty());
  // Compared exactly, without a tolerance: catching up has to take the same steps as drawing every
  // frame.
  EXPECT_EQ(seenNowAndThen, seenEveryFrame);
}

TEST_F(ParticleSystemTest, SystemsShareOneBatchAndOnlyLocalOnesFollowTheEmitter) {
  ParticleEffect effect{
      .mesh = _speck,
      .colors = {Color::Hex(0xFFFF00)},
      .colorOverLife = {{0, kWhite}, {0.2f, Color::Hex(0xFF00FF)}},
      .bursts = {{0, 1}},
  };
  _emitter.Add<ParticleSystem>(effect);
  // Changed after the first system was added, which must keep its own setting and stay in the
  // world.
  effect.isLocal = true;
  _emitter.Add<ParticleSystem>(effect);
  RunFrames(30);
  // No frame follows, so the list itself has to use the emitter's present place for the local
  // system.
  _emitter.SetPosition({3, 0, 0});

  const auto batches = Picture().Solid().Batches();
  ASSERT_EQ(batches.size(), 1U);
  ASSERT_EQ(batches[0]->instances.size(), 2U);
  EXPECT_EQ(batches[0]->instances[0].Position(), Vec3(0));
  EXPECT_EQ(batches[0]->instances[1].Position(), Vec3(3, 0, 0));
  // Yellow times magenta leaves red. Half a second is past the last key, whose colour then holds.
  EXPECT_EQ(batches[0]->instances[0].colors[0], Pack(Color::Hex(0xFF0000)));
}

}  // namespace
}  // namespace engine
