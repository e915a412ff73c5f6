// Usage: make_assets OUTPUT_FOLDER
//        make_assets --icons HICOLOR_FOLDER NAME
// Writes the game's asset folder, or the desktop icon named NAME in a hicolor theme folder. Run by
// the build; needs no display (use the offscreen platform).

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/make_assets/assets.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 4 && std::string_view(argv[1]) == "--icons") {
        try {
            const QDir hicolor(QString::fromLocal8Bit(argv[2]));
            if (!hicolor.mkpath(".")) {
                throw std::runtime_error(std::string("cannot create ") + argv[2]);
            }
            make_assets::makeIcons(hicolor, QString::fromLocal8Bit(argv[3]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "make_assets: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER | --icons HICOLOR_FOLDER NAME\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.mkpath(".")) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        make_assets::makePictures(root);
        make_assets::makeIntro(root);
        make_assets::makeSounds(root);
        make_assets::makeMusic(root);
        make_assets::makeNames(root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
