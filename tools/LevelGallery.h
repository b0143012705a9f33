#pragma once
// The level gallery of the level checker (--gallery DIR): for each level it draws, off screen, a
// high three-quarter view of the whole course next to a chase view of the car at the level's
// signature set piece, writes them as one PNG (DIR/level_N.png) with a thumbnail a quarter of its
// size (DIR/level_N_thumb.png), and at the end an index page (DIR/index.html) with every level's
// thumbnail, linked to its picture, its title and its difficulty.
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
class GlContext;
}

class LevelGallery {
public:
    // A gallery writing into `dir` (made if missing); nullptr with `error` set when the folder
    // cannot be made or no OpenGL context can be had.
    static std::unique_ptr<LevelGallery> Open(const std::string& dir, std::string& error);
    ~LevelGallery();

    // Draws the level loaded in `engine` (its "GamePlay" scene, before anything moved). Leaves the
    // car where the chase view put it: the caller loads the level again before driving it.
    bool Shoot(eng::Engine& engine, int index);
    bool WriteIndex() const;

    static constexpr int kViewWidth = 800, kViewHeight = 600;  // each of the two views, pixels
    static constexpr int kThumbScale = 4;  // the index page's thumbnails: a quarter of each side

private:
    struct Entry {
        int index;
        std::string title, signature, file, thumb;
        float difficulty;
    };
    LevelGallery() = default;
    std::string dir_;
    std::unique_ptr<eng::GlContext> context_;
    std::vector<Entry> entries_;
};
