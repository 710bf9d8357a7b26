/*
 * Pins how a health value is rounded, clamped and announced, and what a damage record hands on to
 * its clone. The fixture hooks a listener to a fresh Health before the test body runs, so heard
 * holds the announced values in order. Tests that count announcements clear heard first, so that
 * setup writes do not count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/DamageInfo.h"
#include "combat/Health.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"

using namespace game;

namespace {

class HealthTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        health = NewObject("unit")->AddComponent<Health>();
        health->OnHealthUpdated.Add([this](float value) { heard.push_back(value); });
    }
    Health* health = nullptr;
    std::vector<float> heard;
};

}  // namespace

TEST_F(HealthTest, WritesRoundHalvesToEvenAndAlwaysAnnounce) {
    struct Case {
        float written, stored;
    };
    // A half goes to its even neighbour: 99.5 becomes 100, but 98.5 becomes 98. Writing 7 twice
    // announces it twice, as a write is not skipped when the value stays the same.
    for (const Case& c : {Case{99.5f, 100}, Case{98.5f, 98}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.4f, 0},
                          Case{-0.5f, 0}, Case{7, 7}, Case{7, 7}}) {
        heard.clear();
        health->SetCurValue(c.written);
        EXPECT_EQ(health->CurValue(), c.stored) << c.written;
        EXPECT_EQ(heard, std::vector<float>{c.stored}) << c.written;
    }
    health->SetCurValue(-0.4f);
    EXPECT_TRUE(health->IsDead());
}

TEST_F(HealthTest, AddHealthClampsAndSkipsZero) {
    health->InitHealth(1000, 100);
    heard.clear();
    // The return value is the amount asked for, not the amount applied: from 100, -150 stops at 0
    // yet returns -150.
    EXPECT_EQ(health->AddHealth(-150), -150);
    EXPECT_EQ(health->CurValue(), 0);
    EXPECT_EQ(health->AddHealth(0), 0);
    EXPECT_EQ(heard.size(), 1u);
    health->AddHealth(5000);
    EXPECT_EQ(health->CurValue(), 1000);
    EXPECT_FLOAT_EQ(health->Precent(), 1);
}

TEST_F(HealthTest, FractionIsZeroWithoutMaximum) {
    health->SetCurValue(50);
    // Without a positive maximum the share is 0, not a quotient; 50 / -10 would give -5.
    health->MaxValue = 0;
    EXPECT_EQ(health->Precent(), 0);
    health->MaxValue = -10;
    EXPECT_EQ(health->Precent(), 0);
    EXPECT_FALSE(std::isnan(health->Precent()));
}

TEST(DamageInfoTest, CloneCopiesEverythingButTheCount) {
    DamageInfo record(DamageType::Physical, -10, DamageColor::Red);
    EXPECT_EQ(record.DamageCount, 1);
    record.DamageCount = 5;
    record.AbsorbShield = 3;
    record.ElementalType = ElementalType::Ice;
    record.IsCritical = true;
    // A borrowed address that serves only for pointer comparison; it must never be dereferenced as
    // a unit.
    auto* source = reinterpret_cast<ICombatUnit*>(&record);
    record.CombatUnit = source;
    auto copy = record.Clone();
    EXPECT_EQ(copy->DamageCount, 1);
    EXPECT_EQ(copy->Damage, -10);
    EXPECT_EQ(copy->AbsorbShield, 3);
    EXPECT_EQ(copy->DamageColor, DamageColor::Red);
    EXPECT_EQ(copy->ElementalType, ElementalType::Ice);
    EXPECT_TRUE(copy->IsCritical);
    EXPECT_EQ(copy->CombatUnit, source);
}
