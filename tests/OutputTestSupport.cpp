/*
 * Helpers shared by the output tests. It decodes a PNG with libpng's simplified API, makes a
 * temporary folder with mkdtemp that deletes itself, reads and writes whole files through streams,
 * creates a full device and a standard output link inside such a folder, and lists a folder's
 * names in sorted order.
 */
#include "OutputTestSupport.h"

#include <png.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dimmerlin {

TBitmap DecodePng(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reading the header fills in the width and height, which size the bitmap before any pixels
    // are decoded.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return {};
    }
    image.format = PNG_FORMAT_BGRA;
    TBitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 lets libpng use width × 4 bytes, so the rows are taken to follow one
    // another from Row(0).
    if (!png_image_finish_read(&image, nullptr, bitmap.Row(0), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    return bitmap;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dimmerlin-test-XXXXXX");
    // mkdtemp replaces the XXXXXX in place, writing into the string's own buffer.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload taking an error code keeps the destructor from throwing.
    std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string FullDevice(const ScratchFolder& folder) {
    if (geteuid() != 0) {
        return "/dev/full"; // safe: only root may replace it
    }
    const std::string node = folder / "full";
    // Failing to make the node throws, so a test never runs against the wrong path.
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        throw std::runtime_error("cannot make a full device in the scratch folder");
    }
    return node;
}

std::string StandardOutputLink(const ScratchFolder& folder) {
    const std::string link = folder / "stdout";
    // The link's text resolves, in whichever process opens it, to that process's own descriptor 1.
    if (symlink("/proc/self/fd/1", link.c_str()) != 0) {
        throw std::runtime_error("cannot make a link to standard output");
    }
    return link;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* directory = opendir(folder.c_str());
    // A folder that cannot be opened gives an empty list.
    if (!directory) {
        return names;
    }
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(directory);
    // std::string compares char as unsigned, so this sorts by raw bytes.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace dimmerlin
