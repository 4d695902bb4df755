#include "services/VandrelNotificationsBehaviour.h"

#include "ServicesFixture.h"
#include "foundation/AppLifecycle.h"
#include "platform/services/LocalNotificationsStandIn.h"
#include "platform/storage/AtomicFile.h"
#include "support/TempDir.h"

namespace {

constexpr double kHour = 3600, kMinute = 60;
constexpr int Minutes = VandrelNotificationsBehaviour::Minutes, Hours = VandrelNotificationsBehaviour::Hours;

NotificationData Entry(const std::string& title, int timeType, int time) { return {title, "m", timeType, time, {}}; }

class VandrelNotificationsTest : public ServicesFixture {
protected:
    // The base set-up comes first. t0 is taken from the same start time the clock is given, so a
    // delivery minus t0 is a plain offset from the test's beginning.
    void SetUp() override {
        ServicesFixture::SetUp();
        device.UseSimulatedClock(true);
        eng::DateTime start;
        eng::DateTime::ParseIso("2024-03-01T10:00:00Z", start);
        device.SetClockUtc(start);
        t0 = start.ToEpochSeconds();
        platform.SetFile(dir.path() / "notifications.json");
    }
    void TearDown() override {
        // The paused state is set through a static call and could outlast the test, so it is put
        // back before the services are unbound.
        AppLifecycle::SetPaused(false);
        ServicesFixture::TearDown();
    }
    // The component with the given lists, after its first pass.
    VandrelNotificationsBehaviour& Make(std::vector<NotificationData> reminders, std::vector<NotificationData> fixed = {}) {
        VandrelNotificationsBehaviour* made = nullptr;
        engine.Instantiate("VandrelNotifications", [&](eng::Object& o) {
            made = &o.AddComponent<VandrelNotificationsBehaviour>();
            made->platform = &platform;
        });
        // Both lists must be in place before the frame below, because the pass made at Start
        // already reads them.
        made->settings = std::move(reminders);
        made->settings_fixed = std::move(fixed);
        Frames(1);  // Start: the first pass
        return *made;
    }
    std::vector<std::pair<std::string, double>> Scheduled() const {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& n : platform.Scheduled()) out.emplace_back(n.title, n.deliveryUtc - t0);
        return out;
    }
    // Frames of 1/60 s with the wall clock moving along.
    void Seconds(double s) {
        // The clock moves before each frame, so a pass made in that frame sees the new time.
        // Seconds(15) runs 900 frames.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            device.AdvanceClock(1.0 / 60);
            engine.Frame(1.0f / 60);
        }
    }

    TempDir dir{"notifications"};
    eng::LocalNotificationsStandIn platform;
    double t0 = 0;
};

using Plan = std::vector<std::pair<std::string, double>>;

TEST_F(VandrelNotificationsTest, PassesScheduleFromTheLatestPassAndSkipOnlyABadUnit) {
    Make({Entry("two hours", 2, 2), Entry("bad unit", 7, 1), Entry("one day", 3, 1)});
    EXPECT_EQ(Scheduled(), (Plan{{"two hours", 2 * kHour}, {"one day", 24 * kHour}}));
    EXPECT_TRUE(eng::Log::Contains("'bad unit' has the unknown time unit 7; skipped"));

    // The next pass, 15 s later, counts from its own time.
    device.AdvanceClock(kHour);
    // The clock is now 3600 + 15 s past t0, so the two-hour entry is due at 3615 + 7200 = 10815 s.
    // The plan still has two entries, so a pass replaces the earlier ones instead of adding to
    // them.
    Seconds(15);
    EXPECT_EQ(Scheduled(), (Plan{{"two hours", kHour + 15 + 2 * kHour}, {"one day", kHour + 15 + 24 * kHour}}));
}

TEST_F(VandrelNotificationsTest, PauseSchedulesAndResumeCancels) {
    Make({Entry("two hours", 2, 2)});
    Seconds(5);
    AppLifecycle::SetPaused(true);
    // The pause makes its own pass at 5 s: the entry is due at 7205 s, not at the 7200 s of the
    // first pass.
    EXPECT_EQ(Scheduled(), (Plan{{"two hours", 5 + 2 * kHour}}));
    AppLifecycle::SetPaused(false);
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(VandrelNotificationsTest, FixedDatesAreScheduledInMinutesWhileAhead) {
    NotificationData ahead = Entry("event", Hours, 0);  // authored in hours: the pass writes minutes
    // The 5430 s ahead are cut to 90 whole minutes, due at 5400 s. Had the entry kept its unit of
    // hours, 90 would have meant 324000 s. The entry dated one second ago is left out.
    ahead.dateTimeUtc = t0 + 90.5 * kMinute;
    NotificationData passed = Entry("over", Minutes, 0);
    passed.dateTimeUtc = t0 - 1;
    auto& n = Make({}, {ahead, passed});
    EXPECT_EQ(Scheduled(), (Plan{{"event", 90 * kMinute}})) << "within a minute before the date, not 60 times later";
    EXPECT_EQ(n.settings_fixed[0].timeType, VandrelNotificationsBehaviour::Minutes);
}

TEST_F(VandrelNotificationsTest, EventReminderUsesFixedEntryZeroAndNeedsOne) {
    auto& n = Make({}, {Entry("event", Minutes, 0)});
    ASSERT_TRUE(n.ScheduleEventReminder(30));
    EXPECT_EQ(Scheduled(), (Plan{{"event", kMinute}})) << "under two minutes rounds to one";
    EXPECT_TRUE(n.ScheduleEventReminder(90.5 * kMinute));
    // After 15 s, 5415 s remain, which is 90.25 minutes and is cut to 90, so the due time moves to
    // about 5415 s after t0. The tolerance of one minute allows for this shift.
    Seconds(15);  // the next pass keeps the date
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_NEAR(Scheduled()[0].second, 90 * kMinute, kMinute);

    n.settings_fixed.clear();
    EXPECT_FALSE(n.ScheduleEventReminder(60)) << "an empty list is guarded, not indexed";
}

TEST_F(VandrelNotificationsTest, TheFileListsTheScheduledOnesOnlyAfterTheCommit) {
    Make({Entry("two hours", 2, 2)});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "notifications.json"));
    platform.Flush();
    const auto text = eng::ReadFile(dir.path() / "notifications.json");
    ASSERT_TRUE(text);
    const auto file = nlohmann::json::parse(*text);
    ASSERT_EQ(file["scheduled"].size(), 1u);
    EXPECT_EQ(file["scheduled"][0]["title"], "two hours");
    EXPECT_EQ(file["scheduled"][0]["channel"], "game.notifications");
    EXPECT_EQ(file["channels"][0]["importance"], 4);
}

}  // namespace
