#include <cstdio>
#include <regex>

#include <SDL.h>
#include <SDL_image.h>

#include "support/engine_test.h"
#include "support/project_folder.h"

namespace {

struct PlayRun {
    int status;
    std::string output;
};

/// Plays the showcase script in a folder of its own, where its shots land.
PlayRun PlayShowcase(const std::filesystem::path& folder) {
    const std::string command = fmt::format("cd {} && {} --scene showcase {} 2>&1", folder.string(), PARAPET_PLAYTEST,
                                            (ProjectFolder() / "tests/play/showcase.txt").string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// A picture's pixels as red, green, blue and alpha from 0 to 1, from the top row down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color> pixels;

    static Picture Load(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return {};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        Picture picture{rgba->w, rgba->h, {}};
        const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                const uint8_t* p = bytes + y * rgba->pitch + x * 4;
                picture.pixels.push_back(engine::Color::FromBytes(p[0], p[1], p[2], p[3]));
            }
        }
        SDL_FreeSurface(rgba);
        return picture;
    }

    /// How many pixels of the box, in pixels from the top-left corner, pass the test.
    int Count(engine::Vec2i from, engine::Vec2i to, const std::function<bool(engine::Color)>& test) const {
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) count += test(pixels[y * width + x]);
        }
        return count;
    }

    /// The mean of red, green and blue over the box.
    float Brightness(engine::Vec2i from, engine::Vec2i to) const {
        float sum = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const engine::Color c = pixels[y * width + x];
                sum += (c.r + c.g + c.b) / 3;
            }
        }
        return sum / static_cast<float>((to.x - from.x) * (to.y - from.y));
    }
};

/// The bright orange and yellow of flames, which nothing else near the campfire has.
bool IsFlame(engine::Color c) {
    return c.r > 0.9f && c.g > 0.45f && c.b < 0.6f && c.r - c.b > 0.4f;
}

/// The hits counted on the kit's text in the last state report.
int LastHitCount(const std::string& output) {
    int hits = -1;
    const std::regex counted(R"re("Hits: (\d+)")re");
    for (auto match = std::sregex_iterator(output.begin(), output.end(), counted); match != std::sregex_iterator();
         ++match)
        hits = std::stoi((*match)[1]);
    return hits;
}

TEST(ShowcaseTest, TheWalkerReachesTheGateUnderFireByTheCampfireAndTheButtonBringsDusk) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "parapet-showcase-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    // The script itself expects the arrival at the gate and the dusk that the button brings.
    const PlayRun run = PlayShowcase(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GE(LastHitCount(run.output), 2) << run.output;

    const Picture hit = Picture::Load(folder / "showcase_hit.png");
    const Picture gate = Picture::Load(folder / "showcase_gate.png");
    const Picture dusk = Picture::Load(folder / "showcase_dusk.png");
    ASSERT_EQ(hit.width, 540);
    ASSERT_EQ(dusk.height, 960);
    // The campfire stands at the lower left; its flames are particles.
    const engine::Vec2i fireFrom{0, 560}, fireTo{140, 720};
    EXPECT_GT(hit.Count(fireFrom, fireTo, IsFlame), 40);
    EXPECT_GT(gate.Count(fireFrom, fireTo, IsFlame), 40);
    // Between the kit's panel and its button the scene is far darker at dusk.
    const engine::Vec2i sceneFrom{0, 200}, sceneTo{540, 820};
    EXPECT_LT(dusk.Brightness(sceneFrom, sceneTo), gate.Brightness(sceneFrom, sceneTo) - 0.1f);
    std::filesystem::remove_all(folder);
}

}  // namespace
