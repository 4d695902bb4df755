#pragma once
#include <string_view>
#include <vector>

#include "foundation/settings/StoredSetting.h"

// One facade key as listed for the debug state output and the tests.
struct SettingInfo {
    std::string_view key;
    std::string_view type;  // "int", "float" or "text"
    eng::KeyValueStore::Value defaultValue;

    template <typename T>
    static SettingInfo Of(const StoredSetting<T>& s) {
        return {s.Key(), SettingTraits<T>::typeName, T(s.DefaultValue())};
    }
};

using SettingInfoList = std::vector<SettingInfo>;
