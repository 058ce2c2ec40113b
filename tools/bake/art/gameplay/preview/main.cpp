// Paints the gameplay sheets and lays their frames out over a sky, so that a painter can judge them side by side:
// vorlan-art-preview OUTPUT-FOLDER SCALE SHEET... writes SHEET.png for each sheet whose image path holds SHEET.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "SheetPainter.h"
#include "kit/Color.h"
#include "kit/Noise.h"
#include "sheets/Catalogue.h"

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
        // The row breaks before a picture that would pass WIDE. Three 512-pixel frames would start
        // at x 8, 528 and 1048, but 1048 + 512 + 8 is over 1400, so the third opens a second row
        // at y 528. A picture wider than WIDE gets a row to itself and widens the canvas.
        if (x + p.width() + gap > WIDE) x = gap, y += rowHeight + gap, rowHeight = 0;
        spots.push_back({x, y});
        x += p.width() + gap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, p.height());
        // Reckoned again after each picture, because a later one in the same row may be taller.
        height = y + rowHeight + gap;
    }
    std::vector<unsigned char> bytes(std::size_t(width) * height * 3);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // Squares of 32 pixels alternate between the sky and a tone a fifth darker, so that
            // faint paint can be judged on both.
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
                // The paint is premultiplied, so it is added whole and only the backdrop is
                // weighed by 1 - a. White at alpha .25 over a byte of 100 gives 63.75 + 75, stored
                // as 139. The clamp is needed because channels may pass 1, and a float outside a
                // byte's range must not be cast to one.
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
    if (argc < 3) {
        std::fprintf(stderr,
                     "vorlan-art-preview: give the folder to write into, the scale 1, 2 or 4, and sheet names\n");
        return 2;
    }
    std::string folder = argv[1];
    int scale = std::stoi(argv[2]);
    PainterRegistry painters;
    addGameplayPainters(painters);
    for (int k = 3; k < argc; ++k) {
        std::string name = argv[k];
        // "sheet:first-last" paints only those frames.
        int first = 1, last = 1 << 20;
        if (auto colon = name.find(':'); colon != std::string::npos) {
            // The range must be read before the name is cut below. "ray:3-5" paints frames 3 to 5;
            // "ray:3" sets first alone and runs to the sheet's end, since last keeps its huge
            // default.
            std::sscanf(name.c_str() + colon + 1, "%d-%d", &first, &last);
            name = name.substr(0, colon);
        }
        for (const vorlan::SheetInfo* info : vorlan::TBL_SHEETS) {
            if (info->sheet.image.find(name) == std::string_view::npos) continue;
            const SheetPainter* painter = painters.find(info->sheet);
            if (!painter) continue;
            auto start = std::chrono::steady_clock::now();
            // One slot a frame, sized before the threads start and not resized while they run, so
            // each worker writes its own elements without a lock.
            std::vector<Image> pictures(std::size_t(info->frameCount()));
            std::vector<std::thread> workers;
            // Hands each frame number to one worker, so a slow frame doesn't hold up the rest. One
            // painter serves six threads at once, so its paint must not change shared state
            // unguarded.
            std::atomic<int> next{1};
            for (int t = 0; t < 6; ++t)
                workers.emplace_back([&] {
                    // A worker stops at the first number past the last frame. Numbers outside
                    // first to last are used up too, but their slots stay empty images.
                    for (int n; (n = next++) <= info->frameCount();)
                        if (n >= first && n <= last) pictures[std::size_t(n - 1)] = painter->paint(n, scale);
                });
            // The workers write into pictures through references, so all must have ended before it
            // is read.
            for (auto& w : workers) w.join();
            std::printf("%s: %.2f s\n", name.c_str(),
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            std::vector<Image> shown;
            for (auto& p : pictures)
                if (!p.empty()) shown.push_back(p);
            write(folder + "/" + name + ".png", shown, Color::hex(0x644470));
        }
    }
}
