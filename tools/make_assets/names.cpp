// Writes the rival drivers of each division into data/*.div: nine names a file, one a line,
// lines ended with CR LF as the game's data files are.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <array>
#include <stdexcept>

#include "tools/make_assets/assets.h"

namespace make_assets {

namespace {

// Each division's array holds exactly this many entries, so a division listed with more than nine
// names fails to compile.
constexpr int kRivals = 9;

// One output file: `file` is its name inside data/, and `names` are written to it in array order,
// one per line.
struct Division {
    const char* file;
    // Each name is appended byte for byte, so the file's encoding is simply that of these string
    // literals in the source.
    std::array<const char*, kRivals> names;
};

// Division 5 is hopeless amateurs in cheap old cars; the names grow faster and the cars bigger
// up to the professionals of division 1. The funny-car and top-fuel classes have their own.
const Division kDivisions[] = {
    {"divari5.div",
     {"K.Romu - Lada Garage", "R.Ruoste - Trabant Club", "J.Kituva - Skoda Sport",
      "A.Nahjus - Zastava Racing", "E.Ressu - Wartburg Team", "H.Kömpelö - Yugo Racing",
      "O.Luuseri - Fiat Club", "T.Tumpelo - Polski Fiat", "U.Rämä - Moskvitsh Garage"}},
    {"divari4.div",
     {"M.Nuhjus - Opel Team", "S.Tahmea - Toyota Racing", "L.Laahus - Volvo Team",
      "V.Könttä - Mazda Sport", "J.Vätys - Ford Club", "P.Köpö - Peugeot Team",
      "A.Kuhnus - Honda Racing", "I.Mönkijä - Nissan Team", "E.Nihkeä - Mitsubishi Club"}},
    {"divari3.div",
     {"K.Keskinen - Audi Team", "T.Tavallinen - BMW Racing", "R.Kohtalainen - Alfa Romeo",
      "J.Sinnikäs - Subaru Team", "M.Harmaa - Lancia Racing", "A.Kelpo - Mercedes Team",
      "S.Sutjakka - Sierra Cosworth", "O.Ponnistus - Toyota GT", "H.Menevä - Honda Civic Team"}},
    {"divari2.div",
     {"V.Vikkelä - Porsche Racing", "N.Nopsa - Skyline Racing", "K.Kiitäjä - Supra Team",
      "T.Terhakka - RX-7 Racing", "L.Liekki - Lotus Team", "P.Paahto - Evo Racing",
      "E.Rivakka - Impreza Team", "J.Jyrä - BMW M Power", "R.Raketti - Ford RS Team"}},
    {"divari1.div",
     {"V.Voitto - Mustang Racing", "J.Jylhä - Camaro Racing", "T.Tykki - Corvette Team",
      "K.Kova - Viper Racing", "H.Hurja - Charger Team", "M.Mahtava - Hemi Cuda Team",
      "S.Salama - Shelby Racing", "A.Ärjy - Challenger Team", "R.Rymistö - Pontiac GTO"}},
    {"funny.div",
     {"H.Hassu - Firebird Funny", "L.Lystikäs - Camaro Funny Car", "K.Kumma - Monza Racing",
      "I.Ilveilijä - Mopar Team", "P.Pelle - Daytona Racing", "V.Veikeä - Probe Team",
      "N.Naurava - Avenger Team", "J.Jekku - Celica Racing", "O.Outo - Thunderbird Team"}},
    {"topfuel.div",
     {"T.Tuliperä - Hemi Power", "A.Ammus - Dodge Top Fuel", "B.Blaster - Chevy Nitro",
      "S.Speedman - Ford Top Fuel", "K.Kaasujalka - Mopar Racing", "M.Myrsky - Chrysler Fuel",
      "D.Dynamite - Pontiac Nitro", "U.Ukkonen - Buick Top Fuel", "G.Gasser - Olds Nitro Team"}},
};

}  // namespace

// Creates root/data if it is missing, then writes one file per kDivisions entry in table order.
// Any failure throws std::runtime_error naming the path, and files already written by earlier
// iterations stay in place.
void makeNames(const QDir& root) {
    const QString folder = QStringLiteral("data");
    // QDir::mkpath also succeeds when the folder already exists, so running the tool again does
    // not fail here.
    if (!root.mkpath(folder)) {
        throw std::runtime_error("cannot create " + root.filePath(folder).toStdString());
    }
    const QDir dir(root.filePath(folder));
    for (const Division& division : kDivisions) {
        // The whole text is built first so the file gets one write call, whose byte count can be
        // checked against text.size().
        QByteArray text;
        for (const char* name : division.names) {
            text += name;
            // Every name gets CR LF, the last one included, so each file is nine terminated lines
            // and ends with a line break.
            text += "\r\n";
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
        // failed write leaves an existing file untouched.
        QSaveFile file(dir.filePath(QString::fromUtf8(division.file)));
        // Short-circuit order matters: write and commit run only after a successful open, and a
        // short write counts as a failure before commit is ever reached.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
        }
    }
}

}  // namespace make_assets
