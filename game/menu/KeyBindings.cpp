/*
 * Keeps the player's key choices in Prefs and turns them into the input module's binding table.
 * Chosen reads one stored choice, KeysOf combines it with the engine's default keys, and Describe,
 * Rebind and Apply work from that result, so the text shown, the conflict check and the live table
 * agree. Nothing is cached here: a change is stored first, and Apply then rebuilds the table from
 * the store. An action is an index from 0 to kActions - 1 into the name tables.
 */
#include "game/menu/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/systems/input/InputBinding.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"

namespace game {

namespace {
// These names do three jobs: they find the engine's default bindings, form the storage keys and
// are matched by ActionOf. Changing one would lose the player's stored key for it and its link to
// the defaults. The order is the action index, shared with the tables below.
constexpr const char* kNames[KeyBindings::kActions] = {"Gas", "Brake", "Left", "Right", "Nitro", "Handbrake"};
// The names as the refusal names them, for the catalog (kNames stay the stored, English ones).
[[maybe_unused]] constexpr const char* kShownNames[KeyBindings::kActions] = {
    eng::TrMark("Gas"), eng::TrMark("Brake"), eng::TrMark("Left"),
    eng::TrMark("Right"), eng::TrMark("Nitro"), eng::TrMark("Handbrake")};
constexpr const char* kLabels[KeyBindings::kActions] = {eng::TrMark("GAS"),   eng::TrMark("BRAKE"),
                                                        eng::TrMark("LEFT"),  eng::TrMark("RIGHT"),
                                                        eng::TrMark("NITRO"), eng::TrMark("HANDBRAKE")};

// The default keys of an action, from the engine's default table.
std::vector<eng::Key> DefaultKeys(int action) {
    // The action must be in range, as it indexes kNames directly. A name the engine's table does
    // not have gives an empty list.
    for (const auto& b : eng::DefaultBindings())
        if (b.name == kNames[action]) return b.positiveKeys;
    return {};
}

bool IsArrow(eng::Key k) {
    return k == eng::Key::Up || k == eng::Key::Down || k == eng::Key::Left || k == eng::Key::Right;
}

// The keys an action answers to now: a chosen key takes the place of the default keys other than
// the arrows, so the arrows keep driving whatever the player picks for the other hand.
std::vector<eng::Key> KeysOf(int action) {
    const eng::Key chosen = KeyBindings::Chosen(action);
    if (chosen == eng::Key::Unknown) return DefaultKeys(action);
    std::vector<eng::Key> keys;
    // The chosen key is left out here because it is added below; without the test, choosing Up for
    // the gas would list Up twice.
    for (eng::Key k : DefaultKeys(action))
        if (IsArrow(k) && k != chosen) keys.push_back(k);
    keys.push_back(chosen);
    return keys;
}
}  // namespace

const char* KeyBindings::ActionName(int action) { return action >= 0 && action < kActions ? kNames[action] : "?"; }

const char* KeyBindings::ActionLabel(int action) { return action >= 0 && action < kActions ? kLabels[action] : "?"; }

std::string KeyBindings::StoreKey(int action) {
    std::string s = ActionName(action);
    // The cast matters: tolower is undefined for a negative char.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return "key_" + s;
}

int KeyBindings::ActionOf(const std::string& name) {
    for (int i = 0; i < kActions; ++i)
        if (name == kNames[i]) return i;
    return -1;
}

eng::Key KeyBindings::Chosen(int action) {
    const std::string stored = eng::Prefs::GetString(StoreKey(action));
    if (stored.empty()) return eng::Key::Unknown;
    const eng::Key k = eng::KeyFromName(stored);
    if (k == eng::Key::Unknown) {
        eng::Log::Warning("\"", StoreKey(action), "\" holds \"", stored, "\", not a key: ", kNames[action],
                          " uses its default keys");
        // Clearing the damaged value makes the next read find no choice, so the warning is logged
        // once and not at every read.
        eng::Prefs::SetString(StoreKey(action), "");
    }
    return k;
}

std::string KeyBindings::Describe(int action) {
    std::string out;
    for (eng::Key k : KeysOf(action)) out += (out.empty() ? "" : " / ") + std::string(eng::KeyName(k));
    return out;
}

std::string KeyBindings::Rebind(int action, eng::Key key) {
    // The refusals come before anything is stored, so a refused key leaves both the old choice and
    // the live table as they were.
    if (action < 0 || action >= kActions || key == eng::Key::Unknown) return eng::Tr("not a driving input or a key");
    if (key == eng::Key::Escape) return eng::Tr("Escape is the back button");
    for (int other = 0; other < kActions; ++other) {
        if (other == action) continue;
        // The check uses the keys the other input answers to now, not its defaults. With the gas
        // on G, W is free for another input, but Up is still refused because the gas keeps its
        // arrow. The input's own keys are skipped, so it may be given one of its defaults.
        const auto keys = KeysOf(other);
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return eng::TrFill("%s is already used for %s", {eng::KeyName(key), eng::Tr(kNames[other])});
    }
    // Stored before Apply, which reads the choice back from Prefs.
    eng::Prefs::SetString(StoreKey(action), eng::KeyName(key));
    Apply();
    return "";
}

void KeyBindings::ResetToDefaults() {
    eng::PrefsBatch defaults;  // one press, one save: never half the bindings reset
    for (int i = 0; i < kActions; ++i) defaults.SetString(StoreKey(i), "");
    // Commit has to come before Apply, or Apply would read the old choices.
    defaults.Commit();
    Apply();
}

void KeyBindings::Apply() {
    eng::InputModule* input = eng::InputModule::Current();
    // Without an input module there is nothing to fill; the choices stay stored for a later Apply.
    if (!input) return;
    // Starting from a fresh default table means an input without a choice returns to its defaults
    // with no undo step.
    std::vector<eng::InputBinding> table = eng::DefaultBindings();
    for (int i = 0; i < kActions; ++i) {
        if (Chosen(i) == eng::Key::Unknown) continue;
        // The loop does not stop at the first match, so each binding with this name gets the keys;
        // the other fields of the binding keep their defaults.
        for (auto& b : table)
            if (b.name == kNames[i]) b.positiveKeys = KeysOf(i);
    }
    input->SetBindings(std::move(table));
}

}  // namespace game
