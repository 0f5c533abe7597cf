/*
 * Runs the content fuzzer's target over every packaged file of the listed types, which must load,
 * and then over the saved corpus, which only has to return without crashing.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/fuzz/ContentTarget.h"
#include "tests/support/Support.h"

namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The seeds of the content fuzzer, as `tests/fuzz/content-seeds` picks them, load without a fault, and what
/// the fuzzer found replays.
TEST(ContentCorpus, TheBuiltContentLoadsCleanAndTheFuzzersFindingsReplay) {
    const support::ScratchFolder folder;
    const std::set<std::string> read{".csb", ".ExportJson", ".json", ".plist", ".fnt", ".xml"};
    const auto assets = engine::files::packagedAssets();
    int files = 0;
    // An explicit iterator is needed, as a range-based loop gives no access to the call that keeps
    // it out of a folder.
    for (auto entry = std::filesystem::recursive_directory_iterator(assets);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::string name = std::filesystem::relative(entry->path(), assets);
        if (name == "accounts") entry.disable_recursion_pending();
        if (!entry->is_regular_file() || !read.contains(entry->path().extension())) continue;
        // The target takes a relative name, a line break and the content as one input. Corpus
        // files already have that form and are passed on unchanged.
        EXPECT_TRUE(fuzz::loadContent(name + "\n" + contentOf(entry->path()), folder.path())) << name;
        ++files;
    }
    // Keeps the test from passing when the folder is wrong and hardly a file was read.
    EXPECT_GE(files, 200);
    for (const auto& file : std::filesystem::directory_iterator("tests/fuzz/corpus/content"))
        fuzz::loadContent(contentOf(file.path()), folder.path());
}

}  // namespace
