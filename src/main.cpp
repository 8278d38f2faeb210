// Number Pond: finds its application folder and runs the app in a window.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "host/desktop/host.h"
#include "lessons/app.h"

namespace {

/// It lies beside the program in a build, and under `share` once installed.
std::filesystem::path applicationFolder() {
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto built = home / "app";
    const auto installed = home.parent_path() / "share/numberpond";
    for (const auto& folder : {built, installed}) {
        if (std::filesystem::is_directory(folder)) return folder;
    }
    throw std::runtime_error("there is no application folder at " + built.string() + " or " +
                             installed.string());
}

}  // namespace

int main() {
    try {
        const auto folder = applicationFolder();
        pond::Host host;
        pond::App app(folder, host.platform());
        host.run(app.stage());
        return EXIT_SUCCESS;
    } catch (const pond::Unloadable& error) {
        std::cerr << "Number Pond cannot run: " << describe(error.fault) << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "Number Pond cannot run: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
