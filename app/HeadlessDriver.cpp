/*
 * Runs the game from lines of text, with no person at the controls. Run feeds lines to Execute,
 * which splits them, finds the handler in commands_ and calls it; handlers queue input, change the
 * clock, store or adverts, and mostly run the frames that make the game react. A refused command
 * goes through Fail, which prints the reason and turns the final exit code to 1, while later lines
 * still run. When a session is recorded, Execute also decides which commands are written down as
 * typed.
 */
#include "app/HeadlessDriver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/BoardSlots.h"
#include "app/DebugCheats.h"
#include "app/GameApp.h"
#include "app/SessionRecorder.h"
#include "app/StateReport.h"
#include "platform/render/Window.h"
#include "platform/services/RemoteConfigStandIn.h"
#include "platform/ui/UiSystem.h"
#include "platform/services/AdTypes.h"
#include "platform/services/AnalyticsPublisher.h"
#include "services/VandrelNotificationsBehaviour.h"
#include "services/AnalyticsService.h"
#include "services/VandrelSDKBehaviour.h"

namespace {

// Any run of white space parts words, so tabs and a trailing carriage return do no harm. An empty
// result marks a blank line.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word must be a number: "12x", an empty word or a value too large for 64 bits is
// refused. from_chars takes no leading "+" or blanks either.
bool ToInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// strtod also reads "inf" and "nan" and turns "1e999" into infinity; the isfinite test refuses
// them all.
bool ToFloat(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// The rest of the line after the first `skip` words, as typed.
std::string Tail(const std::string& line, size_t skip) {
    // Passes over a word and the blanks before it in each round. From "set text KEY two  words"
    // with skip 3 it returns "two  words", with the double space that Split would lose. Too few
    // words give "".
    size_t pos = 0;
    for (size_t i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

// Whole numbers and reals within [min, max]; anything else (a number that
// would wrap or overflow on conversion included) is refused.
bool ToIntIn(const std::string& s, long long min, long long max, long long& out) {
    // The range is tested only after a successful parse, so `out` is not judged by a value left
    // from before.
    return ToInt(s, out) && out >= min && out <= max;
}

bool ToFloatIn(const std::string& s, double min, double max, double& out) {
    return ToFloat(s, out) && out >= min && out <= max;
}

// Commands a recording writes as typed, with the frames each advances;
// pointer input and frames are recorded as they reach the game instead.
const std::map<std::string, int> kRecordedAsTyped = {
    {"ad", 0}, {"clock", 0}, {"remote", 0}, {"set", 0}, {"delete", 0},
    {"load", 1}, {"background", 1}, {"foreground", 1}, {"back", 1}, {"debug", 0},
};

std::string Got(const std::string& word) { return ", got '" + word + "'"; }

// The moves between press and release in Drag, one a frame, so the game sees a path and not a
// jump.
constexpr int kDragMoveFrames = 8;
// One run of `step` or `wait`: a little over four hours of game time.
constexpr long long kMaxFrames = 1'000'000;
// 1,000,000 frames at 1/60 s are about 16,666 s. The limit also keeps the rounded frame count
// within an int.
constexpr double kMaxWaitSeconds = kMaxFrames * static_cast<double>(GameApp::kFrameSeconds);
// Pointer positions in reference pixels; far outside the screen is allowed.
constexpr double kMaxPointer = 1e6;
constexpr double kMaxStoredFloat = 3.4e38;  // within a 32-bit float

// Stored texts may hold any bytes; a line of output must still be JSON.
std::string JsonLine(const nlohmann::json& j) {
    // By default dump throws on bytes that are not valid UTF-8; the replace handler writes a
    // substitute character. The indent of -1 keeps the text on one line, so one line of output is
    // one value.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Keeps references to the game and the stream, so both must outlive the driver. The handlers
// capture `this`.
HeadlessDriver::HeadlessDriver(GameApp& app, std::ostream& out) : app_(app), out_(out) { RegisterCommands(); }
HeadlessDriver::~HeadlessDriver() = default;

// Returns false so that a handler can report and leave in one statement. The flag is not cleared
// by later successes.
bool HeadlessDriver::Fail(const std::string& message) {
    out_ << "error: " << message << "\n" << std::flush;
    anyFailed_ = true;
    return false;
}

void HeadlessDriver::RegisterCommands() {
    RegisterInputCommands();
    RegisterWorldCommands();
    RegisterStoreCommands();
    RegisterHoldCommands();
    commands_["state"] = [this](const Args&) {
        out_ << JsonLine(StateReport::Build(app_)) << "\n" << std::flush;
        return true;
    };
    commands_["events"] = [this](const Args&) {
        for (const auto& e : AnalyticsService::publisher().TakeRecent()) out_ << JsonLine(e) << "\n";
        out_ << std::flush;
        return true;
    };
    commands_["screenshot"] = [this](const Args& a) { return Screenshot(a); };
    commands_["debug"] = [this](const Args& a) { return Debug(a); };
    commands_["quit"] = [this](const Args&) {
        Quit();
        return true;
    };
    commands_["kill"] = [this](const Args&) {
        // As when the system kills the app: no save, no cleanup.
        if (SessionRecorder* r = app_.recorder()) r->Finish("", true);
        // _Exit runs no destructors and flushes nothing, so output still in buffers must be pushed
        // out first.
        out_ << std::flush;
        std::fflush(nullptr);
        std::_Exit(anyFailed_ ? 1 : 0);
        return true;
    };
}

void HeadlessDriver::RegisterInputCommands() {
    commands_["tap"] = [this](const Args& a) { return Tap(a); };
    commands_["drag"] = [this](const Args& a) { return Drag(a); };
    commands_["pointer"] = [this](const Args& a) { return Pointer(a); };
    // The queued input takes effect in the frame run here. That single frame must agree with the
    // count beside "back" in kRecordedAsTyped; the same holds for the other commands listed there.
    commands_["back"] = [this](const Args&) {
        app_.QueueBack();
        app_.Frame();
        return true;
    };
    commands_["background"] = [this](const Args&) {
        app_.SetFocus(false);
        app_.Frame();
        return true;
    };
    commands_["foreground"] = [this](const Args&) {
        app_.SetFocus(true);
        app_.Frame();
        return true;
    };
}

void HeadlessDriver::RegisterWorldCommands() {
    commands_["step"] = [this](const Args& a) {
        long long n = 0;
        if (a.size() != 2 || !ToIntIn(a[1], 0, kMaxFrames, n))
            return Fail("step needs a number of frames from 0 to " + std::to_string(kMaxFrames) +
                        (a.size() == 2 ? Got(a[1]) : ""));
        // 0 is allowed and runs nothing.
        app_.Frames(static_cast<int>(n));
        return true;
    };
    commands_["wait"] = [this](const Args& a) {
        double s = 0;
        if (a.size() != 2 || !ToFloatIn(a[1], 0, kMaxWaitSeconds, s))
            return Fail("wait needs seconds from 0 to " + std::to_string(static_cast<long long>(kMaxWaitSeconds)) +
                        (a.size() == 2 ? Got(a[1]) : ""));
        // Rounds to the nearest whole frame: 0.5 s gives 30 frames, 1.2 s gives 72, and 0.005 s
        // gives none.
        app_.Frames(static_cast<int>(std::lround(s / GameApp::kFrameSeconds)));
        return true;
    };
    commands_["load"] = [this](const Args& a) {
        long long n = 0;
        if (a.size() != 2 || !ToInt(a[1], n) || n < 0 || n >= app_.engine().SceneCount())
            return Fail("load needs a scene index from 0 to " + std::to_string(app_.engine().SceneCount() - 1));
        // The index was checked against the scene count above; the frame that follows lets the
        // request take effect before the next command reads the state.
        app_.engine().LoadScene(static_cast<int>(n));
        app_.Frame();
        return true;
    };
    commands_["ad"] = [this](const Args& a) { return Ad(a); };
    commands_["where"] = [this](const Args& a) { return Where(a); };
    commands_["notify"] = [this](const Args& a) { return Notify(a); };
    commands_["clock"] = [this](const Args& a) { return Clock(a); };
    commands_["remote"] = [this](const Args& a) {
        if (a.size() < 3) return Fail("remote needs KEY VALUE");
        eng::RemoteConfigStandIn::Shared().Serve(a[1], a[2]);
        return true;
    };
}

void HeadlessDriver::RegisterStoreCommands() {
    commands_["set"] = [this](const Args& a) { return Set(a); };
    commands_["delete"] = [this](const Args& a) {
        if (a.size() != 2) return Fail("delete needs KEY");
        app_.store().DeleteKey(a[1]);
        // The change is made outside a frame, so no end of frame has committed it yet.
        app_.CommitNow();
        return true;
    };
}

// Runs two frames, so the press and the release reach the game in separate ones. The point is
// looked up once, and the release lands there even if the element moved in between.
bool HeadlessDriver::Tap(const Args& a) {
    if (a.size() != 2) return Fail("tap needs NAME");
    const auto center = app_.ui().CenterOf(a[1]);
    if (!center) return Fail("no visible interface element named '" + a[1] + "'");
    app_.QueuePointer({eng::PointerEvent::Type::Down, *center});
    app_.Frame();
    app_.QueuePointer({eng::PointerEvent::Type::Up, *center});
    app_.Frame();
    return true;
}

void HeadlessDriver::RegisterHoldCommands() {
    commands_["press"] = [this](const Args& a) { return Press(a); };
    commands_["release"] = [this](const Args& a) { return Release(a); };
    commands_["hold"] = [this](const Args& a) { return Hold(a); };
}

// Leaves the pointer down over later commands until Release. The point is kept under the element's
// name, and pressing the same name again replaces it.
bool HeadlessDriver::Press(const Args& a) {
    if (a.size() != 2) return Fail("press needs NAME");
    const auto center = app_.ui().CenterOf(a[1]);
    if (!center) return Fail("no visible interface element named '" + a[1] + "'");
    heldAt_[a[1]] = *center;
    app_.engine().input.Queue({eng::PointerEvent::Type::Down, *center});
    app_.Frame();
    return true;
}

bool HeadlessDriver::Release(const Args& a) {
    if (a.size() != 2) return Fail("release needs NAME");
    // Released where it was pressed, even when it has moved or hidden since.
    auto it = heldAt_.find(a[1]);
    // A name that was not pressed falls back to where the element is now. `at` is a copy, so
    // erasing the entry below does not disturb it.
    std::optional<eng::Vec2> at = it != heldAt_.end() ? std::optional<eng::Vec2>(it->second) : app_.ui().CenterOf(a[1]);
    if (!at) return Fail("'" + a[1] + "' is not pressed and not visible");
    if (it != heldAt_.end()) heldAt_.erase(it);
    app_.engine().input.Queue({eng::PointerEvent::Type::Up, *at});
    app_.Frame();
    return true;
}

// The number is checked before the press, so a bad one leaves nothing held. Press and Release each
// add a frame: "hold NAME 0.5" runs 1 + 30 + 1 = 32 frames.
bool HeadlessDriver::Hold(const Args& a) {
    double s = 0;
    if (a.size() != 3 || !ToFloatIn(a[2], 0, kMaxWaitSeconds, s))
        return Fail("hold needs NAME and seconds from 0 to " + std::to_string(static_cast<long long>(kMaxWaitSeconds)) +
                    (a.size() == 3 ? Got(a[2]) : ""));
    if (!Press({"press", a[1]})) return false;
    app_.Frames(static_cast<int>(std::lround(s / GameApp::kFrameSeconds)));
    return Release({"release", a[1]});
}

// Moves a piece between two board slots in ten frames: one for the press, eight for the moves, one
// for the release. The autoplay sends cell numbers here as slot numbers. Slot positions are read
// once, before the press.
bool HeadlessDriver::Drag(const Args& a) {
    long long from = 0, to = 0;
    if (a.size() != 3 || !ToInt(a[1], from) || !ToInt(a[2], to)) return Fail("drag needs FROM TO slot numbers");
    const std::vector<eng::Vec2> slots = BoardSlots::ScreenPositions(app_);
    const long long count = static_cast<long long>(slots.size());
    if (from < 0 || to < 0 || from >= count || to >= count)
        return Fail("drag needs slots from 0 to " + std::to_string(count - 1));
    const eng::Vec2 start = slots[static_cast<size_t>(from)], end = slots[static_cast<size_t>(to)];
    app_.QueuePointer({eng::PointerEvent::Type::Down, start});
    app_.Frame();
    for (int i = 1; i <= kDragMoveFrames; ++i) {
        // Runs from 1/8 to 1, so the last move is already at the target when the release comes.
        // From x 100 to 180 the moves go 110, 120 and on to 180.
        const float t = static_cast<float>(i) / kDragMoveFrames;
        app_.QueuePointer({eng::PointerEvent::Type::Move, start + (end - start) * t});
        app_.Frame();
    }
    app_.QueuePointer({eng::PointerEvent::Type::Up, end});
    app_.Frame();
    return true;
}

// Sends a single raw event and runs one frame, so a script can build its own gestures from several
// calls.
bool HeadlessDriver::Pointer(const Args& a) {
    double x = 0, y = 0;
    // The word count is tested first, as the reads of a[2] and a[3] depend on it.
    const bool valid = a.size() == 4 && ToFloatIn(a[2], -kMaxPointer, kMaxPointer, x) &&
                       ToFloatIn(a[3], -kMaxPointer, kMaxPointer, y);
    if (!valid)
        return Fail("pointer needs down|move|up X Y, each from -1000000 to 1000000");
    eng::PointerEvent::Type type;
    if (a[1] == "down")
        type = eng::PointerEvent::Type::Down;
    else if (a[1] == "move")
        type = eng::PointerEvent::Type::Move;
    else if (a[1] == "up")
        type = eng::PointerEvent::Type::Up;
    else
        return Fail("pointer needs down|move|up X Y");
    app_.QueuePointer({type, {static_cast<float>(x), static_cast<float>(y)}});
    app_.Frame();
    return true;
}

// instance() is null while the services are not up, so the command can fail early in a session
// even with a valid number.
bool HeadlessDriver::AdLoadDelay(const Args& a) {
    double s = 0;
    VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance();
    if (a.size() != 3 || !ToFloatIn(a[2], 0, kMaxAdLoadSeconds, s)) return Fail("ad load-delay needs SECONDS from 0 to 600");
    if (!sdk) return Fail("the publisher services are not running");
    sdk->network().SetLoadSeconds(static_cast<float>(s));
    return true;
}

// Sets how adverts will turn out; it shows none and runs no frame. It must therefore come before
// the tap that asks for the advert.
bool HeadlessDriver::Ad(const Args& a) {
    static const char* kUsage =
        "ad needs [network fallback|second] rewarded|interstitial|banner|appopen "
        "success|fail|unavailable|expire|noreward, or load-delay SECONDS";
    // Has three words like the short form, so it must be caught before "load-delay" is parsed as a
    // kind.
    if (a.size() == 3 && a[1] == "load-delay") return AdLoadDelay(a);
    // `ad network N KIND SCRIPT` scripts one network; `ad KIND SCRIPT` both.
    const bool perNetwork = a.size() == 5 && a[1] == "network";
    if (a.size() != 3 && !perNetwork) return Fail(kUsage);
    // The index of KIND: 3 in "ad network second rewarded fail", 1 in "ad rewarded fail". SCRIPT
    // is the next word.
    const size_t at = perNetwork ? 3 : 1;
    const auto network = perNetwork ? eng::ParseAdNetwork(a[2]) : std::optional<eng::AdNetworkId>{};
    const auto kind = eng::ParseAdKind(a[at]);
    const auto script = eng::ParseAdScript(a[at + 1]);
    // An empty network is an error only in the long form; in the short one it means both.
    if (!kind || !script || (perNetwork && !network)) return Fail(kUsage);
    VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance();
    if (!sdk) return Fail("the publisher services are not running");
    if (network) sdk->network().SetScript(*network, *kind, *script);
    else sdk->network().SetScript(*kind, *script);
    return true;
}

// Prints a point that can be given to `pointer`, with fractions cut off. A slot out of range
// leaves `point` empty and ends in the same error as an unknown name.
bool HeadlessDriver::Where(const Args& a) {
    std::optional<eng::Vec2> point;
    long long slot = 0;
    const std::vector<eng::Vec2> slots = BoardSlots::ScreenPositions(app_);
    if (a.size() == 3 && a[1] == "slot" && ToInt(a[2], slot) && slot >= 0 && slot < static_cast<long long>(slots.size())) {
        point = slots[static_cast<size_t>(slot)];
    } else if (a.size() == 2) {
        point = app_.ui().CenterOf(a[1]);
    }
    if (!point) return Fail("where needs a visible interface element NAME or 'slot N' of the player's board");
    out_ << "where " << (a.size() == 3 ? "slot " + a[2] : a[1]) << " " << static_cast<int>(point->x) << " " << static_cast<int>(point->y) << "\n"
         << std::flush;
    return true;
}

bool HeadlessDriver::Notify(const Args& a) {
    double s = 0;
    // The word count guards the reads of a[1] and a[2]. The upper limit of 31536000 s is 365 days.
    if (a.size() != 3 || a[1] != "event" || !ToFloatIn(a[2], 0, kMaxEventReminderSeconds, s))
        return Fail("notify needs 'event SECONDS', from 0 to 31536000");
    VandrelNotificationsBehaviour* notifications = VandrelNotificationsBehaviour::instance();
    if (!notifications) return Fail("the notifications are not running");
    if (!notifications->ScheduleEventReminder(s)) return Fail("no fixed-date notification carries the event reminder");
    app_.CommitNow();
    return true;
}

// Runs no frame, so the game meets the new time in the next one. Frames go on advancing the clock
// from there.
bool HeadlessDriver::Clock(const Args& a) {
    eng::Device& device = app_.device();
    if (a.size() == 3 && a[1] == "set") {
        eng::DateTime t;
        if (!eng::DateTime::ParseIso(a[2], t)) return Fail("clock set needs an ISO-8601 date-time, got '" + a[2] + "'");
        device.SetClockUtc(t);
        return true;
    }
    double s = 0;
    // Takes any finite number of seconds; there is no range here as there is for `wait`.
    if (a.size() == 3 && a[1] == "advance" && ToFloat(a[2], s)) {
        device.AdvanceClock(s);
        return true;
    }
    return Fail("clock needs 'set ISO-8601' or 'advance SECONDS'");
}

// Writes straight into the store under the type named. A value that does not fit its type falls
// through to the error and changes nothing: "set int KEY 2147483648" is one above the 32-bit
// limit.
bool HeadlessDriver::Set(const Args& a) {
    if (a.size() < 4) return Fail("set needs int|float|text KEY VALUE");
    eng::KeyValueStore& store = app_.store();
    const std::string& key = a[2];
    long long n = 0;
    double x = 0;
    if (a[1] == "int" && a.size() == 4 && ToInt(a[3], n) && n >= INT32_MIN && n <= INT32_MAX)
        store.SetInt(key, static_cast<int32_t>(n));
    else if (a[1] == "float" && a.size() == 4 && ToFloatIn(a[3], -kMaxStoredFloat, kMaxStoredFloat, x))
        store.SetFloat(key, static_cast<float>(x));
    else if (a[1] == "text")
        store.SetString(key, a[3]);
    else
        return Fail("set needs int|float|text KEY VALUE with a value of that type (int: 32 bits, float: finite, "
                    "within 3.4e38)");
    app_.CommitNow();
    return true;
}

bool HeadlessDriver::Debug(const Args& a) {
    if (!app_.debugTools()) return Fail("debug commands need --debug (or a build with assertions on)");
    nlohmann::json info;
    // The word "debug" is dropped before the call. An empty string back means success, and `info`
    // stays null when there is nothing to print.
    const std::string error = DebugCheats::Run(app_, Args(a.begin() + 1, a.end()), &info);
    if (!error.empty()) return Fail(error);
    if (!info.is_null()) out_ << JsonLine(info) << "\n" << std::flush;
    return true;
}

// Draws the present state without running a frame, so taking a picture does not move the game on.
// The offscreen window is made at the first use and kept for later ones.
bool HeadlessDriver::Screenshot(const Args& a) {
    if (a.size() != 2) return Fail("screenshot needs FILE");
    if (!offscreen_) offscreen_ = eng::Window::CreateHeadless();
    if (!app_.Render(offscreen_->Target(), a[1])) return Fail("could not write the screenshot " + a[1]);
    return true;
}

// The order matters: the closing state is built while the engine still exists, as Shutdown
// destroys it. finished_ then stops Run from reading further lines.
void HeadlessDriver::Quit() {
    if (SessionRecorder* r = app_.recorder()) r->Finish(JsonLine(StateReport::Build(app_)), false);
    app_.Shutdown();
    finished_ = true;
}

// Returns true for a blank or comment-only line, so such lines never count as failures.
bool HeadlessDriver::Execute(const std::string& rawLine) {
    // Everything from the first "#" on is a comment, even inside a text value. Without a "#", find
    // gives npos and substr keeps the whole line.
    std::string line = rawLine.substr(0, rawLine.find('#'));
    const Args args = Split(line);
    if (args.empty()) return true;
    auto it = commands_.find(args[0]);
    if (it == commands_.end()) return Fail("unknown command '" + args[0] + "'");
    // Split has broken a text value into words, so one of several words is taken again from the
    // raw line and put back as a single argument.
    Args effective = args;
    // Texts may hold spaces: `set text KEY some words`.
    if (args[0] == "set" && args.size() > 4 && args[1] == "text") effective = {args[0], args[1], args[2], Tail(line, 3)};
    SessionRecorder* recorder = app_.recorder();
    const auto typed = kRecordedAsTyped.find(args[0]);
    // These forms of `debug` only read, so a replay has no need of them.
    const bool readingOnly = args[0] == "debug" && (args.size() == 1 || args[1] == "info");
    if (!recorder || typed == kRecordedAsTyped.end() || readingOnly) return it->second(effective);
    // Written as typed once it succeeded; what it does inside is not heard.
    recorder->SetMuted(true);
    const bool ok = it->second(effective);
    recorder->SetMuted(false);
    // A failed command is left out of the recording. The trim drops blanks and the carriage return
    // at the end; a word was found above, so the line is not empty.
    if (ok) recorder->Command(line.substr(0, line.find_last_not_of(" \t\r") + 1), typed->second);
    return ok;
}

// finished_ is tested before the next read, so lines after `quit` stay unread. Input that ends
// without `quit` still closes the game in the normal way, saving included.
int HeadlessDriver::Run(std::istream& in) {
    for (std::string line; !finished_ && std::getline(in, line);) Execute(line);
    if (!finished_) Quit();
    return anyFailed_ ? 1 : 0;
}
