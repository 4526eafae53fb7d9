/*
 * Turns the command line into Options, starting from the defaults and reading left to right, so
 * the last of repeated options wins. Unknown arguments and missing values end the program through
 * fail().
 */
#include "bench/options.h"

#include <QDir>

#include <string>

#include "bench/common.h"

namespace bench {

Options parseOptions(int argc, char** argv)
{
    Options o;
    o.dir = QDir::tempPath();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i onto the value, so the loop does not take it for an option next.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) fail("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--size-mib")
            o.sizeMiB = std::stoll(value());
        else if (arg == "--rounds")
            o.rounds = std::stoi(value());
        else if (arg == "--startup-rounds")
            o.startupRounds = std::stoi(value());
        else if (arg == "--dir")
            o.dir = QString::fromStdString(value());
        else if (arg == "--copy-only")
            o.copyOnly = true;
        else if (arg == "--flood")
            o.flood = true;
        else if (arg == "--flood-only")
            o.floodOnly = true;
        else if (arg == "--cpu")
            o.cpu = std::stoi(value());
        else
            fail("unknown argument " + arg);
    }
    // Checked after the loop, whatever the order of the options. The medians need at least one
    // round.
    if (o.sizeMiB < 1 || o.rounds < 1 || o.startupRounds < 1) fail("sizes and rounds must be at least 1");
    return o;
}

}  // namespace bench
