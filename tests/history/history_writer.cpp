// Writes runs into the history named on its command line, one transaction each, and prints the
// number written after every commit, until it is killed. The history's tests kill it in the middle
// of its writing.

#include <QCoreApplication>

#include <cstdio>

#include "history/run_history.h"
#include "history/sample_run.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vimmari_history_writer FILE\n");
        return 2;
    }
    history::RunHistory store(argv[1]);
    for (int n = 1;; ++n) {
        if (!store.append(vimmari::testing::sampleRun(n))) {
            std::fprintf(stderr, "vimmari_history_writer: a write failed\n");
            return 1;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
