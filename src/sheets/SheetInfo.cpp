/*
 * Works out a frame's name, box and trimming from the group that holds it; a number past the
 * sheet's last frame throws before a group is read.
 */
#include "sheets/SheetInfo.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vorlan {

namespace {

const FrameGroup& groupOf(const SheetInfo& info, int number, int& place) {
    auto [group, at] = info.locate(number);
    if (!group)
        throw std::out_of_range(fmt::format("vorlan: {}: there is no frame {}; the sheet has {}", info.sheet.image,
                                            number, info.frameCount()));
    place = at;
    return *group;
}

}  // namespace

std::string SheetInfo::frameName(int number) const {
    int place = 0;
    const FrameGroup& group = groupOf(*this, number, place);
    switch (group.naming) {
    case Naming::exact: return std::string(group.name);
    case Naming::fourDigits: return fmt::format("{}{:04}", group.name, group.first + place);
    case Naming::counted: return fmt::format("{}{}", group.name, group.first + place);
    }
    return {};
}

Box SheetInfo::box(int number, int scale) const {
    int place = 0;
    const FrameGroup& group = groupOf(*this, number, place);
    // A box4 of width 0 means that none was given.
    const Box large = group.box4.width ? group.box4 : Box{group.box.width * 4, group.box.height * 4};
    const int divisor = 4 / scale;
    // Adding half the divisor rounds half up: a width of 130 becomes 132 / 4 = 33 at scale 1 and
    // 131 / 2 = 65 at scale 2, and stays 130 at scale 4.
    return {(large.width + divisor / 2) / divisor, (large.height + divisor / 2) / divisor};
}

bool SheetInfo::trimmed(int number) const {
    int place = 0;
    return groupOf(*this, number, place).trimmed;
}

}  // namespace vorlan
