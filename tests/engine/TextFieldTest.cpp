/*
 * Drives a text field through the engine's input delivery and checks its text and the edit phases
 * it reports. Each test builds a fresh playfield and gives the field the focus, since input before
 * that is lost. Typed text, compositions and keys come in by the same call, so their order alone
 * decides the result.
 */
#include "engine/widgets/TextField.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorlan::test {
namespace {

TEST(TextField, TakesTypingCompositionBackspaceAndEnterWhileFocused) {
    Playfield field;
    auto& name = field.root.add<TextField>(field.engine, 200, 25, TextStyle{.size = 18});
    std::vector<EditPhase> phases;
    name.onEdit([&](EditPhase phase, const std::string&) { phases.push_back(phase); });
    field.engine.deliver(TextInput{"lost"});
    EXPECT_EQ(name.text(), "") << "nothing reaches a field without the focus";
    name.setFocus(true);
    field.engine.deliver(TextInput{"Zoë"});
    field.engine.deliver(TextInput{"東", true});
    EXPECT_EQ(name.text(), "Zoë") << "a composition is shown, not yet typed";
    field.engine.deliver(TextInput{"東"});
    EXPECT_EQ(name.text(), "Zoë東");
    field.engine.deliver(KeyInput{"backspace", true});
    field.engine.deliver(KeyInput{"backspace", true});
    EXPECT_EQ(name.text(), "Zo") << "backspace takes whole letters";
    field.engine.deliver(KeyInput{"enter", true});
    name.setFocus(false);
    // Four EDITING phases stand for two typed texts and two backspaces; neither the unfocused
    // input nor the composition reports one.
    EXPECT_EQ(phases,
              (std::vector<EditPhase>{EditPhase::BEGAN, EditPhase::EDITING, EditPhase::EDITING, EditPhase::EDITING,
                                      EditPhase::EDITING, EditPhase::SUBMITTED, EditPhase::ENDED}));
}

TEST(TextField, KeepsOnlyWholeLettersOfWhatTheKeyboardHandsIn) {
    Playfield field;
    auto& name = field.root.add<TextField>(field.engine, 200, 25, TextStyle{.size = 18});
    name.setFocus(true);
    // A lead byte with nothing after it, a stray continuation byte, a surrogate and a control character.
    field.engine.deliver(TextInput{"Zo\xc3"});
    // The cut lead byte above and the stray byte here would join into a letter if raw bytes were
    // kept between deliveries.
    field.engine.deliver(TextInput{"\x80\xed\xa0\x80\x07ë"});
    EXPECT_EQ(name.text(), "Zoë");
}

}  // namespace
}  // namespace vorlan::test
