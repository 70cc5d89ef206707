#pragma once
// Sprite: a picture the UI shows, named by its resource path ("Icon/skin_1" for
// assets/Icon/skin_1.png). Load it with Resources::Load<Sprite>(path); a missing file gives
// none and one log line. The renderer turns the path into a texture itself.

#include <string>

namespace hh {

class Sprite {
public:
    Sprite(std::string path, int width, int height)
        : path_(std::move(path)), width_(width), height_(height) {}

    const std::string& path() const { return path_; }
    // Pixel size of the picture; 0 when the file does not say.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string path_;
    int width_;
    int height_;
};

}  // namespace hh
