#pragma once
// What an input script can look at: objects by name or path, and the subjects of conditions
// (a widget's text, shown state, a described field, a stored key, the scene, audio plays).
#include <string>
#include <vector>

#include "app/Script.h"

namespace eng {
class GameObject;
}

namespace app {

// OBJECT: a name, or names joined by '/' (each the parent of the next). The first match that is
// active in the hierarchy wins, else the first match; the active scene comes before the
// persistent objects. nullptr when nothing matches.
eng::GameObject* FindScriptObject(const std::string& nameOrPath);

struct SubjectValue {
    ScriptValue value;
    std::vector<std::string> enumNames;  // a field of a named enum: its value names
};

// The subject's value now; false with `error` when it cannot be read (no such object, field...).
bool ReadSubject(const Subject& subject, SubjectValue& out, std::string& error);

// actual OP expected. Numbers compare with a small tolerance (fields are floats); an enum field
// compares with a "Name" through its value names. false with `error` when the two cannot be
// compared (a string with a number, a bool with <).
bool CompareValues(const SubjectValue& actual, CompareOp op, const ScriptValue& expected, bool& result,
                   std::string& error);

// The actual value as a message shows it (an enum field by name and number).
std::string ShowActual(const SubjectValue& actual);

// Sets a stored key; false with `error` when the write did not reach the store.
bool SetPref(const ScriptCommand& c, std::string& error);

}  // namespace app
