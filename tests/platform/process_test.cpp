/*
 * Drives real Node processes to check arguments, piping, exit codes and how blocked calls end.
 * Reads and writes block, so the tests that interrupt them run them on a second thread.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <future>

#include "fixtures/processes.h"
#include "platform/paths.h"

namespace quillbay::platform {
namespace {

using test::node;

TEST(ChildProcess, PassesArgumentsAndInputAsData) {
    // Quotes, a trailing backslash, variable syntax and an empty argument would each be damaged by
    // a shell or by careless quoting.
    const Texts arguments{"a b", R"("q" \" $HOME;%PATH%\)", "", "é😀"};
    ChildProcess child(node(), {"-e",
                                "process.stdout.write(process.argv.slice(1).join('|'));"
                                "process.stdin.pipe(process.stdout); process.exitCode = 3",
                                arguments[0], arguments[1], arguments[2], arguments[3]});
    child.write("\ninput");
    // The child copies its input until the end, so without this it would not exit and the read
    // would not finish.
    child.close_input();
    EXPECT_EQ(test::read_all(child), join(arguments, "|") + "\ninput");
    EXPECT_EQ(child.wait_for_exit(30s), 3);
}

TEST(ChildProcess, KillingEndsAPendingReadAndFailsLaterWrites) {
    ChildProcess child(node(), {"-e", "setInterval(() => {}, 1000)"});
    auto output = std::async(std::launch::async, [&] { return test::read_all(child); });
    // No value means that the child is still running after the wait.
    EXPECT_EQ(child.wait_for_exit(50ms), std::nullopt);
    child.kill();
    EXPECT_EQ(output.get(), "");
    EXPECT_THROW(child.write("x"), std::system_error);
    EXPECT_THROW(ChildProcess(install_dir() / "missing", {}), std::system_error);
}

TEST(ChildProcess, ClosingTheInputEndsAPendingWrite) {
    ChildProcess child(node(), {"-e", "setInterval(() => {}, 1000)"});
    // These 16 MiB are far more than a pipe holds, and the child reads none of it, so the write
    // stays blocked.
    auto writing = std::async(std::launch::async, [&] { child.write(std::string(1 << 24, 'x')); });
    EXPECT_EQ(writing.wait_for(100ms), std::future_status::timeout);
    child.close_input();
    EXPECT_THROW(writing.get(), std::system_error);
}

}  // namespace
}  // namespace quillbay::platform
