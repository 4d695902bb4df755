#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What one day of the daily reward row gives.
enum class DailyRewardItemType { emty = 0, coins = 1, upgrade = 2 };

struct DailyRewardDay {
    DailyRewardItemType itemType = DailyRewardItemType::coins;
    float balanceRewards = 0;  // coins of a coins day (shown in thousands)
};

// The days of the daily reward cycle (content/dailyrewards.json), at least seven.
class DailyRewardCatalog {
public:
    static constexpr size_t kMinDays = 7;
    const std::vector<DailyRewardDay>& days() const { return days_; }
    static bool Load(const std::filesystem::path& file, DailyRewardCatalog& out, std::string& error);
    static const DailyRewardCatalog& Shipped();

private:
    std::vector<DailyRewardDay> days_;
};
