#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/SettingsStore.h"

// How one value type is read from and written to the store. The default is
// held in a literal-friendly form so that facade keys are constant-initialised
// and can be used from any static initialiser.
template <typename T>
struct SettingTraits;

template <>
struct SettingTraits<int32_t> {
    using Default = int32_t;
    static constexpr std::string_view typeName = "int";
    static int32_t Read(const eng::KeyValueStore& s, const std::string& k, Default d) { return s.GetInt(k, d); }
    static void Write(eng::KeyValueStore& s, const std::string& k, int32_t v) { s.SetInt(k, v); }
};

template <>
struct SettingTraits<float> {
    using Default = float;
    static constexpr std::string_view typeName = "float";
    static float Read(const eng::KeyValueStore& s, const std::string& k, Default d) { return s.GetFloat(k, d); }
    static void Write(eng::KeyValueStore& s, const std::string& k, float v) { s.SetFloat(k, v); }
};

template <>
struct SettingTraits<std::string> {
    using Default = std::string_view;
    static constexpr std::string_view typeName = "text";
    static std::string Read(const eng::KeyValueStore& s, const std::string& k, Default d) {
        return s.GetString(k, std::string(d));
    }
    static void Write(eng::KeyValueStore& s, const std::string& k, const std::string& v) { s.SetString(k, v); }
};

// One stored setting bound to exactly one key of the settings store.
// Get() reads with the default and never writes; Set() writes and then saves
// the whole store, so callers never save after a Set(): the value is durable
// once the frame ends, together with every other change of that frame. Nothing here
// adds, clamps or validates: range rules belong to the writers.
template <typename T>
class StoredSetting {
public:
    using Traits = SettingTraits<T>;
    using Default = typename Traits::Default;

    constexpr StoredSetting(std::string_view key, Default def) : key_(key), default_(def) {}

    T Get() const { return Traits::Read(SettingsStore::Get(), std::string(key_), default_); }
    void Set(const T& value) const {
        eng::KeyValueStore& store = SettingsStore::Get();
        Traits::Write(store, std::string(key_), value);
        store.Save();
    }
    bool Has() const { return SettingsStore::Get().HasKey(std::string(key_)); }
    // Removes the key without saving; resets that delete several keys save
    // once at their end. A deleted key reads as the default again.
    void Delete() const { SettingsStore::Get().DeleteKey(std::string(key_)); }

    std::string_view Key() const { return key_; }
    Default DefaultValue() const { return default_; }

private:
    std::string_view key_;
    Default default_;
};

using IntSetting = StoredSetting<int32_t>;
using FloatSetting = StoredSetting<float>;
using TextSetting = StoredSetting<std::string>;
