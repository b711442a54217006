#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"

using namespace tw;

namespace {

TEST(Ease, CurvesAtTheirKeyPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InSine, 1.f, 1.f},
        {Ease::OutBack, 0.f, 0.f},          {Ease::OutBounce, 1.f, 1.f},
        {Ease::InOutQuint, 0.5f, 0.5f},
    };
    for (auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4) << int(c.ease);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back eases overshoot";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST(Tween, ScalesOverItsDurationThenCompletesOnce) {
    World world;
    auto* obj = NewObject("o");
    int done = 0;
    Tweens::Scale(obj, {2, 2, 2}, 1.0f).setOnComplete([&] { ++done; });
    world.RunFor(0.5);
    EXPECT_NEAR(obj->transform.localScale.x, 1.5f, 1e-3);
    world.RunFor(0.6);
    EXPECT_FLOAT_EQ(obj->transform.localScale.x, 2.f);
    EXPECT_EQ(done, 1);
}

TEST(Tween, DelayZeroDurationPauseAndCancel) {
    World world;
    auto* obj = NewObject("o");
    int id = Tweens::MoveLocalX(obj, 100, 1.0f).setDelay(0.5f).id();
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(obj->transform.anchoredPosition.x, 0.f);
    Tweens::Pause(id);
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(obj->transform.anchoredPosition.x, 0.f);
    Tweens::Resume(id);
    world.RunFor(0.5);
    EXPECT_NEAR(obj->transform.anchoredPosition.x, 50.f, 2.f);
    Tweens::Cancel(id);
    float at = obj->transform.anchoredPosition.x;
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(obj->transform.anchoredPosition.x, at);

    bool instant = false;
    Tweens::Scale(obj, {3, 3, 3}, 0).setOnComplete([&] { instant = true; });
    world.Tick();
    EXPECT_TRUE(instant);
    EXPECT_FLOAT_EQ(obj->transform.localScale.y, 3.f);
}

TEST(Tween, PingPongLoopsAndEndsQuietlyWithItsObject) {
    World world;
    auto* obj = NewObject("o");
    std::vector<float> values;
    bool completed = false;
    Tweens::Value(obj, 0, 10, 1.0f, [&](float v) { values.push_back(v); })
        .setLoopPingPong(1)
        .setOnComplete([&] { completed = true; });
    world.RunFor(1.0);
    EXPECT_NEAR(values.back(), 10.f, 1e-3);
    world.RunFor(1.0);
    EXPECT_NEAR(values.back(), 0.f, 1e-3);
    EXPECT_TRUE(completed);

    bool never = false;
    Tweens::RotateAround(obj, 360, 1.0f).setOnComplete([&] { never = true; });
    Destroy(obj);
    world.RunFor(2.0);
    EXPECT_FALSE(never);
    EXPECT_EQ(world.tweens().Count(), 0u);
}

TEST(Random, RangesAndFedSequences) {
    Random::InitState(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the integer upper bound is excluded";
        sawLow |= v == 0;
        float f = Random::Range(2.f, 5.f);
        ASSERT_GE(f, 2.f);
        ASSERT_LE(f, 5.f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::Feed({2, 0.25});
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_FLOAT_EQ(Random::Range(0.f, 1.f), 0.25f);
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a) << "the same seed gives the same draws";
}

}  // namespace
