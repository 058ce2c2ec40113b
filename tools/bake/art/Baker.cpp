/*
 * Decides which sheets and plain pictures need painting, paints them on a pool of threads and
 * writes the results. bake hashes what a picture depends on and compares that with the stamp kept
 * from an earlier run; a mismatch, a lost output or a forced run makes a job. Each frame and scale
 * of a sheet is its own task, and the last one to finish posts writeAtlas, which packs, writes and
 * then keeps the stamp. All hashing ends before the first task is posted, so an unreadable input
 * stops the run before anything is painted.
 */
#include "Baker.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include "Atlas.h"
#include "ContactSheet.h"
#include "FrameDefinition.h"
#include "PictureFile.h"
#include "TaskPool.h"
#include "sheets/Catalogue.h"

namespace vorlan::bake {

namespace {

/// Raised when the packing or the files change, so that every sheet is written afresh.
constexpr int BAKER_VERSION = 1;

using Clock = std::chrono::steady_clock;

// Running FNV-style hash: each byte is mixed in by xor and then a multiplication that wraps modulo
// 2^64. The order of the add calls matters, so reordering them changes every stamp and repaints
// everything once.
class Hash {
public:
    void add(std::string_view bytes) {
        for (unsigned char c : bytes) value_ = (value_ ^ c) * 1099511628211ull;
        // Closes each item with an extra byte, so that "ab" then "c" does not hash like "a" then
        // "bc".
        value_ = (value_ ^ 0xff) * 1099511628211ull;
    }
    void add(long number) { add(std::to_string(number)); }
    void addFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw std::runtime_error(fmt::format("vorlan: {}: cannot read this input of the art", path.string()));
        // The path counts as well as the content, so an input that is moved or renamed also leads
        // to a repaint.
        add(path.string());
        add(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    std::string text() const { return fmt::format("{:016x}", value_); }

private:
    std::uint64_t value_ = 1469598103934665603ull;
};

// Flattens the image path into one file name, so that all stamps lie side by side:
// "images/ui/a.png" becomes "images_ui_a.png.stamp".
std::string stampName(std::string_view image) {
    std::string name(image);
    for (char& c : name)
        if (c == '/') c = '_';
    return name + ".stamp";
}

// True when the picture can be skipped. A stamp file that is absent or empty fails the read and
// counts as changed. Outputs are only tested for existence, so one edited by hand is kept while a
// deleted one brings a repaint.
bool stampHolds(const BakeOptions& options, std::string_view image, const std::string& stamp,
                const std::vector<std::filesystem::path>& outputs) {
    if (options.force) return false;
    std::ifstream file(options.stamps / stampName(image));
    std::string kept;
    if (!(file >> kept) || kept != stamp) return false;
    for (const auto& output : outputs)
        if (!std::filesystem::exists(output)) return false;
    return true;
}

// Has to come after every output of the image is written: if a write throws first, the new stamp
// is not recorded.
void keepStamp(const BakeOptions& options, std::string_view image, const std::string& stamp) {
    std::filesystem::create_directories(options.stamps);
    std::ofstream(options.stamps / stampName(image)) << stamp << "\n";
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file)
        throw std::runtime_error(fmt::format("vorlan: {}: cannot write the file; is the disk full?", path.string()));
}

// Plain substring match against the image path, with upper and lower case distinct; one matching
// part is enough.
bool wanted(const BakeOptions& options, std::string_view image) {
    if (options.only.empty()) return true;
    for (const std::string& part : options.only)
        if (image.find(part) != std::string_view::npos) return true;
    return false;
}

/// Progress lines, one at a time.
class Progress {
public:
    explicit Progress(int total) : total_(total) {}
    void done(std::string_view what, std::string_view detail, Clock::time_point since) {
        // Held through the print as well as the count, so the lines come out whole and their
        // numbers rise in order.
        std::lock_guard lock(mutex_);
        ++finished_;
        const double seconds = std::chrono::duration<double>(Clock::now() - since).count();
        fmt::print("vorlan-bake-art: [{}/{}] {} {} ({:.1f} s)\n", finished_, total_, what, detail, seconds);
        std::fflush(stdout);
    }

private:
    std::mutex mutex_;
    int total_;
    int finished_ = 0;
};

// Makes sure that a frame has exactly its box before it is cropped or written. An empty picture
// becomes a blank one of the box's size; any other mismatch throws, and the pool hands that error
// to bake's wait.
Image checkedFrame(Image picture, Box box, std::string_view image, int number, int scale) {
    if (picture.empty()) return Image(box.width, box.height);
    if (picture.width() != box.width || picture.height() != box.height)
        throw std::runtime_error(
            fmt::format("vorlan: {}: frame {} at scale {} came out {} x {}, not its box of {} x {}", image, number,
                        scale, picture.width(), picture.height(), box.width, box.height));
    return picture;
}

/// One sheet being painted: its frames come in from many threads, and the last one packs and writes it.
struct SheetJob {
    const SheetInfo* info = nullptr;
    const SheetPainter* painter = nullptr;
    std::string stamp;
    // Sized before any task is posted and not resized afterwards. Each task writes its own slot,
    // [n - 1][s], which is why no lock guards it.
    std::vector<Scaled> frames;
    // Paint tasks still to finish, counted as frames times scales: 10 frames at 3 scales start at
    // 30. A task that throws does not count down, so its sheet is neither packed nor stamped.
    std::atomic<int> remaining = 0;
    Clock::time_point started;
};

// Runs once per sheet, after all its frames are in. The sheet is packed a single time, and the
// pictures and definitions of all scales come from that one layout; s indexes atlas.pictures in
// the order of TBL_SCALES.
void writeAtlas(const SheetJob& job, const BakeOptions& options, Progress& progress) {
    const SheetInfo& info = *job.info;
    const Atlas atlas = packAtlas(info, job.frames);
    for (std::size_t s = 0; s < TBL_SCALES.size(); ++s) {
        writePicture(atlas.pictures[s], options.out / variantPath(info.sheet.image, TBL_SCALES[s]));
        writeText(options.out / variantPath(info.sheet.image, TBL_SCALES[s], ".json"),
                  frameDefinition(info, atlas, TBL_SCALES[s]));
    }
    keepStamp(options, info.sheet.image, job.stamp);
    progress.done(info.sheet.image,
                  fmt::format("{} frames in {} pictures, {} x {}", info.frameCount(), atlas.storedPictures,
                              atlas.size.width, atlas.size.height),
                  job.started);
}

}  // namespace

std::filesystem::path variantPath(std::string_view image, int scale, std::string_view extension) {
    std::filesystem::path path(image);
    const std::string suffix = scale == 1 ? "" : fmt::format("@{}x", scale);
    const std::string ending = extension.empty() ? path.extension().string() : std::string(extension);
    return path.parent_path() / (path.stem().string() + suffix + ending);
}

int bake(const PainterRegistry& painters, const BakeOptions& options) {
    // At least one thread, since with none the posted tasks would never run and wait would not
    // return.
    TaskPool pool(std::max(1, options.threads));
    std::vector<std::unique_ptr<SheetJob>> jobs;
    int missing = 0;
    int unchanged = 0;

    for (const SheetInfo* info : TBL_SHEETS) {
        if (!wanted(options, info->sheet.image)) continue;
        const SheetPainter* painter = painters.find(info->sheet);
        if (!painter) {
            fmt::print("vorlan-bake-art: {} has no painter yet\n", info->sheet.image);
            ++missing;
            continue;
        }
        Hash hash;
        hash.add(BAKER_VERSION);
        hash.add(painter->version());
        for (int n = 1; n <= info->frameCount(); ++n) {
            hash.add(info->frameName(n));
            // Folds width and height into one number, 750 x 450 giving 75000450; this stays
            // unambiguous while heights are below 100000.
            for (int scale : TBL_SCALES) hash.add(info->box(n, scale).width * 100000L + info->box(n, scale).height);
            hash.add(info->trimmed(n));
        }
        for (const auto& input : painter->inputs()) hash.addFile(input);
        std::vector<std::filesystem::path> outputs;
        for (int scale : TBL_SCALES) {
            outputs.push_back(options.out / variantPath(info->sheet.image, scale));
            outputs.push_back(options.out / variantPath(info->sheet.image, scale, ".json"));
        }
        if (stampHolds(options, info->sheet.image, hash.text(), outputs)) {
            ++unchanged;
            continue;
        }
        // Held by pointer because the atomic makes a SheetJob immovable, and because tasks keep
        // its address while the vector may have grown.
        auto job = std::make_unique<SheetJob>();
        job->info = info;
        job->painter = painter;
        job->stamp = hash.text();
        job->frames.resize(info->frameCount());
        job->remaining = info->frameCount() * int(TBL_SCALES.size());
        jobs.push_back(std::move(job));
    }

    struct PictureJob {
        // Points into the registry's vector, which is const here and so does not move its entries
        // during the run.
        const PainterRegistry::PictureEntry* entry;
        std::string stamp;
    };
    std::vector<PictureJob> pictureJobs;
    for (const auto& entry : painters.pictures()) {
        if (!wanted(options, entry.picture.path)) continue;
        Hash hash;
        hash.add(BAKER_VERSION);
        hash.add(entry.painter->version());
        hash.add(entry.picture.box.width * 100000L + entry.picture.box.height);
        hash.add(entry.picture.variants);
        for (const auto& input : entry.painter->inputs()) hash.addFile(input);
        std::vector<std::filesystem::path> outputs;
        for (int scale : TBL_SCALES)
            if (scale == 1 || entry.picture.variants)
                outputs.push_back(options.out / variantPath(entry.picture.path, scale));
        if (stampHolds(options, entry.picture.path, hash.text(), outputs)) {
            ++unchanged;
            continue;
        }
        pictureJobs.push_back({&entry, hash.text()});
    }

    int total = int(jobs.size());
    // A sheet reports progress once, when it is packed, but a plain picture reports once for each
    // scale written.
    for (const PictureJob& job : pictureJobs) total += job.entry->picture.variants ? 3 : 1;
    Progress progress(total);
    if (unchanged) fmt::print("vorlan-bake-art: {} pictures unchanged\n", unchanged);

    for (auto& job : jobs) {
        SheetJob* sheet = job.get();
        // Taken when the tasks are posted, so the seconds shown include time spent waiting in the
        // queue.
        sheet->started = Clock::now();
        // The largest pictures first, so that no thread is left with a long one at the end.
        for (int s = int(TBL_SCALES.size()) - 1; s >= 0; --s)
            for (int n = 1; n <= sheet->info->frameCount(); ++n)
                pool.post([sheet, n, s, &options, &progress, &pool] {
                    const int scale = TBL_SCALES[s];
                    sheet->frames[n - 1][s] =
                        cropVisible(checkedFrame(sheet->painter->paint(n, scale), sheet->info->box(n, scale),
                                                 sheet->info->sheet.image, n, scale),
                                    scale);
                    // Exactly one task sees zero. It posts the packing before it returns and is
                    // itself still counted as unfinished, so the pool cannot look idle in between.
                    if (--sheet->remaining == 0)
                        pool.post([sheet, &options, &progress] { writeAtlas(*sheet, options, progress); });
                });
    }
    for (const PictureJob& job : pictureJobs) {
        const auto started = Clock::now();
        // Shared by the tasks of one picture, which may end in any order; the one that brings it
        // to zero keeps the stamp.
        auto remaining = std::make_shared<std::atomic<int>>(job.entry->picture.variants ? 3 : 1);
        for (int scale : TBL_SCALES) {
            if (scale != 1 && !job.entry->picture.variants) continue;
            pool.post([job, scale, started, remaining, &options, &progress] {
                const Picture& picture = job.entry->picture;
                const int factor = picture.variants ? scale : 1;
                const Box box{picture.box.width * factor, picture.box.height * factor};
                const Image painted = checkedFrame(job.entry->painter->paint(scale), box, picture.path, 1, scale);
                const auto path = variantPath(picture.path, scale);
                writePicture(painted, options.out / path);
                if (--*remaining == 0) keepStamp(options, picture.path, job.stamp);
                progress.done(path.string(), fmt::format("{} x {}", box.width, box.height), started);
            });
        }
    }
    // Contact sheets read the atlases back from disk, so all of them must be written first. The
    // wait ends, even with an error, only when no task is unfinished, so the locals that tasks
    // refer to outlive them.
    pool.wait();

    if (!options.contactSheets.empty())
        for (const SheetInfo* info : TBL_SHEETS)
            if (wanted(options, info->sheet.image) && painters.find(info->sheet))
                pool.post([info, &options] { writeContactSheet(*info, options.out, options.contactSheets); });
    pool.wait();
    return missing;
}

}  // namespace vorlan::bake
