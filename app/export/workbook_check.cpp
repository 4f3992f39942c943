#include "export/workbook_check.h"

#include <minizip/unzip.h>

#include <memory>
#include <optional>

#include "base/regex.h"
#include "platform/paths.h"

namespace quillbay {
namespace {

constexpr unsigned CHUNK_SIZE = 65536;

/// More than any part's last tag.
constexpr std::size_t TAIL_SIZE = 64;

constexpr std::string_view CELL_END = "</c>";
const Regex ROOT_ELEMENT(R"(<([\w:]+))");

std::size_t count_cells(std::string_view xml) {
    std::size_t count = 0;
    for (auto at = xml.find(CELL_END); at != std::string_view::npos; at = xml.find(CELL_END, at + 1)) ++count;
    return count;
}

/// The number of cells in the archive's current part; none when the part is damaged or stops short of closing its
/// root element. It is read in chunks, as a sheet can be far larger than its records.
std::optional<std::size_t> read_part(unzFile archive) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return std::nullopt;
    std::string chunk(CHUNK_SIZE, '\0');
    std::string window;  // The latest chunk, behind the tail of those before it.
    OptionalText root;
    std::size_t cells = 0;
    int size = 0;
    while ((size = unzReadCurrentFile(archive, chunk.data(), CHUNK_SIZE)) > 0) {
        if (window.size() > TAIL_SIZE) window.erase(0, window.size() - TAIL_SIZE);
        const auto counted = count_cells(window);
        window.append(chunk, 0, static_cast<std::size_t>(size));
        cells += count_cells(window) - counted;
        if (!root) root = ROOT_ELEMENT.capture(window);
    }
    const bool checksum_matches = unzCloseCurrentFile(archive) == UNZ_OK;
    if (size < 0 || !checksum_matches || !root || !trim(window).ends_with("</" + *root + ">")) return std::nullopt;
    return cells;
}

}  // namespace

bool is_whole_workbook(const std::filesystem::path& file, std::size_t cell_count) {
    const std::unique_ptr<std::remove_pointer_t<unzFile>, decltype(&unzClose)> archive(
        unzOpen64(platform::to_utf8(file).c_str()), unzClose);
    if (!archive) return false;

    std::size_t cells = 0;
    int step = unzGoToFirstFile(archive.get());
    for (; step == UNZ_OK; step = unzGoToNextFile(archive.get())) {
        const auto in_part = read_part(archive.get());
        if (!in_part) return false;
        cells += *in_part;
    }
    return step == UNZ_END_OF_LIST_OF_FILE && cells == cell_count;
}

}  // namespace quillbay
