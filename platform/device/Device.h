#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace eng {

// Calendar date-time with milliseconds; no time zone attached (the caller
// knows whether it is local or UTC).
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    // Seconds since 1970-01-01 00:00:00 of this calendar value (as if UTC).
    double ToEpochSeconds() const;
    static DateTime FromEpochSeconds(double seconds);
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToIso() const;
    // Accepts "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss[.fff][Z]", "yyyy-MM-dd".
    static bool ParseIso(const std::string& text, DateTime& out);
    bool operator==(const DateTime&) const = default;
};

struct Culture {
    std::string name = "en-US";
    char decimalSeparator = '.';
    // The date-time's default text form of this culture: en-US "M/d/yyyy h:mm:ss tt".
    std::string FormatDateTime(const DateTime& t) const;
    // Lenient parse of the default form (and of ISO forms). False when unreadable.
    bool ParseDateTime(const std::string& text, DateTime& out) const;
};

// What the phone tells the game about itself. In headless runs the clock is a
// simulated one that advances only with simulated time, so runs are repeatable.
class Device {
public:
    Device();

    DateTime NowLocal() const;
    DateTime NowUtc() const;
    // Sets the wall clock (as UTC); local time = UTC + utcOffsetSeconds.
    void SetClockUtc(const DateTime& utc);
    void AdvanceClock(double seconds);
    // Real clocks follow the system clock; simulated ones move only by
    // AdvanceClock (the engine calls it with unscaled frame time).
    void UseSimulatedClock(bool simulated);
    bool SimulatedClock() const { return simulated_; }
    void SetUtcOffsetSeconds(int seconds) { utcOffsetSeconds_ = seconds; }

    const Culture& culture() const { return culture_; }
    void SetCulture(Culture c) { culture_ = std::move(c); }

    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(std::string v) { appVersion_ = std::move(v); }
    const std::string& PlatformName() const { return platformName_; }
    void SetPlatformName(std::string v) { platformName_ = std::move(v); }
    bool IsMobile() const { return mobile_; }
    void SetMobile(bool m) { mobile_ = m; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Vibration is recorded (and, on a phone, would be played).
    void Vibrate(int milliseconds) { vibrations_.push_back(milliseconds); }
    const std::vector<int>& Vibrations() const { return vibrations_; }

    // Screen safe area in pixels (x, y from the lower-left, w, h) and screen size.
    struct SafeAreaRect { float x = 0, y = 0, w = 540, h = 960; };
    SafeAreaRect safeArea;
    float screenWidth = 540, screenHeight = 960;

private:
    double simulatedUtc_ = 0;   // epoch seconds
    double realOffset_ = 0;     // added to the system clock
    bool simulated_ = false;
    int utcOffsetSeconds_ = 0;
    Culture culture_;
    std::string appVersion_ = "1.0";
    std::string platformName_ = "Linux";
    bool mobile_ = false;
    int targetFrameRate_ = 60;
    std::vector<int> vibrations_;
};

}  // namespace eng
