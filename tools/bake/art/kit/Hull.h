#pragma once

#include <string_view>
#include <vector>

#include "kit/Box.h"
#include "kit/Color.h"
#include "kit/Shape.h"
#include "kit/Studio.h"

namespace vorlan::bake {

/// The colours a hull is lit in: its lamps' light, the cool fill from the lower right, the warm bounce.
struct HullLighting {
    Color light = Color::hex(0xff1f6e);
    Color fill = Color::hex(0x9fb4ff);
    Color bounce = Color::hex(0xff9a50);
};

/// Bevelled metal plates piled into one height field, then lit as metal: how ships, the boss, the bots and the
/// power-up's jewel are built. Paths are written in the hull's own units, `unit` points each, round the centre
/// of the studio's box; a hull's symmetry applies to every path unless a call gives its own. A hull lives while
/// its picture is being painted.
class Hull {
public:
    Hull(const Studio& studio, float unit, ShapeStyle symmetry = {});

    /// A plate standing at height z: its rim falls off over `bevel` and its middle rises by `roof` a unit.
    void plate(std::string_view path, float z, Color colour, float bevel = .7f, float roof = .25f);
    void plate(std::string_view path, float z, Color colour, float bevel, float roof, ShapeStyle symmetry);
    /// A cut line in the plates below.
    void groove(std::string_view path, float line = .3f);
    void groove(std::string_view path, float line, ShapeStyle symmetry);
    /// A lamp set into a groove; it shines in the hull's light colour.
    void lamp(std::string_view path, float line = .7f);
    void lamp(std::string_view path, float line, ShapeStyle symmetry);
    /// A pale socket with a slit-pupilled glowing eye at (0, cy).
    void eye(float radius, float z, float cy = 0);

    enum class Part { WHOLE, BODY, LIGHTS };
    /// The lit hull. BODY leaves out the lamps' glow, so that LIGHTS, drawn over it, can blink.
    Image render(Part part = Part::WHOLE, HullLighting lighting = {}) const;

    const Box& box() const { return box_; }
    const Field& alpha() const { return alpha_; }
    const Field& height() const { return height_; }

private:
    Field mask(std::string_view path, float line, ShapeStyle symmetry) const;

    const Studio& studio_;
    Box box_;
    ShapeStyle symmetry_;
    Field height_, alpha_, lamps_;
    std::vector<Color> albedo_;
};

}  // namespace vorlan::bake
