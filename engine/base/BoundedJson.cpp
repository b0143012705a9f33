/*
 * Reads JSON text in two passes: PathWalker follows the parser's events and can stop it early, and
 * only when it accepts the text does a second parse build the document. The walker keeps one frame
 * for each open array or object, and those frames supply both the nesting depth and the path named
 * in a failure. Parse turns the walker's findings, or an exception from the second pass, into the
 * Failure it hands back.
 */
#include "engine/base/BoundedJson.h"

#include <vector>

namespace eng {

namespace {

using nlohmann::json;

// Walks the document as the parser reads it, keeping the path to the current value. It builds
// nothing; the parser it is handed to keeps its own stack on the heap, so depth costs no stack.
class PathWalker : public nlohmann::json_sax<json> {
public:
    explicit PathWalker(int maxDepth) : maxDepth_(maxDepth) {}

    bool tooDeep = false;
    std::string error;
    std::string where;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& k) override {
        frames_.back().key = k;
        frames_.back().haveKey = true;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& ex) override {
        where = Path();
        if (ex.id == 406) error = "expected a number a double can hold (not " + token + ")";
        else error = std::string("not valid JSON (") + ex.what() + ")";
        return false;
    }

private:
    // One open container. In an array, index counts the elements already finished, so it is also
    // the index of the one being read.
    struct Frame {
        bool array = false;
        size_t index = 0;
        bool haveKey = false;
        std::string key;
    };
    std::vector<Frame> frames_;
    int maxDepth_;

    std::string Path() const {
        std::string p;
        for (const Frame& f : frames_) {
            if (f.array) p += "[" + std::to_string(f.index) + "]";
            else if (f.haveKey) p += (p.empty() ? "" : ".") + f.key;
        }
        return p;
    }
    // Counts a finished value in the enclosing array. Close calls it after popping, so in [[1],2]
    // the inner array raises the outer index to 1 before 2 is read.
    bool Value() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        return true;
    }
    bool Open(bool array) {
        // Tested before the push, so the path names the refused container: with maxDepth 2, the
        // third bracket of [[[ fails at [0][0].
        if (int(frames_.size()) >= maxDepth_) {
            where = Path();
            tooDeep = true;
            error = "expected arrays and objects nested at most " + std::to_string(maxDepth_) + " deep";
            return false;
        }
        Frame f;
        f.array = array;
        frames_.push_back(std::move(f));
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return Value();
    }
};

}  // namespace

bool BoundedJson::Parse(const std::string& text, int maxDepth, json& out, Failure& failure) {
    PathWalker walker(maxDepth);
    if (!json::sax_parse(text, &walker)) {
        failure = {walker.where, walker.error.empty() ? "not valid JSON" : walker.error};
        return false;
    }
    try {
        // The assignment runs only once parse has returned, so an exception leaves out as it was.
        out = json::parse(text);
    } catch (const json::exception& e) {
        failure = {"", std::string("not valid JSON (") + e.what() + ")"};
        return false;
    }
    return true;
}

}  // namespace eng
