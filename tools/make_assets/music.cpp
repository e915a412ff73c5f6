// Writes the music modules. The game keeps the historic ".mo3" names; the players recognise the
// extended-module content whatever the name says.

#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/make_assets/assets.h"
#include "tools/make_assets/music_songs.h"

namespace make_assets {

// Composes every song in the table, encodes it with xm::encode and writes the bytes to the Musa
// subfolder of root, one song at a time. Each file is named after its song with a .mo3 ending. A
// folder that cannot be created or a file that cannot be written throws runtime_error, which stops
// the songs after it.
void makeMusic(const QDir& root) {
    if (!root.mkpath("Musa")) {
        throw std::runtime_error("cannot create the Musa folder");
    }
    const QDir folder(root.filePath("Musa"));
    using Composer = xm::Module (*)();
    const std::pair<const char*, Composer> songs[] = {
        {"tekno1", music::tekno1}, {"tekno2", music::tekno2}, {"teema", music::teema},
        {"punk", music::punk},     {"poppis", music::poppis}, {"ovela", music::ovela},
        {"metal", music::metal},   {"hamy", music::hamy},     {"funk", music::funk},
        {"hidas", music::hidas},   {"lyhyt", music::lyhyt},   {"funk2", music::funk2},
    };
    for (const auto& [name, compose] : songs) {
        const std::string path = folder.filePath(QString(name) + ".mo3").toStdString();
        // The file is opened only after this, so a song that throws while being composed leaves no
        // new file.
        const std::vector<std::uint8_t> bytes = xm::encode(compose());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + path);
        }
    }
}

}  // namespace make_assets
