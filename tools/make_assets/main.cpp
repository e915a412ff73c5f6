// Usage: make_assets OUTPUT_FOLDER
// Writes the game's asset folder. Run by the build; needs no display (use the offscreen platform).

#include <QGuiApplication>

#include <cstdio>
#include <exception>

#include "tools/make_assets/assets.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath(".")) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        make_assets::makePictures(root);
        make_assets::makeSounds(root);
        make_assets::makeMusic(root);
        make_assets::makeNames(root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
