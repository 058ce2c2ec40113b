// Paints the gameplay pictures and lays them out on sheets over a sky, so that a painter can judge them side by
// side: vorlan-art-preview OUTPUT-FOLDER [SCALE]. Each subject goes to its own PNG.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "gameplay/Star.h"
#include "gameplay/Stone.h"
#include "kit/Color.h"

using namespace vorlan::bake;

namespace {

void write(const std::string& path, const std::vector<Image>& pictures, Color sky) {
    int gap = 8, width = gap, height = 0, rowHeight = 0, x = gap, y = gap;
    constexpr int WIDE = 1400;
    struct Spot {
        int x, y;
    };
    std::vector<Spot> spots;
    for (auto& p : pictures) {
        if (x + p.width() + gap > WIDE) x = gap, y += rowHeight + gap, rowHeight = 0;
        spots.push_back({x, y});
        x += p.width() + gap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, p.height());
        height = y + rowHeight + gap;
    }
    std::vector<unsigned char> bytes(std::size_t(width) * height * 3);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            bool check = ((i / 32) + (j / 32)) % 2;
            Color c = check ? sky : sky * .8f;
            bytes[(std::size_t(j) * width + i) * 3 + 0] = (unsigned char)(c.r * 255);
            bytes[(std::size_t(j) * width + i) * 3 + 1] = (unsigned char)(c.g * 255);
            bytes[(std::size_t(j) * width + i) * 3 + 2] = (unsigned char)(c.b * 255);
        }
    for (std::size_t k = 0; k < pictures.size(); ++k)
        for (int j = 0; j < pictures[k].height(); ++j)
            for (int i = 0; i < pictures[k].width(); ++i) {
                const Rgba& p = pictures[k].at(i, j);
                unsigned char* b = &bytes[(std::size_t(spots[k].y + j) * width + spots[k].x + i) * 3];
                float base[3] = {b[0] / 255.f, b[1] / 255.f, b[2] / 255.f};
                float top[3] = {p.r, p.g, p.b};
                for (int c = 0; c < 3; ++c)
                    b[c] = (unsigned char)std::clamp((top[c] + base[c] * (1 - p.a)) * 255.f + .5f, 0.f, 255.f);
            }
    stbi_write_png(path.c_str(), width, height, 3, bytes.data(), width * 3);
}

// Draws a sprite centred on (cx, cy) pixels of the canvas at a scale, tinted and faded as the game would.
void place(Image& canvas, const Image& sprite, float cx, float cy, float scale = 1, float alpha = 1,
           Color tint = {1, 1, 1}) {
    int w = int(float(sprite.width()) * scale), h = int(float(sprite.height()) * scale);
    int x0 = int(cx - float(w) / 2), y0 = int(cy - float(h) / 2);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int x = x0 + i, y = y0 + j;
            if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) continue;
            float sx = std::min(float(i) / scale, float(sprite.width() - 1));
            float sy = std::min(float(j) / scale, float(sprite.height() - 1));
            Rgba p = sprite.at(int(sx), int(sy));
            p = {p.r * tint.r * alpha, p.g * tint.g * alpha, p.b * tint.b * alpha, p.a * alpha};
            canvas.at(x, y) = over(p, canvas.at(x, y));
        }
}

Image gradientSky(int width, int height, Color inner, Color outer) {
    Image out(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            float r = std::hypot(float(i - width / 2), float(j - height / 2)) / float(width) / .42f;
            out.at(i, j) = paint(mix(inner, outer, std::min(r, 1.f)) * .85f, 1);
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "vorlan-art-preview: give the folder to write into, and optionally the scale 1, 2 or 4\n");
        return 2;
    }
    std::string folder = argv[1];
    Noise noise;
    Studio studio{noise, argc > 2 ? std::stof(argv[2]) : 2.f};
    Color sky = Color::hex(0x644470);
    auto timed = [](const char* name, const std::function<std::vector<Image>()>& paint) {
        auto start = std::chrono::steady_clock::now();
        auto pictures = paint();
        std::printf("%s: %.2f s\n", name,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return pictures;
    };
    write(folder + "/stones.png",
          timed("stones",
                [&] {
                    std::vector<Image> out;
                    for (float size : {28.f, 42.f, 64.f})
                        for (int seed = 1; seed <= 3; ++seed) out.push_back(paintStone(studio, size, seed + int(size)));
                    return out;
                }),
          sky);
    write(folder + "/star.png",
          timed("star",
                [&] {
                    std::vector<Image> out{star::glow(studio), star::core(studio)};
                    for (int k = 0; k < 4; ++k) out.push_back(star::halo(studio, k * 6, 24));
                    for (int k = 0; k < 4; ++k) out.push_back(star::body(studio, k * 27, 110));
                    for (int k = 0; k < 12; k += 3) out.push_back(star::flame(studio, k, 12));
                    for (int k = 0; k < 5; ++k) out.push_back(star::blast(studio, k, 5));
                    Image scene = gradientSky(int(300 * studio.scale), int(200 * studio.scale), Color{1, .9f, .3f},
                                              Color{.7f, 0, .2f});
                    for (int k = 0; k < 2; ++k) {
                        float cx = float(scene.width()) * (k ? .72f : .28f), cy = float(scene.height()) / 2;
                        float health = k ? .35f : 1;
                        place(scene, out[0], cx, cy, 2, health);
                        place(scene, out[2], cx, cy, 1, health);
                        place(scene, out[1], cx, cy, .95f);
                        place(scene, out[6], cx, cy, 1, health);
                    }
                    return std::vector<Image>{scene};
                }),
          sky);
}
