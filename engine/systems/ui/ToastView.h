#pragma once
// ToastView: the component behind eng::Toast: shows its text, fades in and out, hides itself.
#include <string>

#include "engine/scene/Component.h"

namespace eng {

class ToastView : public Component {
public:
    void Show(const std::string& text);
    void OnUpdate() override;
    const std::string& Message() const { return message_; }
    bool Showing() const { return showing_; }

private:
    std::string message_;
    double shownAt_ = 0;
    bool showing_ = false;
};

}  // namespace eng
