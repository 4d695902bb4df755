#include "content/BoardLayout.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "platform/core/Log.h"

using namespace content;

namespace {

eng::CameraPose ReadPose(const json& v, const std::string& where) {
    RequireObject(v, where, {"position", "target", "fov"});
    eng::CameraPose pose;
    pose.position = Vector3(Member(v, "position", where), Path(where, "position"));
    pose.target = Vector3(Member(v, "target", where), Path(where, "target"));
    pose.fovDegrees = Number(Member(v, "fov", where), Path(where, "fov"), 10, 120);
    return pose;
}

// minCount is only a lower bound: a longer list is kept whole. The index goes into the path, so a
// bad third entry is reported as, for example, "enemySlots[2]".
std::vector<eng::Vec3> ReadPoints(const json& v, const std::string& where, size_t minCount) {
    std::vector<eng::Vec3> out;
    RequireArray(v, where, minCount);
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Vector3(v[i], Path(where, i)));
    return out;
}

void ReadPlayerSlots(const json& v, BoardLayout& b) {
    const std::string w = "playerSlots";
    RequireObject(v, w, {"columns", "rows", "origin", "spacing", "tileSize"});
    b.columns = Integer(Member(v, "columns", w), w + ".columns", 1, 8);
    b.rows = Integer(Member(v, "rows", w), w + ".rows", 1, 8);
    b.slotOrigin = Vector3(Member(v, "origin", w), w + ".origin");
    const json& spacing = Member(v, "spacing", w);
    // The size is checked before the entries are indexed below; Vector3 can't be used here because
    // it insists on three numbers.
    if (!spacing.is_array() || spacing.size() != 2) throw FieldError(w + ".spacing", "expected [x, z]");
    // The second number is the step along z, though it is stored in the y of a Vec2; PlayerSlot
    // turns it back into z.
    b.slotSpacing = {Number(spacing[0], w + ".spacing[0]", 0.1, 10), Number(spacing[1], w + ".spacing[1]", 0.1, 10)};
    b.tileSize = Number(Member(v, "tileSize", w), w + ".tileSize", 0.1, 10);
}

// Each authored value of the fight camera with its valid range.
struct FeelField {
    // Ties a JSON key to the struct member it fills through a pointer to member, so one loop can
    // read them all.
    const char* key;
    float FightCameraFeel::*field;
    double min, max;
};
// A key added here must also go into the allowed list in ReadFightCamera. Otherwise no file could
// load: with the key it fails as an unknown field, without it as a missing one.
constexpr FeelField kFeelFields[] = {
    {"rimMargin", &FightCameraFeel::rimMargin, 0, 5},
    {"fighterMargin", &FightCameraFeel::fighterMargin, 0, 5},
    {"maxZoom", &FightCameraFeel::maxZoom, 1, 4},
    {"followRoom", &FightCameraFeel::followRoom, 0, 200},
    {"followRate", &FightCameraFeel::followRate, 0.1, 60},
    {"topClear", &FightCameraFeel::topClear, 0, 400},
    {"bottomClear", &FightCameraFeel::bottomClear, 0, 400},
    {"sideClear", &FightCameraFeel::sideClear, 0, 200},
    {"slowMotionScale", &FightCameraFeel::slowMotionScale, 0.05, 1},
    {"slowMotionSeconds", &FightCameraFeel::slowMotionSeconds, 0, 5},
    {"shakeAmplitude", &FightCameraFeel::shakeAmplitude, 0, 2},
    {"shakeSeconds", &FightCameraFeel::shakeSeconds, 0, 5},
};

FightCameraFeel ReadFightCamera(const json& v) {
    const std::string w = "fightCamera";
    RequireObject(v, w, {"rimMargin", "fighterMargin", "maxZoom", "followRoom", "followRate", "topClear", "bottomClear",
                         "sideClear", "slowMotionScale", "slowMotionSeconds", "shakeAmplitude", "shakeSeconds"});
    // The table has an entry for each member, so a successful read replaces all the struct's
    // defaults; no field of this section is optional.
    FightCameraFeel f;
    for (const FeelField& field : kFeelFields)
        f.*field.field = Number(Member(v, field.key, w), Path(w, field.key), field.min, field.max);
    return f;
}

