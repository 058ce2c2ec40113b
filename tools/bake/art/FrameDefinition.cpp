/*
 * Turns a packed atlas into the JSON text for one scale. Placements are kept in units of scale 1
 * and multiplied here, so the definitions of all scales describe the same layout: x 10 and width
 * 30 become 20 and 60 at scale 2.
 */
#include "FrameDefinition.h"

#include <nlohmann/json.hpp>

namespace vorlan::bake {

std::string frameDefinition(const SheetInfo& info, const Atlas& atlas, int scale) {
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (int n = 1; n <= info.frameCount(); ++n) {
        const PlacedFrame& frame = atlas.frames[n - 1];
        nlohmann::ordered_json record{{"x", frame.x * scale},
                                      {"y", frame.y * scale},
                                      {"width", frame.width * scale},
                                      {"height", frame.height * scale}};
        // Untrimmed frames get no source fields, and the contact sheet relies on defaults for
        // them.
        if (frame.trimmed) {
            // Already at the wanted scale, unlike the placement, so it is not multiplied again.
            const Box box = info.box(n, scale);
            record["sourceX"] = frame.sourceX * scale;
            record["sourceY"] = frame.sourceY * scale;
            record["sourceWidth"] = box.width;
            record["sourceHeight"] = box.height;
        }
        frames.push_back(std::move(record));
        // The index counts frames from 1, while the array above starts at 0.
        index[info.frameName(n)] = n;
    }
    const nlohmann::ordered_json definition{{"sheetContentWidth", atlas.size.width * scale},
                                            {"sheetContentHeight", atlas.size.height * scale},
                                            {"frames", std::move(frames)},
                                            {"frameIndex", std::move(index)}};
    return definition.dump(1) + "\n";
}

}  // namespace vorlan::bake
