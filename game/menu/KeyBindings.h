#pragma once
// KeyBindings: the player's own keys for the six driving inputs (gas, brake, left, right,
// nitro, handbrake). A rebound input answers to its chosen key instead of its default keys other
// than the arrow keys (rebinding the gas to G leaves Up and G, not W);
// the choice is stored under "key_" + the input's name in lower case ("key_gas" = "G"), "" or
// absent meaning the defaults. A key that another input already answers to is refused. The
// bindings go into the input module's table, so every scene drives with them from the next frame.
#include <string>

#include "engine/systems/input/InputTypes.h"
#include "engine/systems/input/Key.h"

namespace game {

class KeyBindings {
public:
    static constexpr int kActions = 6;
    static const char* ActionName(int action);  // "Gas", "Brake", "Left", "Right", "Nitro", "Handbrake"
    // The English id of the action's row label: "GAS", "BRAKE", ...
    static const char* ActionLabel(int action);
    static std::string StoreKey(int action);     // "key_gas", ...
    // The chosen key, or Key::Unknown for the defaults (a damaged value logs once and reads so).
    static eng::Key Chosen(int action);
    // What the input answers to now, for the interface ("W / UP" for the defaults).
    static std::string Describe(int action);
    // "" when done; otherwise the reason it was refused ("G is already used for Gas"), in the
    // player's language.
    static std::string Rebind(int action, eng::Key key);
    static void ResetToDefaults();
    // Puts the stored bindings into the current input module's table.
    static void Apply();
    // The action index for a name, or -1.
    static int ActionOf(const std::string& name);
};

}  // namespace game
