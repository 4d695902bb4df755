/*
 * Reads an icon from a JSON object whose two fields, a text and a "#rrggbb" colour, are both
 * required.
 */
#include "content/GlyphIcon.h"

#include "content/JsonFields.h"

using namespace content;

GlyphIcon GlyphIcon::Read(const json& value, const std::string& where) {
    RequireObject(value, where, {"glyph", "color"});
    GlyphIcon icon;
    icon.glyph = Text(Member(value, "glyph", where), Path(where, "glyph"));
    icon.color = ColorHex(Member(value, "color", where), Path(where, "color"));
    return icon;
}
