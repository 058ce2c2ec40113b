/*
 * Translates picture numbers into calls of the nebula painters, which count their subjects in
 * their own way. Each paint first builds a studio over the shared noise, sized from the catalogue
 * for the sheets and from fixed points for the ground, then hands it to one painter.
 */
#include "gameplay/NebulaSheets.h"

#include "gameplay/Nebula.h"
#include "gameplay/SheetStudio.h"
#include "sheets/infoNebula.h"
#include "sheets/infoNebulaIntro.h"
#include "sheets/infoScenario.h"

namespace vorlan::bake {

Image NebulaPiecesSheet::paint(int number, int scale) const {
    using namespace infoNebula;
    Studio studio = studioFor(*noise_, INFO, number, scale);
    if (CLOUD_BANDS.contains({&SHEET, number})) return nebula::band(studio, 10 * (number - CLOUD_BANDS.start) + 5);
    if (number == GLOW_LARGE.number || number == GLOW_SMALL.number) return nebula::glow(studio);
    // Both runs count from the start of the back shapes, so a front shape takes its form from its
    // distance to that start.
    if (SHAPES_BACK.contains({&SHEET, number}) || SHAPES_FRONT.contains({&SHEET, number}))
        return nebula::wisp(studio, number - SHAPES_BACK.start);
    for (int kind = 1; kind <= 5; ++kind)
        for (int layer = 3; layer <= 5; ++layer)
            if (number == kindPicture(kind, layer).number) return nebula::ownPiece(studio, kind, layer);
    return {};
}

Image NebulaIntroSheet::paint(int number, int scale) const {
    return nebula::intro(studioFor(*noise_, infoNebulaIntro::INFO, number, scale), number);
}

Image ScenarioSheet::paint(int number, int scale) const {
    // Pictures count from 1 here, backdrops from 0.
    return nebula::backdrop(studioFor(*noise_, infoScenario::INFO, number, scale), number - 1);
}

Image NebulaGround::paint(int scale) const {
    return nebula::ground(Studio{*noise_, float(scale), 750, 450}, kind_);
}

}  // namespace vorlan::bake
