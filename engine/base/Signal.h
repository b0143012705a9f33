#pragma once
// A list of callbacks fired together; Connect returns an id for Disconnect.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;
    int Connect(Slot slot) {
        slots_.emplace_back(next_, std::move(slot));
        return next_++;
    }
    void Disconnect(int id) {
        std::erase_if(slots_, [id](auto& s) { return s.first == id; });
    }
    void Clear() { slots_.clear(); }
    // Slots connected while emitting are not called this time; copies guard against removal.
    void Emit(Args... args) const {
        auto copy = slots_;
        for (auto& s : copy) s.second(args...);
    }
    bool Empty() const { return slots_.empty(); }

private:
    std::vector<std::pair<int, Slot>> slots_;
    int next_ = 1;
};

}  // namespace eng
