// Exports on real disks that are too small: tmpfs mounts in a namespace of the test's own, as `unshare -rm` makes.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "base/guard.h"
#include "base/random.h"
#include "export/exporter.h"
#include "fixtures/exported_files.h"
#include "model/field_selection.h"
#include "platform/files.h"

namespace quillbay {
namespace {

namespace fs = std::filesystem;

void require(int result, const char* call) {
    if (result != 0) throw std::system_error(errno, std::generic_category(), call);
}

void enter_private_mount_namespace() {
    const std::pair<const char*, std::string> settings[] = {
        {"/proc/self/setgroups", "deny"},
        {"/proc/self/uid_map", fmt::format("0 {} 1", getuid())},
        {"/proc/self/gid_map", fmt::format("0 {} 1", getgid())},
    };
    require(unshare(CLONE_NEWUSER | CLONE_NEWNS), "unshare");
    for (const auto& [path, value] : settings) {
        platform::OutputFile file(path);
        file.write(value);
        file.close();
    }
}

/// Covers a folder with an empty disk.
class SmallDisk {
public:
    SmallDisk(fs::path folder, int kilobytes) : folder_(std::move(folder)) {
        require(mount("tmpfs", folder_.c_str(), "tmpfs", 0, fmt::format("size={}k", kilobytes).c_str()), "mount");
    }
    ~SmallDisk() { umount2(folder_.c_str(), MNT_DETACH); }

private:
    fs::path folder_;
};

class FullDisk : public testing::Test {
protected:
    FullDisk() {
        enter_private_mount_namespace();
        for (int id = 1; id <= 300; ++id) {
            std::string incompressible;
            while (incompressible.size() < 200) incompressible += std::to_string(random_int(0, 1'000'000));
            records.emplace_back(Listing{.id = id, .name = incompressible});
        }
    }
    ~FullDisk() override { fs::current_path(working_dir); }

    /// Tries to export over an older file. Checks that a failure leaves that file whole, and nothing beside it.
    bool replace(const fs::path& file) {
        platform::save_file(file, "older");
        const bool exported = succeeds([&] { export_records(pointers_to(records), file, columns, false); });
        EXPECT_EQ(platform::read_file(file) == "older", !exported);
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
        return exported;
    }

    void expect_whole(const std::string& format, const fs::path& file) {
        const auto rows = test::read_export(format, file);
        ASSERT_EQ(rows.size(), records.size() + 1);
        EXPECT_EQ(rows.back()[1], *std::get<Listing>(records.back()).name);
    }

    const fs::path working_dir = fs::current_path();
    const Columns columns = column_order_for_mode(Mode::Maps, HeaderSet());
    test::TempDir folder;
    std::vector<Record> records;
};

// Both tests grow the disk page by page, so that the first success is the narrowest one.
constexpr int PAGE_KB = 4;

TEST_F(FullDisk, AtTheDestinationIsNeverASuccess) {
    for (const std::string format : {"xlsx", "csv"}) {
        const auto file = folder / ("leads." + format);
        for (int kilobytes = PAGE_KB;; kilobytes += PAGE_KB) {
            ASSERT_LT(kilobytes, 1000);
            const SmallDisk disk(folder.path(), kilobytes);
            if (!replace(file)) continue;
            EXPECT_GT(kilobytes, 30);
            expect_whole(format, file);
            break;
        }
    }
}

TEST_F(FullDisk, UnderTheTemporaryFilesIsNeverASuccess) {
    fs::current_path(folder.path());  // Keeps the destination within reach while /tmp is covered.
    int kilobytes = PAGE_KB;
    for (; kilobytes < 1000; kilobytes += PAGE_KB) {
        const SmallDisk disk("/tmp", kilobytes);
        if (replace("./leads.xlsx")) break;
    }
    EXPECT_GT(kilobytes, 60);
    expect_whole("xlsx", folder / "leads.xlsx");
}

}  // namespace
}  // namespace quillbay
