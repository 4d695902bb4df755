#pragma once
#include <string>
#include <vector>

// Every content file the game ships, checked at start. A file that fails its
// checks stops the game with a message naming the file and the field, so no
// run (a balance run least of all) goes on with stand-in data.
class ShippedContent {
public:
    // The file names, relative to the content folder.
    static const std::vector<std::string>& Files();
    // False with `error` = "<file>: <field>: <problem>" for the first file of
    // the content folder that fails.
    static bool Check(std::string& error);
};
