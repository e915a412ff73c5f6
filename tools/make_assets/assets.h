#pragma once

// The asset generator: every picture, sound, music module and data file of the game is made here,
// deterministically (the same bytes on every build), below one output folder. Everything is drawn
// or synthesised by this code: nothing is fetched, copied or traced from any other game, release
// or file, and no other implementation of this game is looked at for reference.

#include <QDir>

namespace make_assets {

// Each writes its files below `root` (the asset folder), creating the folders it needs, and
// throws std::runtime_error when a file cannot be written.
void makePictures(const QDir& root);  // kuvat/
void makeIntro(const QDir& root);     // anim/ and Loppu.jpg, made of kuvat/'s pictures
void makeSounds(const QDir& root);    // äänet/
void makeMusic(const QDir& root);     // Musa/
void makeNames(const QDir& root);     // data/*.div

// The desktop icon named `name` into a hicolor theme folder: <size>x<size>/apps/ and
// scalable/apps/.
void makeIcons(const QDir& hicolor, const QString& name);

}  // namespace make_assets
