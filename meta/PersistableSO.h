#pragma once
#include <filesystem>
#include <string>

#include "foundation/CustomSingleton.h"
#include "meta/ChallengeInfo.h"

// Keeps the mission list in its file "<persisterName>_0.pso" in the data
// folder: the list's JSON text in the binary string record. The list itself
// outlives the scene. Saving only marks the list changed; the file is written
// at the frame's commit point, after the store, atomically, keeping the file
// before it as ".last-good". Loading lays the file over the authored list; a
// file that cannot be read is set aside as ".bad-N" with one log line, and
// the last-good copy, else the authored list, is used.
class PersistableSO : public CustomSingleton<PersistableSO> {
public:
    std::string persisterName = "Challenges";

    void OnEnable() override;
    void OnDisable() override { SaveData(); }
    void SaveData();
    // Deletes the mission files (developer reset).
    void RemoveData();

    // The mission list (loaded on first use in a data folder).
    static Challenge& Missions();
    // Writes the list's file when it changed since the last write.
    static void WritePending();
    static std::filesystem::path FileOf(const std::string& persisterName);
    // The list as a file of `path` gives it (laid over the authored list).
    static Challenge LoadFrom(const std::filesystem::path& path);
    static Challenge Authored();
};
