/*
 * Turns the subject of a script condition into a comparable value and judges it against an
 * expected one. ReadSubject asks the engine for the live value, finding objects through
 * FindScriptObject; CompareValues then applies the operator, and ShowActual words the same value
 * for a message. SubjectValue carries the enum names from the read to the other two, so a script
 * can use a name where the field holds a number. No object is remembered between calls: each read
 * looks it up again.
 */
#include "app/ScriptSubjects.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/systems/audio/AudioBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/ads/AdService.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/ui/Text.h"

namespace app {

namespace {
// The result has at least one entry: a string without a slash comes back whole, and "Menu/Play"
// gives "Menu" and "Play". Empty parts are kept, so "Menu//Play" has an empty middle name that
// must match as well.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

// Walks from the last name upwards, so a path may start below the root: "Menu/Play" matches a Play
// under Canvas/Menu. Running out of parents while names remain is a mismatch.
bool Matches(const eng::GameObject& o, const std::vector<std::string>& names) {
    const eng::Transform* t = &o.transform();
    for (size_t i = names.size(); i-- > 0;) {
        if (!t || t->gameObject().Name() != names[i]) return false;
        t = t->Parent();
    }
    return true;
}

// The first component on the object, else under it (depth first), with a described string
// field "text": text widgets (what they show, in the language shown), input fields.
bool FindText(const eng::GameObject& o, std::string& out) {
    for (auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* text = dynamic_cast<const eng::Text*>(c.get())) {
            out = text->GetText();
            return true;
        }
        // A described "text" that does not read as a JSON string is passed over, and the search
        // goes on.
        if (const eng::FieldInfo* f = c->Type().Field("text")) {
            nlohmann::json j;
            f->get(*c, j);
            if (j.is_string()) {
                out = j.get<std::string>();
                return true;
            }
        }
    }
    // Children come after all of the object's own components, and inactive ones are searched too.
    for (auto* child : o.transform().Children())
        if (FindText(child->gameObject(), out)) return true;
    return false;
}

// Whole numbers and fractions both become a double, so CompareValues has one number kind to
// handle. A list such as [1,2] becomes the string "[1,2]".
bool FromJson(const nlohmann::json& j, ScriptValue& v) {
    if (j.is_boolean()) v = ScriptValue::Bool(j.get<bool>());
    else if (j.is_number()) v = ScriptValue::Number(j.get<double>());
    else if (j.is_string()) v = ScriptValue::String(j.get<std::string>());
    else v = ScriptValue::String(j.dump());  // null, vectors, lists: compared as their JSON text
    return true;
}

}  // namespace

eng::GameObject* FindScriptObject(const std::string& nameOrPath) {
    if (!eng::Engine::HasCurrent()) return nullptr;
    auto names = Split(nameOrPath);
    auto& loader = eng::Engine::Current().Scenes();
    eng::GameObject* first = nullptr;
    // Both scenes share one `first`, so an active match among the persistent objects beats an
    // inactive one in the active scene.
    for (eng::Scene* s : {loader.Active(), &loader.Persistent()}) {
        if (!s) continue;
        for (auto& o : s->Objects()) {
            if (o->IsDestroyed() || !Matches(*o, names)) continue;
            if (o->ActiveInHierarchy()) return o.get();
            if (!first) first = o.get();
        }
    }
    return first;
}

bool ReadSubject(const Subject& s, SubjectValue& out, std::string& error) {
    using K = Subject::Kind;
    // A caller may reuse `out`: names left from an earlier enum field would make a plain number
    // compare and print as that enum.
    out.enumNames.clear();
    switch (s.kind) {
    case K::Scene:
        out.value = ScriptValue::String(eng::SceneManager::ActiveSceneName());
        return true;
    case K::Played:
        out.value = ScriptValue::Number(eng::AudioBackend::PlayCount(s.key));
        return true;
    case K::Ad: {
        // The full-screen ad on screen: "none", "interstitial" or "rewarded".
        auto* ads = eng::AdService::Current();
        // Without an ad service the answer is "none", not an error.
        auto view = ads ? ads->FullScreen() : std::nullopt;
        out.value = ScriptValue::String(!view ? "none" : view->format == eng::AdFormat::Rewarded ? "rewarded" : "interstitial");
        return true;
    }
    case K::Shown: {
        eng::GameObject* o = FindScriptObject(s.object);
        out.value = ScriptValue::Bool(o && o->ActiveInHierarchy());  // a missing object is not shown
        return true;
    }
    case K::Text: {
        eng::GameObject* o = FindScriptObject(s.object);
        // Unlike Shown, where a missing object is a plain false, text and fields need the object
        // to exist.
        if (!o) { error = "no object named \"" + s.object + "\""; return false; }
        std::string text;
        if (!FindText(*o, text)) { error = "\"" + s.object + "\" has no text"; return false; }
        out.value = ScriptValue::String(text);
        return true;
    }
    case K::Field: {
        eng::GameObject* o = FindScriptObject(s.object);
        if (!o) { error = "no object named \"" + s.object + "\""; return false; }
        eng::Component* c = o->GetComponent(s.component);
        if (!c) { error = "\"" + s.object + "\" has no component " + s.component; return false; }
        const eng::FieldInfo* f = c->Type().Field(s.field);
        if (!f) {
            std::string known;
            for (auto& fi : c->Type().fields) known += (known.empty() ? "" : ", ") + fi.name;
            error = s.component + " has no described field \"" + s.field + "\" (fields: " +
                    (known.empty() ? "none" : known) + ")";
            return false;
        }
        nlohmann::json j;
        f->get(*c, j);
        // The value itself stays a number; these names let CompareValues and ShowActual translate
        // it.
        out.enumNames = f->enumNames;
        return FromJson(j, out.value);
    }
    case K::PrefInt: out.value = ScriptValue::Number(eng::Prefs::GetInt(s.key)); return true;
    case K::PrefString: out.value = ScriptValue::String(eng::Prefs::GetString(s.key)); return true;
    case K::PrefHas: out.value = ScriptValue::Bool(eng::Prefs::HasKey(s.key)); return true;
    }
    error = "unknown subject";
    return false;
}

