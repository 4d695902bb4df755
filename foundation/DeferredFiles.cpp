/*
 * Keeps named writer callbacks in a sorted map and runs them together when WriteAll is called.
 */
#include "foundation/DeferredFiles.h"

#include <map>

namespace {
std::map<std::string, DeferredFiles::Writer>& Writers() {
    static std::map<std::string, DeferredFiles::Writer> writers;
    return writers;
}
}  // namespace

// A second writer under the same name replaces the first.
void DeferredFiles::Register(const std::string& name, Writer writer) { Writers()[name] = std::move(writer); }

void DeferredFiles::Unregister(const std::string& name) { Writers().erase(name); }

void DeferredFiles::WriteAll() {
    // A copy: a writer may unregister itself.
    const auto writers = Writers();
    // Because the loop walks the copy, a writer removed by another during the pass still runs, and
    // one added during it waits for the next call.
    for (const auto& [name, writer] : writers)
        if (writer) writer();
}
