/*
 * Loads the three main-mode skills and answers look-ups of their values by level. The file must
 * list the skills in kSkillOrder, and ReadSkill checks each entry against the type expected at its
 * position. Look-ups go through AtLevel, which clamps the level, so value lists may be shorter
 * than maxSkillLevel. If the file fails, BuiltIn supplies a catalogue with the same three types in
 * the same order.
 */
#include "content/SkillCatalog.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

// For a list of two values, level 1 reads index 0, and level 2 and above read index 1; level 0 or
// below also reads index 0. An empty list gives 0.
float AtLevel(const std::vector<float>& list, int level) {
    if (list.empty()) return 0;
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

std::vector<float> ReadValues(const json& v, const std::string& where, double min, double max) {
    RequireArray(v, where, 1);
    std::vector<float> out;
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Number(v[i], Path(where, i), min, max));
    return out;
}

ScriptableSkillInfo ReadSkill(const json& v, const std::string& where, SkillTypes expected) {
    RequireObject(v, where,
                  {"skillType", "maxSkillLevel", "unlockLevel", "skillChargeUpStep", "skillEffects", "skillDescription"});
    ScriptableSkillInfo s;
    const std::string type = Text(Member(v, "skillType", where), Path(where, "skillType"));
    // Comparing with the expected name also rules out duplicates and unknown types, so the text
    // needs no parser of its own.
    if (type != SkillName(expected))
        throw FieldError(Path(where, "skillType"), "expected \"" + std::string(SkillName(expected)) + "\" in card order");
    s.skillType = expected;
    s.maxSkillLevel = Integer(Member(v, "maxSkillLevel", where), Path(where, "maxSkillLevel"), 1, 100);
    s.unlockLevel = Integer(Member(v, "unlockLevel", where), Path(where, "unlockLevel"), 0, 100000);
    // A step of 0 would leave the card empty for ever.
    s.skillChargeUpStep = ReadValues(Member(v, "skillChargeUpStep", where), Path(where, "skillChargeUpStep"), 0.001, 1);
    const std::string effectsAt = Path(where, "skillEffects");
    // One effect list is enough. A skill without a second one gets 0 from GetSecondSkillEffect.
    const json& effects = RequireArray(Member(v, "skillEffects", where), effectsAt, 1);
    for (size_t i = 0; i < effects.size(); ++i) s.skillEffects.push_back(ReadValues(effects[i], Path(effectsAt, i), 0, 1000));
    s.skillDescription = Text(Member(v, "skillDescription", where), Path(where, "skillDescription"));
    return s;
}

SkillCatalog BuiltIn() {
    SkillCatalog c;
    for (SkillTypes t : kSkillOrder) {
        ScriptableSkillInfo s;
        s.skillType = t;
        // Gives 5, 10 and 15 for freeze, heal and frenzy. The one-value lists below hold for all
        // levels through the clamp in AtLevel.
        s.unlockLevel = 5 * (static_cast<int>(t) + 1);
        s.skillChargeUpStep = {0.05f};
        s.skillEffects = {{1.0f}, {0.5f}};
        c.skills.push_back(s);
    }
    return c;
}

}  // namespace

// ReadSkill compares the file's skillType with these texts, so changing one makes the existing
// skills.json fail to load.
const char* SkillName(SkillTypes type) {
    switch (type) {
        case SkillTypes::freeze: return "freeze";
        case SkillTypes::heal: return "heal";
        case SkillTypes::frenzy: return "frenzy";
    }
    // Reached only by a value cast from outside the enum.
    return "freeze";
}

float ScriptableSkillInfo::GetSkillChargeUpStep(int level) const { return AtLevel(skillChargeUpStep, level); }

float ScriptableSkillInfo::Effect(size_t which, int level) const {
    return which < skillEffects.size() ? AtLevel(skillEffects[which], level) : 0.0f;
}

// The pointer leads into the skills vector and is valid only while that vector is unchanged. An
// absent type, as in an empty catalogue, gives nullptr.
const ScriptableSkillInfo* SkillCatalog::Find(SkillTypes type) const {
    for (const ScriptableSkillInfo& s : skills)
        if (s.skillType == type) return &s;
    return nullptr;
}

bool SkillCatalog::Load(const std::filesystem::path& file, SkillCatalog& out, std::string& error) {
    SkillCatalog loaded;
    auto read = [&](const json& root) {
        RequireObject(root, "", {"skills"});
        const json& list = RequireArray(Member(root, "skills", ""), "skills", kSkillOrder.size());
        // Has to precede the loop: a fourth entry would index past the end of kSkillOrder.
        if (list.size() != kSkillOrder.size()) throw FieldError("skills", "expected exactly freeze, heal, frenzy");
        for (size_t i = 0; i < list.size(); ++i) loaded.skills.push_back(ReadSkill(list[i], Path("skills", i), kSkillOrder[i]));
    };
    if (!LoadJsonFile(file, read, error)) return false;
    out = std::move(loaded);
    return true;
}

const SkillCatalog& SkillCatalog::Shipped() {
    static const SkillCatalog catalog = ShippedContent::Load("skills.json", &Load, SkillCatalog{}, &BuiltIn);
    return catalog;
}
