#pragma once
// FrameWiring: joins the floors that must not know each other. The renderer draws what the
// interface and the blob shadows push into its frames; every engine installs them when it is
// made (installing twice changes nothing).
namespace eng {

class FrameWiring {
public:
    static void Install();
};

}  // namespace eng
