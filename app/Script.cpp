/*
 * Turns script text into a list of typed commands. ParseScript goes line by line: Tokenize cuts
 * the line into words and quoted strings, then ParseLine picks the command by its first word,
 * checks the token count and passes seconds, numbers and conditions to the smaller parsers. Those
 * say only what is wrong, and ParseScript puts the line number in front. Names of objects,
 * components, fields and scenes are kept as text and not looked up here, so a misspelled one still
 * parses.
 */
#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {

namespace {
struct Token {
    // Holds the text without its quotes and with escapes resolved.
    std::string text;
    // Kept because the text alone cannot tell the string "5" from the number 5, or "true" from
    // true.
    bool quoted = false;
};

// Splits a line into words and "quoted strings" (with \" and \\ escapes); '#' outside quotes
// starts a comment.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        // Tested only where a token would start, so the '#' in a word like a#b stays part of that
        // word.
        if (c == '#') break;
        Token t;
        // A quote opens a string only at the start of a token; in ab"c it is an ordinary
        // character. The closing quote ends the token even with no blank after it.
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // The character after a backslash is taken as it stands, so \n gives the letter n
                // and not a line break.
                if (d == '\\' && i < line.size()) { t.text += line[i++]; continue; }
                if (d == '"') { closed = true; break; }
                t.text += d;
            }
            // A string cannot run on to the next line, as this function sees one line at a time.
            if (!closed) { error = "unclosed quote"; return false; }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return true;
}

// Writes `v` even when it returns false, so callers must not use it then.
bool ParseNumber(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // Refuses trailing text such as "3s", and also inf, nan and overflow: 1e999 becomes infinity.
    return *end == 0 && std::isfinite(v);
}

