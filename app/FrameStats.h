#pragma once
// FrameStats: the window runner's frame-time record. Each frame adds the time the loop spent on
// it (events, simulation, drawing and presenting; not the frame-cap sleep); at exit the summary
// goes to a JSON file (--frame-stats FILE), so frame rate is measured without outside tools.
#include <string>
#include <vector>

namespace app {

class FrameStats {
public:
    struct Summary {
        int frames = 0;
        double seconds = 0;      // wall time from the first frame to the last
        double fps = 0;          // presented frames per second of wall time
        double meanMs = 0, medianMs = 0, p95Ms = 0, p99Ms = 0, worstMs = 0;
    };

    void AddFrame(double workSeconds, double wallSecondsSoFar);
    Summary Summarize() const;
    std::string Json() const;
    // False with `error` set when the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;

private:
    std::vector<double> frameMs_;
    double wallSeconds_ = 0;
};

}  // namespace app