void ReadRoot(const json& root, BoardLayout& b) {
    RequireObject(root, "",
                  {"arena", "playerSlots", "dragLimits", "enemySlots", "bossSlots", "cameras", "fightCamera"});
    const json& arena = Member(root, "arena", "");
    RequireObject(arena, "arena", {"center", "radius", "wallSegments"});
    b.arenaCenter = Vector3(Member(arena, "center", "arena"), "arena.center");
    b.arenaRadius = Number(Member(arena, "radius", "arena"), "arena.radius", 1, 100);
    b.wallSegments = Integer(Member(arena, "wallSegments", "arena"), "arena.wallSegments", 8, 256);
    ReadPlayerSlots(Member(root, "playerSlots", ""), b);
    const json& limits = Member(root, "dragLimits", "");
    RequireObject(limits, "dragLimits", {"minX", "maxX", "minZ", "maxZ"});
    b.minX = Number(Member(limits, "minX", "dragLimits"), "dragLimits.minX", -100, 100);
    // The lower bound is the minX read just above, so the order of these lines matters: a minX of
    // -3 allows a maxX from -3 to 100, and the limits can't come out reversed. The z pair works
    // the same way.
    b.maxX = Number(Member(limits, "maxX", "dragLimits"), "dragLimits.maxX", b.minX, 100);
    b.minZ = Number(Member(limits, "minZ", "dragLimits"), "dragLimits.minZ", -100, 100);
    b.maxZ = Number(Member(limits, "maxZ", "dragLimits"), "dragLimits.maxZ", b.minZ, 100);
    // Seven enemy slots and three boss slots are the least a file may give, and Defaults supplies
    // exactly those counts.
    b.enemySlots = ReadPoints(Member(root, "enemySlots", ""), "enemySlots", 7);
    b.bossSlots = ReadPoints(Member(root, "bossSlots", ""), "bossSlots", 3);
    const json& cams = Member(root, "cameras", "");
    RequireObject(cams, "cameras", {"mergeCam", "gameCam", "oldGameCam"});
    b.mergeCam = ReadPose(Member(cams, "mergeCam", "cameras"), "cameras.mergeCam");
    b.gameCam = ReadPose(Member(cams, "gameCam", "cameras"), "cameras.gameCam");
    b.oldGameCam = ReadPose(Member(cams, "oldGameCam", "cameras"), "cameras.oldGameCam");
    b.fightCamera = ReadFightCamera(Member(root, "fightCamera", ""));
}

// Sets only what the struct's own initialisers leave open: the slot grid's origin and spacing and
// the two slot lists. The three camera poses stay as CameraPose constructs them.
BoardLayout Defaults() {
    BoardLayout b;
    b.slotOrigin = {-2.55f, 0, 0.35f};
    b.slotSpacing = {1.7f, 1.45f};
    // Seven slots one unit apart, with x running from -3 to 3 at z 8.
    for (int i = 0; i < 7; ++i) b.enemySlots.push_back({-3.0f + static_cast<float>(i), 0, 8.0f});
    b.bossSlots = {{0, 0, 8.3f}, {-2.6f, 0, 8}, {2.6f, 0, 8}};
    return b;
}

}  // namespace

// Row and column come from dividing by columns, which loading keeps at 1 or more. With the
// defaults, slot 5 is column 1, row 1, so x is -2.55 + 1.7 = -0.85 and z is 0.35 + 1.45 = 1.8. The
// index isn't checked: one past PlayerSlotCount() gives a point beyond the last row.
eng::Vec3 BoardLayout::PlayerSlot(int index) const {
    const int col = index % columns, row = index / columns;
    return slotOrigin + eng::Vec3{slotSpacing.x * static_cast<float>(col), 0, slotSpacing.y * static_cast<float>(row)};
}

bool BoardLayout::Load(const std::filesystem::path& file, BoardLayout& out, std::string& error) {
    // ReadRoot may throw halfway through, so it fills a local layout and out changes only once the
    // whole file has been read.
    BoardLayout loaded;
    if (!LoadJsonFile(file, [&](const json& root) { ReadRoot(root, loaded); }, error)) return false;
    out = std::move(loaded);
    return true;
}

const BoardLayout& BoardLayout::Shipped() {
    // A function static, so the file is read on the first call and later changes to it or to the
    // content folder have no effect here.
    static const BoardLayout layout = ShippedContent::Load("board.json", &Load, Defaults(), [] { return Defaults(); });
    return layout;
}
