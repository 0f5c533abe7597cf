/*
 * Unpacks a zip archive with libzip in three passes: all names are checked, the entries are
 * written into a staging folder beside the destination, and the files are then moved into place.
 * Bad names and damaged entries thus show before the destination is touched. Each step reports by
 * a text, where an empty one means success, and the first failure ends the work.
 */
#include "service/transfer/Package.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <vector>

namespace tarno {
namespace fs = std::filesystem;
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// A relative path that stays below the folder, or an empty one.
fs::path placeOf(const std::string& name) {
    const fs::path path(name);
    // "a/b.txt" passes, while "/a" and "a\b" are refused. A backslash is refused everywhere
    // because it separates folders on some systems only.
    if (name.empty() || path.is_absolute() || path.has_root_name() || name.find('\\') != std::string::npos)
        return {};
    for (const fs::path& part : path) {
        // Refused wherever it stands, so even "a/../b", which would stay inside, is turned down.
        if (part == "..") return {};
    }
    return path.lexically_normal();
}

std::string extract(zip_t* archive, zip_uint64_t index, const fs::path& target) {
    const Entry entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) return zip_strerror(archive);
    std::error_code error;
    // The error is not looked at, since opening the file below fails without its folder.
    fs::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + target.string();
    // Blocks of 65536 bytes keep the memory use independent of the entry's size.
    std::vector<char> block(64 << 10);
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), block.data(), block.size());
        // A damaged entry fails here, at the latest when its checksum is compared at its end.
        if (read < 0) return zip_file_strerror(entry.get());
        if (read == 0) break;
        out.write(block.data(), read);
    }
    // Closed before the test because the last buffered bytes are written only now. An earlier
    // failed write is still remembered by the stream, so one test covers them all.
    out.close();
    return out ? "" : "cannot write " + target.string();
}

/// Moves every file of `from` to the same place below `to`, replacing what is there.
std::string moveInto(const fs::path& from, const fs::path& to) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(from, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // With "game.unpacking" moving into "game", the file "game.unpacking/a/b.txt" lands at
        // "game/a/b.txt".
        const fs::path target = to / fs::relative(it->path(), from);
        if (it->is_directory()) {
            // Folders are created rather than moved, so empty ones arrive too, and files that the
            // package does not name stay.
            fs::create_directories(target, error);
        } else {
            fs::create_directories(target.parent_path(), error);
            if (!error) fs::rename(it->path(), target, error);
        }
        if (error) return error.message();
    }
    // An error while walking ends the loop and is reported here.
    return error ? error.message() : "";
}

}  // namespace

std::string unpackPackage(const fs::path& package, const fs::path& folder) {
    int code = 0;
    const Archive archive(zip_open(package.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code), &zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return why;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<fs::path> places;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        places.push_back(name ? placeOf(name) : fs::path());
        // A single bad or unreadable name refuses the whole package. Past this loop each place
        // belongs to the entry with the same index, and every name is known to be readable.
        if (places.back().empty())
            return std::string("the package names a place outside its folder: ") + (name ? name : "");
    }

    // Unpacked beside the folder first, so that a failure leaves no part of it behind.
    const fs::path staging = folder.parent_path() / (folder.filename().string() + ".unpacking");
    std::error_code error;
    // Clears what an interrupted run may have left, which would otherwise be moved along with the
    // new files.
    fs::remove_all(staging, error);
    std::string why;
    for (zip_int64_t index = 0; index < count && why.empty(); ++index) {
        const fs::path target = staging / places[index];
        // A closing slash marks a folder in a zip archive; it has no content to extract.
        if (std::string(zip_get_name(archive.get(), index, 0)).ends_with('/'))
            fs::create_directories(target, error);
        else
            why = extract(archive.get(), index, target);
    }
    if (why.empty()) {
        fs::create_directories(folder, error);
        why = moveInto(staging, folder);
    }
    // Runs after success and failure alike; its own error does not change the result.
    fs::remove_all(staging, error);
    return why;
}

}  // namespace tarno
