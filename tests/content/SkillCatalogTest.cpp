/*
 * Checks the skill list loaded from JSON, first with the shipped file and then with small broken
 * files written to a temporary folder. The shipped list must hold freeze, heal and frenzy in that
 * order. Each broken text goes through the same loader, which must return false and leave a
 * message naming the file and the field.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/SkillCatalog.h"
#include "support/TempDir.h"

TEST(SkillCatalog, ShippedSkillsInCardOrderWithFreezeAtFive) {
    SkillCatalog c;
    std::string error;
    ASSERT_TRUE(SkillCatalog::Load(std::filesystem::path(SPINNERS_CONTENT_DIR) / "skills.json", c, error)) << error;
    ASSERT_EQ(c.skills.size(), 3u);
    EXPECT_EQ(c.skills[0].skillType, SkillTypes::freeze);
    EXPECT_EQ(c.skills[1].skillType, SkillTypes::heal);
    EXPECT_EQ(c.skills[2].skillType, SkillTypes::frenzy);
    EXPECT_EQ(c.skills[0].unlockLevel, 5);
    EXPECT_LT(c.skills[0].unlockLevel, c.skills[1].unlockLevel);
    EXPECT_FLOAT_EQ(c.skills[0].GetSkillChargeUpStep(1), 0.02f);
    // Level look-ups clamp to the list; a missing second effect reads 0.
    EXPECT_FLOAT_EQ(c.skills[0].GetFirstSkillEffect(0), c.skills[0].GetFirstSkillEffect(9));
    EXPECT_EQ(c.skills[0].GetSecondSkillEffect(1), 0.0f);
}

TEST(SkillCatalog, BadFilesNameTheField) {
    TempDir dir("skill_catalog");
    // Heal is a known type but is refused in the first slot, where the shipped list has freeze. A
    // charge step of 0 is refused as well. The empty objects behind the first entry bring the list
    // to three, and the message must still point at entry 0.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"skills": []})", "skills"},
        {R"({"skills": [{"skillType": "heal", "maxSkillLevel": 1, "unlockLevel": 5, "skillChargeUpStep": [0.05],
            "skillEffects": [[1]], "skillDescription": ""}, {}, {}]})", "skills[0].skillType"},
        {R"({"skills": [{"skillType": "freeze", "maxSkillLevel": 1, "unlockLevel": 5, "skillChargeUpStep": [0],
            "skillEffects": [[1]], "skillDescription": ""}, {}, {}]})", "skills[0].skillChargeUpStep[0]"},
    };
    for (const auto& c : cases) {
        const auto file = dir / "skills.json";
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before Load opens the file.
        std::ofstream(file) << c.text;
        SkillCatalog out;
        std::string error;
        EXPECT_FALSE(SkillCatalog::Load(file, out, error));
        EXPECT_NE(error.find("skills.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}