// Goes through a double, so 1e3 is accepted as 1000 while 2.5 is refused, its floor being 2.
bool ParseInt(const std::string& s, int& v) {
    double d;
    // The store's int range, no narrower (a balance at the int maximum must be writable).
    if (!ParseNumber(s, d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return false;
    // The range test comes first because converting a double outside int's range is undefined.
    // Within it the result is exact.
    v = int(d);
    return true;
}

bool ParseSeconds(const Token& t, double& v, std::string& error) {
    if (t.quoted || !ParseNumber(t.text, v) || v < 0) {
        error = "expected a number of seconds, got \"" + t.text + "\"";
        return false;
    }
    return true;
}

// Quotes decide first, so "true" and "3" in quotes stay strings. A bare word is an error and not a
// string: `expect scene == Menu` needs quotes around Menu.
bool ParseValue(const Token& t, ScriptValue& v, std::string& error) {
    if (t.quoted) { v = ScriptValue::String(t.text); return true; }
    if (t.text == "true" || t.text == "false") { v = ScriptValue::Bool(t.text == "true"); return true; }
    double d;
    if (ParseNumber(t.text, d)) { v = ScriptValue::Number(d); return true; }
    error = "expected a number, true, false or a \"quoted string\", got " + t.text;
    return false;
}

// Leaves `op` untouched when nothing matches.
bool ParseOp(const std::string& s, CompareOp& op) {
    static const std::pair<const char*, CompareOp> ops[] = {
        {"==", CompareOp::Eq}, {"!=", CompareOp::Ne}, {"<", CompareOp::Lt},
        {"<=", CompareOp::Le}, {">", CompareOp::Gt}, {">=", CompareOp::Ge}};
    for (auto& [t, o] : ops)
        if (s == t) { op = o; return true; }
    return false;
}

// SUBJECT OP VALUE from tokens [begin, end).
bool ParseCondition(const std::vector<Token>& t, size_t begin, size_t end, Condition& c, std::string& error) {
    if (begin >= end) { error = "missing condition"; return false; }
    const std::string& kind = t[begin].text;
    // Number of tokens between the subject word and the operator.
    size_t args = 0;
    Subject& s = c.subject;
    if (kind == "text") { s.kind = Subject::Kind::Text; args = 1; }
    else if (kind == "shown") { s.kind = Subject::Kind::Shown; args = 1; }
    else if (kind == "field") { s.kind = Subject::Kind::Field; args = 2; }
    else if (kind == "pref") { args = 2; }
    else if (kind == "scene") { s.kind = Subject::Kind::Scene; args = 0; }
    else if (kind == "played") { s.kind = Subject::Kind::Played; args = 1; }
    else if (kind == "ad") { s.kind = Subject::Kind::Ad; args = 0; }
    else {
        error = "unknown subject \"" + kind + "\" (text, shown, field, pref, scene, played, ad)";
        return false;
    }
    // One subject word, its arguments, then operator and value: `field Car Body.mass > 3` has 1 +
    // 2 + 2 = 5 tokens. The indexing below relies on this check.
    if (end - begin != 1 + args + 2) {
        error = "a condition is SUBJECT OP VALUE; \"" + kind + "\" takes " + std::to_string(args) +
                (args == 1 ? " argument" : " arguments");
        return false;
    }
    const Token* a = &t[begin + 1];
    switch (s.kind) {
    case Subject::Kind::Text:
    case Subject::Kind::Shown: s.object = a[0].text; break;
    case Subject::Kind::Field: {
        s.object = a[0].text;
        // Splits at the first dot, so a.b.c is component a and field b.c. A dot at either end
        // would leave one half empty and is refused.
        auto dot = a[1].text.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == a[1].text.size()) {
            error = "field wants COMPONENT.FIELD, got \"" + a[1].text + "\"";
            return false;
        }
        s.component = a[1].text.substr(0, dot);
        s.field = a[1].text.substr(dot + 1);
        break;
    }
    case Subject::Kind::Played: s.key = a[0].text; break;
    default:
        // scene and ad reach this branch too, but have no arguments to store.
        if (kind == "pref") {
            if (a[0].text == "int") s.kind = Subject::Kind::PrefInt;
            else if (a[0].text == "string") s.kind = Subject::Kind::PrefString;
            else if (a[0].text == "has") s.kind = Subject::Kind::PrefHas;
            else { error = "pref wants int, string or has, got \"" + a[0].text + "\""; return false; }
            s.key = a[1].text;
        }
        break;
    }
    if (!ParseOp(t[end - 2].text, c.op)) {
        error = "unknown comparison \"" + t[end - 2].text + "\" (== != < <= > >=)";
        return false;
    }
    return ParseValue(t[end - 1], c.value, error);
}

// Needs at least one token; ParseScript skips blank and comment lines before calling. Only the
// fields of the command's own kind are filled.
bool ParseLine(const std::vector<Token>& t, ScriptCommand& c, std::string& error) {
    using K = ScriptCommand::Kind;
    const std::string& cmd = t[0].text;
    size_t n = t.size();
    // Counts the command word as well. It must run before any t[1] or later is read, as it is the
    // bounds check for those.
    auto want = [&](size_t count, const char* usage) {
        if (n == count) return true;
        error = std::string("usage: ") + usage;
        return false;
    };
    if (cmd == "wait") {
        c.kind = K::Wait;
        return want(2, "wait SECONDS") && ParseSeconds(t[1], c.seconds, error);
    }
    if (cmd == "wait-until") {
        c.kind = K::WaitUntil;
        c.seconds = kDefaultWaitUntilTimeout;
        size_t end = n;
        // The two trailing tokens are cut off before the condition is parsed. In `wait-until scene
        // == "Menu" timeout 5`, n is 6, so seconds becomes 5 and end becomes 4, leaving tokens 1
        // to 3 as the condition. A quoted "timeout" is not taken for the keyword.
        if (n >= 3 && t[n - 2].text == "timeout" && !t[n - 2].quoted) {
            if (!ParseSeconds(t[n - 1], c.seconds, error)) return false;
            end = n - 2;
        }
        return ParseCondition(t, 1, end, c.condition, error);
    }
    if (cmd == "expect") {
        c.kind = K::Expect;
        return ParseCondition(t, 1, n, c.condition, error);
    }
    if (cmd == "click") {
        c.kind = K::Click;
        if (!want(2, "click OBJECT")) return false;
        c.object = t[1].text;
        return true;
    }
    if (cmd == "tap") {
        c.kind = K::Tap;
        if (!want(2, "tap OBJECT")) return false;
        c.object = t[1].text;
        return true;
    }
    if (cmd == "key") {
        if (!want(3, "key down|up|press KEYNAME")) return false;
        if (t[1].text == "down") c.kind = K::KeyDown;
        else if (t[1].text == "up") c.kind = K::KeyUp;
        else if (t[1].text == "press") c.kind = K::KeyPress;
        else { error = "key wants down, up or press, got \"" + t[1].text + "\""; return false; }
        c.key = eng::KeyFromName(t[2].text);
        if (c.key == eng::Key::Unknown) { error = "unknown key \"" + t[2].text + "\""; return false; }
        return true;
    }
    if (cmd == "press" || cmd == "release" || cmd == "hold") {
        c.kind = cmd == "press" ? K::Press : cmd == "release" ? K::Release : K::Hold;
        // hold has one token more than the other two, its seconds, which are read last, once the
        // input name is known to be good.
        if (c.kind == K::Hold ? !want(3, "hold INPUT SECONDS") : !want(2, "press|release INPUT")) return false;
        if (!eng::DriveControlFromName(t[1].text, c.input)) {
            error = "unknown input \"" + t[1].text + "\" (gas brake left right nitro handbrake)";
            return false;
        }
        return c.kind != K::Hold || ParseSeconds(t[2], c.seconds, error);
    }
    if (cmd == "touch") {
        c.kind = K::Touch;
        if (!want(5, "touch ID down|move|up X Y")) return false;
        // Negative IDs are refused.
        if (!ParseInt(t[1].text, c.touchId) || c.touchId < 0) { error = "touch ID must be a whole number >= 0"; return false; }
        if (t[2].text == "down") c.touchAction = eng::TouchAction::Down;
        else if (t[2].text == "move") c.touchAction = eng::TouchAction::Move;
        else if (t[2].text == "up") c.touchAction = eng::TouchAction::Up;
        else { error = "touch wants down, move or up, got \"" + t[2].text + "\""; return false; }
        double x, y;
        if (!ParseNumber(t[3].text, x) || !ParseNumber(t[4].text, y)) { error = "touch X Y must be numbers"; return false; }
        c.x = float(x);
        c.y = float(y);
        return true;
    }
    if (cmd == "pref") {
        c.kind = K::PrefSet;
        // Both failures give the same usage text, and t[1] is read only once the count is right.
        if (!want(5, "pref set int|string KEY VALUE") || t[1].text != "set") {
            error = "usage: pref set int|string KEY VALUE";
            return false;
        }
        c.prefKey = t[3].text;
        if (t[2].text == "int") {
            int v;
            // A quoted number is refused here, while a string value may be written with or without
            // quotes.
            if (t[4].quoted || !ParseInt(t[4].text, v)) { error = "pref set int wants a whole number, got " + t[4].text; return false; }
            c.prefIsInt = true;
            c.prefValue = ScriptValue::Number(v);
        } else if (t[2].text == "string") {
            c.prefIsInt = false;
            c.prefValue = ScriptValue::String(t[4].text);
        } else {
            error = "pref set wants int or string, got \"" + t[2].text + "\"";
            return false;
        }
        return true;
    }
    // The count of 1 refuses extra words, as in `quit now`.
    if (cmd == "restart") { c.kind = K::Restart; return want(1, "restart"); }
    if (cmd == "quit") { c.kind = K::Quit; return want(1, "quit"); }
    if (cmd == "ad") {
        if (!want(2, "ad watch|close")) return false;
        if (t[1].text == "watch") c.kind = K::AdWatch;
        else if (t[1].text == "close") c.kind = K::AdClose;
        else { error = "ad wants watch or close, got \"" + t[1].text + "\""; return false; }
        return true;
    }
    if (cmd == "screenshot") {
        c.kind = K::Screenshot;
        if (!want(2, "screenshot PATH")) return false;
        c.path = t[1].text;
        return true;
    }
    error = "unknown command \"" + cmd + "\"";
    return false;
}
}  // namespace

