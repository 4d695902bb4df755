/*
 * Records sessions and plays them back, comparing the final state line as text, so one differing
 * digit fails. Most tests go through the real binary: one run writes the script with --record and
 * another reads it with --script. The gesture test instead attaches a recorder to a game inside
 * the test process and inspects the lines it writes. The last test covers the Base64 coding that
 * carries file contents in a recording's header.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Base64.h"
#include "app/RecordingHeader.h"
#include "app/SessionRecorder.h"
#include "platform/ui/UiSystem.h"
#include "support/HeadlessGame.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

// A session recorded with --record replays, headless, to the very same
// `state`: board, wallet, interface and the fighters' float bits.
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Relies on "board" being the first key of the printed object. Returns an empty text when there is
// no state line, so callers must rule that out before two results are compared.
std::string LastStateLine(const std::string& out) {
    const size_t start = out.rfind("{\"board\"");
    if (start == std::string::npos) return "";
    return out.substr(start, out.find('\n', start) - start);
}

// The state the recording wrote as its last comment.
std::string RecordedState(const std::string& recording) {
    // The marker includes the "# " that opens the second comment line, so the text after it begins
    // right at the state's brace.
    const std::string marker = "# the state when the recording ended:\n# ";
    const size_t at = recording.find(marker);
    if (at == std::string::npos) return "";
    const size_t start = at + marker.size();
    return recording.substr(start, recording.find('\n', start) - start);
}

// Both modes: buy, merge, a raw press on the board, a gauntlet wave bought
// and fought, left through its exit and home controls, an advert outcome,
// the app sent away and brought back, a main fight stopped in the middle
// (fighters in flight).
const char* kSession =
    "clock set 2024-01-01T00:00:00Z\n"
    "set float TotalCoinsFloat 400\n"
    "load 1\nwait 2\n"
    "tap Spawn\ntap Spawn\ntap Spawn\n"
    "drag 0 1\nstep 20\ntap BladesPannelCloseButton\nstep 5\n"
    "pointer down 140 700\npointer move 160 720\npointer up 170 730\n"
    "ad rewarded fail\n"
    "load 2\nstep 5\ntap normalModeButton\nstep 10\ntap Spawn\nstep 5\ntap fightButton\nwait 2\n"
    "tap exitButton\nstep 5\ntap exitConfirmButton\nstep 30\ntap homeButton\nstep 30\n"
    "background\nstep 3\nforeground\nstep 10\n"
    "tap fightButton\nwait 3\n"
    "state\n";

TEST(RecordReplay, AScriptedSessionOfBothModesReplaysToTheSameState) {
    TempDir dir("rec");
    const auto recording = dir / "session.script";
    GameProcess played = GameProcess::Run(
        "--headless --seed 5 --data-dir " + (dir / "data").string() + " --record " + recording.string(), kSession);
    ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
    const std::string text = Read(recording);
    // The data folder did not exist before this run, so the header marks it as new instead of
    // carrying files along.
    EXPECT_NE(text.find("#! data new"), std::string::npos);
    // The newlines on both sides make each search match a whole line. The drag and the tap must be
    // kept as the commands they were, not broken down into pointer events.
    EXPECT_NE(text.find("\ndrag 0 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ntap fightButton\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\npointer down 140 700\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nad rewarded fail\n"), std::string::npos) << text;
    const std::string original = LastStateLine(played.out);
    // Guards the comparisons that follow: two missing states would both be empty and count as
    // equal. It also proves the session ended with fighters in flight, the hardest part to
    // reproduce.
    ASSERT_NE(original.find("\"fighters\""), std::string::npos) << original;
    EXPECT_EQ(RecordedState(text), original);

    // No seed and no folder on the command line: the recording brings both.
    GameProcess replayed = GameProcess::Run("--headless --script " + recording.string(), "");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
    EXPECT_EQ(LastStateLine(replayed.out), original);
}

TEST(RecordReplay, ASessionOnAPlayedFolderCarriesThatFolderAlong) {
    TempDir dir("played");
    const std::string data = " --data-dir " + (dir / "data").string();
    // This unrecorded run fills the folder first, so the recorded one starts from a changed wallet
    // and a bought blade rather than from defaults.
    ASSERT_EQ(GameProcess::Run("--headless" + data, "set float TotalCoinsFloat 900\nwait 1\ntap Spawn\nquit\n").exitCode, 0);
    const auto recording = dir / "again.script";
    GameProcess played = GameProcess::Run("--headless --seed 2" + data + " --record " + recording.string(),
                                          "wait 1\ntap Spawn\ntap Spawn\ndrag 1 0\nwait 1\nstate\n");
    ASSERT_EQ(played.exitCode, 0) << played.out;
    // The recording embeds the store as it was at the start, so the replay can rebuild the folder
    // somewhere else.
    EXPECT_NE(Read(recording).find("#! file settings.store "), std::string::npos);

    // A replay never plays over a folder that holds something.
    EXPECT_EQ(GameProcess::Run("--headless --script " + recording.string() + data, "").exitCode, 1);
    // The same script is accepted once it is pointed at a folder that does not exist yet, which
    // shows that the refusal above came from the folder and not from the recording.
    GameProcess replayed =
        GameProcess::Run("--headless --script " + recording.string() + " --data-dir " + (dir / "empty").string(), "");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(LastStateLine(replayed.out), LastStateLine(played.out));
    EXPECT_EQ(nlohmann::json::parse(LastStateLine(replayed.out))["settings"]["TotalCoinsFloat"].get<double>() < 900,
              true);
}

TEST(RecordReplay, AHeaderThatNamesAPathOutsideTheFolderIsRefused) {
    TempDir dir("evil");
    // One name climbs out of the folder, one is absolute and one goes into a subfolder. All three
    // are refused, so only plain file names are accepted.
    for (const std::string name : {"../escaped", "/tmp/escaped", "sub/escaped"}) {
        const auto script = dir / "evil.script";
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before the game opens it.
        std::ofstream(script) << "#! spinners-recording 1\n#! seed 1\n#! clock 2024-01-01T00:00:00Z\n#! file " << name
                              << " " << Base64::Encode("x") << "\nquit\n";
        GameProcess run = GameProcess::Run("--headless --script " + script.string(), "");
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_NE(run.err.find("not understood"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escaped"));
}

// What a player's presses become: a press and release on one button a
// `tap`, anything else raw events, so a press dragged off a button (no
// click) is never replayed as a click.
TEST(RecordReplay, OnlyAPressReleasedOnItsButtonBecomesATap) {
    TempDir dir("gestures");
    const auto file = dir / "gestures.script";
    std::string text;
    {
        HeadlessGame game(dir / "data");
        ASSERT_TRUE(game.Run("wait 2"));
        const auto spawn = game.app().ui().CenterOf("Spawn");
        ASSERT_TRUE(spawn);
        SessionRecorder recorder(game.app());
        std::string error;
        ASSERT_TRUE(recorder.Open(file.string(), RecordingHeader{}, error)) << error;
        // The app keeps plain pointers to the recorder. It is declared after the game and so
        // destroyed before it, which is why both pointers are set back to null before the scope
        // ends.
        game.app().SetRecorder(&recorder);
        game.app().Listen(&recorder);
        char off[96], on[96], away[96];
        // The press lands at +5,+3 from the button's centre and the first release at -4,0, so the
        // points differ but share the button. The second release is 300 away in y, off the button.
        // Nine significant digits are enough to give a float back exactly.
        std::snprintf(off, sizeof off, "pointer down %.9g %.9g", spawn->x + 5, spawn->y + 3);
        std::snprintf(on, sizeof on, "pointer up %.9g %.9g", spawn->x - 4, spawn->y);
        std::snprintf(away, sizeof away, "pointer up %.9g %.9g", spawn->x, spawn->y - 300);
        ASSERT_TRUE(game.Run(std::string(off) + "\nstep 5\n" + on + "\nstep 3\n" + off + "\n" + away + "\n"));
        game.Run("quit");
        game.app().SetRecorder(nullptr);
        game.app().Listen(nullptr);
        // Read while the recorder is still alive, so its lines must have reached the disk without
        // waiting for its destructor.
        text = Read(file);
    }
    // The tap is written where the release happened, after "step 5", although the press came
    // before it. The second press has no matching release on the button and stays a raw pointer
    // line.
    EXPECT_NE(text.find("\nstep 5\ntap Spawn\nstep 3\npointer down "), std::string::npos) << text;
    EXPECT_NE(text.find("\npointer up "), std::string::npos) << text;
    // The second search starts one character past the first hit, so it finds only another tap,
    // which the dragged-off press would have caused.
    EXPECT_EQ(text.find("tap Spawn", text.find("tap Spawn") + 1), std::string::npos) << text;
}

// Lengths 0 to 3 cover each padding case. The last sample needs its explicit length of 5, since it
// begins with a zero byte that would otherwise end it.
TEST(Base64, RoundTripsAnyBytesAndRefusesWhatIsNotBase64) {
    for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                                     std::string("\0\xff\n#!", 5)})
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    // Three bytes fill one group, "YWJj", and the single byte left over becomes "ZA" with two
    // padding signs.
    EXPECT_EQ(Base64::Encode("abcd"), "YWJjZA==");
    // In order: a length that is not a multiple of four, padding before the end, a character
    // outside the alphabet and padding at the front.
    for (const char* bad : {"YWJ", "YW=j", "Y!Jj", "=WJj"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
