// Starts the real program against the stand-in sites, with a per-user folder that is thrown away afterwards.
#include <csignal>
#include <iostream>

#include "fixtures/environment.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "sites/all_sites.h"

int main() {
    using namespace quillbay;
    // Ctrl+C reaches the program too; this process stays to clean up after it.
    std::signal(SIGINT, [](int) {});

    const test::TempUserFolder user_folder;
    test::StandInServer server(test::StandInServer::Browser::Visible);
    test::install_all_sites(server);
    std::cout << "The sites in this Chrome are stand-ins: search for anything." << std::endl;

    platform::ChildProcess program(platform::install_dir() / "quillbay_lite", {});
    for (char c = 0; program.read({&c, 1}) > 0;) std::cout << c << std::flush;
    return program.wait_for_exit(20s).value_or(EXIT_FAILURE);
}
