#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

// An authored icon drawn from simple shapes: a glyph on a coloured disc
// ({"glyph": "Z", "color": "#facc15"}).
struct GlyphIcon {
    std::string glyph;
    eng::Color color = eng::Color::Rgb(0xffffff);

    static GlyphIcon Read(const nlohmann::json& value, const std::string& where);
};
