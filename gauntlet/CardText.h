#pragma once
#include <string>

// Texts of the progression's cards: names shown upper-cased, descriptions
// with their "<X>" / "<Y>" filled in the highlight colour, and lines broken
// for a narrow card.
namespace CardText {

std::string Upper(std::string text);
// "<X>" and "<Y>" become the values in the shortest decimal form, coloured.
std::string Fill(const std::string& description, float x, float y);
// Breaks at spaces so no line shows more than `width` characters; rich tags
// take no room.
std::string Wrap(const std::string& text, size_t width);

}  // namespace CardText