// Used for the expected value in failure messages.
std::string ScriptValue::Show() const {
    switch (kind) {
    case Kind::Bool: return boolean ? "true" : "false";
    case Kind::String: return "\"" + text + "\"";
    case Kind::Number: {
        std::ostringstream s;
        // Seven significant digits hide the noise of a float widened to double: 0.1f prints as 0.1
        // and not 0.1000000015.
        s.precision(7);
        s << number;
        return s.str();
    }
    }
    return "";
}

// The reverse of ParseOp's table; a new operator belongs in both.
const char* OpText(CompareOp op) {
    switch (op) {
    case CompareOp::Eq: return "==";
    case CompareOp::Ne: return "!=";
    case CompareOp::Lt: return "<";
    case CompareOp::Le: return "<=";
    case CompareOp::Gt: return ">";
    case CompareOp::Ge: return ">=";
    }
    return "?";
}

// Stops at the first bad line with the commands before it still in `out`, so run the script only
// after a true result. An empty text is valid and gives no commands.
bool ParseScript(const std::string& text, Script& out, std::string& error) {
    out.commands.clear();
    // Editors may start the file with a byte-order mark.
    std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so messages match the line numbers an editor shows.
        ++number;
        std::vector<Token> tokens;
        std::string why;
        if (!Tokenize(line, tokens, why)) {
            error = std::to_string(number) + ": " + why;
            return false;
        }
        if (tokens.empty()) continue;
        ScriptCommand c;
        c.line = number;
        c.text = line;
        while (!c.text.empty() && (c.text.back() == '\r' || c.text.back() == ' ')) c.text.pop_back();
        // A quoted first token fails before ParseLine is called and leaves `why` empty, which is
        // what selects the general message below.
        if (tokens[0].quoted || !ParseLine(tokens, c, why)) {
            error = std::to_string(number) + ": " + (why.empty() ? "a line starts with a command" : why);
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

}  // namespace app
