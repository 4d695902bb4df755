#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/JsonFields.h"

// Every content file the game ships, checked at start. A file that fails its
// checks stops the game with a message naming the file and the field, so no
// run (a balance run least of all) goes on with stand-in data. Each shipped
// catalogue loads its file once and reports a failure here; what it holds
// then only keeps code that runs without this check from having nothing.
class ShippedContent {
public:
    // The file names, relative to the content folder.
    static const std::vector<std::string>& Files();
    // Loads every shipped catalogue. False with `error` = "<file>: <field>:
    // <problem>" for the first file that failed.
    static bool Check(std::string& error);
    // Called by a catalogue whose file failed; Check hands the first failure
    // to the start, which prints it and stops.
    static void ReportFailure(const std::string& error);

    // A shipped catalogue's one load: `load` reads `file` (relative to the
    // content folder) into `start`; on failure the failure is reported and
    // `fallback()` stands in.
    template <class T, class Fallback>
    static T Load(const char* file, bool (*load)(const std::filesystem::path&, T&, std::string&), T start,
                  Fallback fallback) {
        std::string error;
        if (load(content::ContentFolder() / file, start, error)) return start;
        ReportFailure(error);
        return fallback();
    }
};