bool SetPref(const ScriptCommand& c, std::string& error) {
    if (c.prefIsInt) eng::Prefs::SetInt(c.prefKey, int(c.prefValue.number));
    else eng::Prefs::SetString(c.prefKey, c.prefValue.text);
    // Asks about the last write, so no other write may come between the set above and this check.
    if (!eng::Prefs::LastWriteSucceeded()) {
        error = "the store refused the write (see the log)";
        return false;
    }
    return true;
}

std::string ShowActual(const SubjectValue& a) {
    const ScriptValue& v = a.value;
    // The number must be a whole index inside the list before it is cast and used. With the names
    // Idle and Run, 1 shows as "Run" plus the number; 1.5, -1 or 2 show as the plain number.
    if (v.kind == ScriptValue::Kind::Number && !a.enumNames.empty() && v.number >= 0 &&
        v.number < double(a.enumNames.size()) && v.number == std::floor(v.number))
        return "\"" + a.enumNames[size_t(v.number)] + "\" (" + v.Show() + ")";
    return v.Show();
}

bool CompareValues(const SubjectValue& actual, CompareOp op, const ScriptValue& expected, bool& result,
                   std::string& error) {
    using VK = ScriptValue::Kind;
    // Working copies, because an expected name is replaced by its number below.
    ScriptValue a = actual.value, e = expected;
    // An enum field against a name: compare the numbers.
    if (a.kind == VK::Number && e.kind == VK::String) {
        bool found = false;
        // A name becomes its position in the list: with Idle and Run, an expected "Run" turns into
        // 1. The ordering operators therefore follow the order of the names, not the alphabet.
        for (size_t i = 0; i < actual.enumNames.size(); ++i)
            if (actual.enumNames[i] == e.text) { e = ScriptValue::Number(double(i)); found = true; break; }
        if (!found) {
            error = actual.enumNames.empty()
                        ? "the value is a number; compare it with a number"
                        : "\"" + e.text + "\" is not one of the field's names";
            return false;
        }
    }
    // Must come after the name lookup, which is the only conversion between kinds. From here on
    // both sides have the same kind.
    if (a.kind != e.kind) {
        auto kindName = [](VK k) { return k == VK::Number ? "a number" : k == VK::Bool ? "true/false" : "a string"; };
        error = std::string("the value is ") + kindName(a.kind) + ", not " + kindName(e.kind);
        return false;
    }
    int cmp = 0;  // -1, 0, 1
    switch (a.kind) {
    case VK::Bool:
        if (op != CompareOp::Eq && op != CompareOp::Ne) {
            error = "true/false only compare with == and !=";
            return false;
        }
        cmp = a.boolean == e.boolean ? 0 : 1;
        break;
    case VK::Number: {
        // The tolerance is 0.0001 up to a magnitude of 1 and then grows with the larger value: at
        // 50 it is 0.005. A float field set to 0.3 reads back slightly off as a double and still
        // equals 0.3.
        double tol = 1e-4 * std::max({1.0, std::fabs(a.number), std::fabs(e.number)});
        cmp = std::fabs(a.number - e.number) <= tol ? 0 : (a.number < e.number ? -1 : 1);
        break;
    }
    // Strings compare character by character, so "10" sorts before "9".
    case VK::String: cmp = a.text.compare(e.text) < 0 ? -1 : (a.text == e.text ? 0 : 1); break;
    }
    // Numbers within the tolerance have cmp 0, so < and > are false for them while <= and >= are
    // true.
    switch (op) {
    case CompareOp::Eq: result = cmp == 0; break;
    case CompareOp::Ne: result = cmp != 0; break;
    case CompareOp::Lt: result = cmp < 0; break;
    case CompareOp::Le: result = cmp <= 0; break;
    case CompareOp::Gt: result = cmp > 0; break;
    case CompareOp::Ge: result = cmp >= 0; break;
    }
    return true;
}

}  // namespace app
