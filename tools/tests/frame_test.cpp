/*
 * Runs the built program as a child process and judges it from outside, by exit status, error text
 * and the PNG files it leaves. Each test gets its own scratch folder, which is the child's working
 * directory, so relative paths in the options land there. The test process keeps its own working
 * directory, where the reference pictures are looked up under `data`. One group compares drawn
 * frames with those pictures within a tolerance; the others check file output and failure
 * messages.
 */
#include "test_support/scratch.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <png.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>

namespace {

struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::array<std::uint8_t, 4>> pixels; ///< red, green, blue, alpha
};

Picture read_png(const std::filesystem::path& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
    // Must be set between the two read calls: the first fills in the size, the second converts to
    // this format, giving four bytes a pixel to match `pixels`. The row stride of 0 below means
    // rows without padding.
    image.format = PNG_FORMAT_RGBA;
    Picture picture{image.width, image.height};
    picture.pixels.resize(image.width * image.height);
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) << path;
    return picture;
}

class Frame : public testing::Test {
protected:
    /// The exit status of a run in `folder`; -1 when it crashed.
    int run(std::string_view options, std::string_view environment = "") const {
        // The `cd` happens in the child shell only. `exec` lets the program take the shell's
        // place, so a fatal signal reaches `status` as a signal and not as an ordinary exit code
        // above 128. The options stay unquoted so that the shell splits them into words.
        const int status = std::system(fmt::format("cd '{}' && exec env {} '{}' {} 2>errors", folder.path().native(),
                                                   environment, NORVANE_FRAME, options)
                                           .c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Holds the last run only, since each run truncates the file.
    std::string errors() const { return test_support::content_of(folder / "errors"); }

    const test_support::ScratchFolder folder;
};

/// The pictures in data come from a separate calculation in double precision.
struct Reference {
    // Serves as both the picture's file name and the test's name, so it must be unique and keep to
    // letters, digits and underscores.
    const char* name;
    const char* options;
    const char* tuning;
};

const Reference references[] = {
    {"globe", "", "{}"},
    {"middle_distance", "--distance 12000000", R"({"show/day and night": 0})"},
    {"ice_age_dusk", "--latitude 50 --longitude 100 --distance 6000000",
     R"({"preset": "Ice age", "time/day offset": 120})"},
    {"low_sun_close_up", "--latitude 30 --longitude 122 --distance 100000",
     R"({"show/scale": 0, "show/world time": 0})"},
    {"flat_window", "--projection 1 --window 0.5,0.2,0.9,0.55", "{}"},
    {"wind", "--distance 4000000", R"({"paint/show wind": 1})"},
    {"sun_behind", "--latitude 20 --longitude 90 --distance 20000000", R"({"show/day and night": 0})"},
};

class ReferenceFrame : public Frame, public testing::WithParamInterface<Reference> {};

TEST_P(ReferenceFrame, LooksTheSame) {
    const auto [name, options, tuning] = GetParam();
    test_support::write_file(folder / "tuning.json", tuning);
    ASSERT_EQ(run(fmt::format("--out . --time 1782032400 --size 340x300 --tuning tuning.json {}", options)), 0)
        << errors();

    const auto drawn = read_png(folder / "frame-00001.png").pixels;
    const auto expected = read_png(fmt::format("data/{}.png", name)).pixels;
    // Stops here on a mismatch, because the loop indexes both pictures with one index.
    ASSERT_EQ(drawn.size(), expected.size());
    double squares = 0;
    double far_off = 0;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        int worst = 0;
        for (int channel = 0; channel < 4; ++channel) {
            const int error = std::abs(drawn[index][channel] - expected[index][channel]);
            squares += error * error;
            worst = std::max(worst, error);
        }
        // Counts a pixel once, however many of its channels are off by more than 8.
        far_off += worst > 8;
    }
    // 47 decibels allows a mean squared error of about 1.3, from 65025 / 10^4.7. Identical
    // pictures divide by zero in floating point, which gives infinity and passes.
    EXPECT_GE(10 * std::log10(255 * 255 / (squares / 3 / drawn.size())), 47) << "peak signal to noise, in decibels";
    // At 340x300 this allows 306 of 102000 pixels, which catches small local faults that the mean
    // would hide.
    EXPECT_LE(far_off / drawn.size(), 0.003);
}

INSTANTIATE_TEST_SUITE_P(, ReferenceFrame, testing::ValuesIn(references),
                         [](const auto& test) { return test.param.name; });

TEST_F(Frame, WritesTheFramesAskedForIntoANewFolder) {
    ASSERT_EQ(run("--out new/folder --frames 2 --distance 10 --latitude -30"), 0) << errors();
    EXPECT_EQ(errors(), "");
    for (const char* name : {"frame-00001.png", "frame-00002.png"}) {
        const Picture picture = read_png(folder / "new/folder" / name);
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(680U, 600U));
    }
    EXPECT_FALSE(exists(folder / "new/folder/frame-00003.png"));
}

TEST_F(Frame, SaysWhyItFails) {
    // A plain file, so that `file/below` cannot become a folder.
    test_support::write_file(folder / "file", "");
    const struct {
        const char* options;
        const char* reason;
        const char* environment = "";
    } cases[] = {
        {"", "--out"},
        {"--out . --colour red", "--colour"},
        {"--out . --frames -1", "--frames"},
        {"--out . --size 640", "--size"},
        {"--out . --size 640x0", "--size"},
        {"--out . --time nan", "--time"},
        {"--out . --projection 2", "--projection"},
        {"--out . --window 0,0,1,1,1", "--window"},
        {"--out . --window 0.5,0,0.5,1", "--window"},
        {"--out . --distance 10 --size 1000000x1", "the offscreen frame could not be made"},
        {"--out file/below --distance 10 --size 8x8", "the frame file could not be written"},
        {"--out . --distance 10", "no gpu to draw with", "__EGL_VENDOR_LIBRARY_FILENAMES=/none"},
        {"--out . --distance 10", "no gpu to draw with: this machine has no Metal device",
         "MESA_GL_VERSION_OVERRIDE=3.1"},
    };
    for (const auto& [options, reason, environment] : cases) {
        // Above 0 rules out both success and the -1 of a crash.
        EXPECT_GT(run(options, environment), 0) << options;
        EXPECT_THAT(errors(), testing::HasSubstr(reason));
    }
    EXPECT_FALSE(exists(folder / "frame-00001.png"));
}

} // namespace
