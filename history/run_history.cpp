/*
 * Stores each run as one row of a single SQLite table through a Qt SQL connection whose name
 * carries the object's address, so two RunHistory objects keep separate connections. open() does
 * its work once per object: it connects, checks the file with check(), and if the file is damaged,
 * moves it and its journal aside with keepAside() and connects again to a fresh file that check()
 * fills with tables. append() and runs() call open() first and both follow the one fixed list from
 * columns(), so the insert's placeholders and the reading position line up. Rows are read back by
 * position, which is why check() requires every column to exist.
 */
#include "history/run_history.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <system_error>

namespace history {

namespace {

using vimmari::RaceEnd;
using vimmari::RunRecord;
using vimmari::SlipLane;
using vimmari::SlipWinner;

constexpr int kSchemaVersion = 1;
constexpr QLatin1String kTable("ajot");

// SQLite's own codes for a file that is not a database, or a damaged one.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// The native code arrives as text and is parsed; a missing or non-numeric code parses as 0, which
// counts as not damaged.
bool damageError(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt();
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// The columns of a run after its id, in the order they are written and read.
const QStringList& columns() {
    // Built once, on first use. The nineteen run fields come first, then one block per lane: three
    // start columns and, for each slip mark, a seconds column and a _kmh column. A mark at 330
    // feet would give p_330 and p_330_kmh for the player lane.
    static const QStringList names = [] {
        QStringList list = {
            "team",      "car_number",  "car",        "year",        "month",
            "week",      "race",        "horsepower", "gear_ratio",  "parts",
            "machining", "adjustments", "opponent",   "opponent_hp", "opponent_ratio",
            "caption",   "prize",       "race_end",   "winner"};
        // The player lane "p" comes before the opponent lane "o", which is the order in which
        // bindLane and readLane are called.
        for (const char* lane : {"p", "o"}) {
            const QString l = QString::fromLatin1(lane);
            list << l + "_started" << l + "_false_start" << l + "_reaction";
            for (const double feet : vimmari::kSlipMarkFeet) {
                const QString mark = l + "_" + QString::number(feet);
                list << mark << mark + "_kmh";
            }
        }
        return list;
    }();
    return names;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

std::string str(const QVariant& value) {
    return value.toString().toStdString();
}

// Binds one lane in column order: started and false start as 0 or 1, then the reaction, then for
// each mark its seconds and speed. A mark that was not reached gets two typed NULLs, so the bound
// values stay in step with columns().
void bindLane(QSqlQuery& q, const SlipLane& lane) {
    q.addBindValue(lane.started ? 1 : 0);
    q.addBindValue(lane.falseStart ? 1 : 0);
    q.addBindValue(lane.reaction);
    for (const auto& mark : lane.marks) {
        q.addBindValue(mark.reached ? QVariant(mark.seconds)
                                    : QVariant(QMetaType::fromType<double>()));
        q.addBindValue(mark.reached ? QVariant(mark.kmh) : QVariant(QMetaType::fromType<int>()));
    }
}

// Reads a lane starting at position at and leaves at just past the lane's columns. A NULL seconds
// value marks the mark as not reached and leaves its seconds and speed at their defaults. The
// speed column is still read so that at stays aligned.
SlipLane readLane(const QSqlQuery& q, int& at) {
    SlipLane lane;
    lane.started = q.value(at++).toInt() != 0;
    lane.falseStart = q.value(at++).toInt() != 0;
    lane.reaction = q.value(at++).toDouble();
    for (auto& mark : lane.marks) {
        const QVariant seconds = q.value(at++);
        const QVariant kmh = q.value(at++);
        mark.reached = !seconds.isNull();
        if (mark.reached) {
            mark.seconds = seconds.toDouble();
            mark.kmh = kmh.toInt();
        }
    }
    return lane;
}

// A number read back from the file stands for one of the enum's values, or the first.
template <class E>
E enumFrom(const QVariant& value, E last) {
    // Assumes E's values run without gaps from 0 to last. A stored -1, or text that is not a
    // number, reads back as E{}.
    const int n = value.toInt();
    return n >= 0 && n <= static_cast<int>(last) ? static_cast<E>(n) : E{};
}

// Builds the name from the native path bytes through QFile's name decoding, so Qt opens the same
// file that std::filesystem later renames.
QString pathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// The first free name for a damaged file beside it.
std::filesystem::path asideName(const std::filesystem::path& file) {
    // Tries the suffixed name first, then adds -2, -3 and so on. exists() with an error code gives
    // false when it fails, so a failing check ends the search at that name.
    const std::string base = file.native() + std::string(kKeptAsideSuffix);
    std::filesystem::path name = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(name, error); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

}  // namespace

// The message names only the aside file's name, not its folder.
std::string keptAsideMessage(const std::filesystem::path& aside) {
    return "Ajohistoria oli vioittunut, joten se aloitettiin alusta. Vanha tiedosto on tallessa "
           "nimellä " +
           aside.filename().string() + ".";
}

// Two objects alive at once have different addresses, so their connection names differ; copying is
// deleted, so no other object carries the same name.
RunHistory::RunHistory(std::filesystem::path file)
    : file_(std::move(file)),
      connection_("ajohistoria-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {}

// Removes the named Qt connection, which would otherwise stay registered after the object is gone.
RunHistory::~RunHistory() {
    disconnect();
}

// SQLite creates a missing file, so a new history starts as an empty file. The busy timeout lets a
// locked file wait up to 2000 ms before a query fails.
bool RunHistory::connect() {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", qs(connection_));
    db.setDatabaseName(pathText(file_));
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=2000");
    return db.open();
}

// Does nothing when no connection of this name is registered. The local handle is dropped in its
// own block before removeDatabase, because Qt expects no QSqlDatabase to still hold the connection
// when it is removed.
void RunHistory::disconnect() {
    const QString name = qs(connection_);
    if (!QSqlDatabase::contains(name)) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Whether the open file is a run history of ours (an empty file becomes one), is damaged or not
// ours, or cannot be read now (locked, the disk failing), which is no reason to put it aside.
RunHistory::State RunHistory::check() {
    // The steps are: an integrity check, then the version and the object count; an empty file gets
    // its tables, and any other file must carry our version and every column. Errors that SQLite
    // reports as corrupt or not a database mean damaged; other failures mean unusable.
    QSqlDatabase db = QSqlDatabase::database(qs(connection_), false);
    QSqlQuery q(db);
    const auto failed = [&q] {
        return damageError(q.lastError()) ? State::damaged : State::unusable;
    };
    if (!q.exec("PRAGMA quick_check") || !q.next()) {
        return failed();
    }
    // quick_check gives the single row "ok" when it finds nothing wrong; any other text means
    // damage.
    if (q.value(0).toString() != "ok") {
        return State::damaged;
    }
    if (!q.exec("PRAGMA user_version") || !q.next()) {
        return failed();
    }
    const int version = q.value(0).toInt();
    if (!q.exec("SELECT count(*) FROM sqlite_master") || !q.next()) {
        return failed();
    }
    const int objects = q.value(0).toInt();
    // Version 0 with no objects is a file just created: it becomes a history in place.
    if (version == 0 && objects == 0) {
        return makeTables() ? State::ours : State::unusable;
    }
    // Objects with no version, or any other version, mean the file is not one of ours.
    if (version != kSchemaVersion) {
        return State::damaged;
    }
    // Every column must be there: a row is read by position.
    if (!q.exec(QString("SELECT id, %1 FROM %2 LIMIT 0").arg(columns().join(", "), kTable))) {
        // A statement error here means a missing table or column, which counts as damage. Other
        // failures leave the file where it is.
        return damageError(q.lastError()) || q.lastError().type() == QSqlError::StatementError
                   ? State::damaged
                   : State::unusable;
    }
    return State::ours;
}

// Creates the table, an index on team, car number and id to serve runs(), and the version, all in
// one transaction. The && chain stops at the first step that fails. The columns have no declared
// types, so each value is stored as it was bound.
bool RunHistory::makeTables() {
    QSqlDatabase db = QSqlDatabase::database(qs(connection_), false);
    QStringList defs;
    for (const QString& c : columns()) {
        defs << c;
    }
    QSqlQuery q(db);
    return db.transaction() &&
           q.exec(QString("CREATE TABLE %1 (id INTEGER PRIMARY KEY AUTOINCREMENT, %2)")
                      .arg(kTable, defs.join(", "))) &&
           q.exec(QString("CREATE INDEX ajot_auto ON %1 (team, car_number, id)").arg(kTable)) &&
           q.exec(QString("PRAGMA user_version = %1").arg(kSchemaVersion)) && db.commit();
}

// If the rename fails, the method returns and keptAside_ stays empty; open() then reconnects to
// the same file, and check() finds it damaged again. When the rename succeeds, the -wal journal is
// moved beside the aside file and the -shm file is removed, and errors from these two steps are
// ignored.
void RunHistory::keepAside() {
    disconnect();
    const std::filesystem::path aside = asideName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        return;
    }
    keptAside_ = aside;
    // The journal goes with its file; the shared-memory index is rebuilt from it.
    std::filesystem::rename(file_.native() + "-wal", aside.native() + "-wal", error);
    std::filesystem::remove(file_.native() + "-shm", error);
}

bool RunHistory::open() {
    // The first outcome is kept: a history that failed to open is not tried again for the rest of
    // the object's life.
    if (tried_) {
        return open_;
    }
    tried_ = true;
    if (!connect()) {
        disconnect();
        return false;
    }
    State state = check();
    // Only one retry: once the file is aside, a new connect creates an empty file that check()
    // turns into tables. A second failure closes the connection.
    if (state == State::damaged) {
        keepAside();
        state = connect() ? check() : State::unusable;
    }
    if (state != State::ours) {
        disconnect();
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(qs(connection_), false));
    // Commits need no wait for the disk; the journal keeps the file whole if the program dies.
    q.exec("PRAGMA journal_mode = WAL");
    q.exec("PRAGMA synchronous = NORMAL");
    open_ = true;
    return true;
}

// Binds values in exactly the order of columns(): the nineteen run fields, then the player lane,
// then the opponent lane. A failed insert is rolled back; otherwise the result is whether the
// commit succeeded.
bool RunHistory::append(const RunRecord& run) {
    if (!open()) {
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(qs(connection_), false);
    if (!db.transaction()) {
        return false;
    }
    QSqlQuery q(db);
    // One placeholder for each listed column; id is left to AUTOINCREMENT.
    QStringList marks;
    for (qsizetype i = 0; i < columns().size(); ++i) {
        marks << "?";
    }
    q.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(kTable, columns().join(", "), marks.join(", ")));
    const vimmari::RunSetup& setup = run.setup;
    for (const QVariant& v :
         {QVariant(qs(run.teamName)), QVariant(setup.carNumber), QVariant(qs(setup.car)),
          QVariant(run.date.year), QVariant(run.date.month), QVariant(run.date.week),
          QVariant(qs(run.race)), QVariant(setup.horsePower), QVariant(setup.gearRatio),
          QVariant(qs(setup.parts)), QVariant(qs(setup.machining)), QVariant(qs(setup.adjustments)),
          QVariant(qs(run.opponent)), QVariant(run.opponentHp), QVariant(run.opponentRatio),
          QVariant(qs(run.caption)), QVariant(run.prize), QVariant(static_cast<int>(run.slip.end)),
          QVariant(static_cast<int>(run.slip.winner))}) {
        q.addBindValue(v);
    }
    bindLane(q, run.slip.player);
    bindLane(q, run.slip.opponent);
    if (!q.exec()) {
        db.rollback();
        return false;
    }
    return db.commit();
}

// Column 0 is the id, and at then walks through columns() in order. A new column therefore needs
// the same position here, in append's list and, for lane columns, in readLane.
std::vector<StoredRun> RunHistory::runs(std::string_view teamName, int carNumber) {
    std::vector<StoredRun> found;
    if (!open()) {
        return found;
    }
    QSqlQuery q(QSqlDatabase::database(qs(connection_), false));
    q.setForwardOnly(true);
    // The car condition, and with it the second bound value, is added only when carNumber is not
    // 0.
    q.prepare(QString("SELECT id, %1 FROM %2 WHERE team = ?%3 ORDER BY id DESC")
                  .arg(columns().join(", "), kTable,
                       QLatin1String(carNumber != 0 ? " AND car_number = ?" : "")));
    q.addBindValue(QString::fromUtf8(teamName.data(), static_cast<qsizetype>(teamName.size())));
    if (carNumber != 0) {
        q.addBindValue(carNumber);
    }
    if (!q.exec()) {
        return found;
    }
    while (q.next()) {
        StoredRun stored;
        stored.id = q.value(0).toLongLong();
        RunRecord& run = stored.run;
        int at = 1;
        run.teamName = str(q.value(at++));
        run.setup.carNumber = q.value(at++).toInt();
        run.setup.car = str(q.value(at++));
        run.date.year = q.value(at++).toInt();
        run.date.month = q.value(at++).toInt();
        run.date.week = q.value(at++).toInt();
        run.race = str(q.value(at++));
        run.setup.horsePower = q.value(at++).toInt();
        run.setup.gearRatio = q.value(at++).toDouble();
        run.setup.parts = str(q.value(at++));
        run.setup.machining = str(q.value(at++));
        run.setup.adjustments = str(q.value(at++));
        run.opponent = str(q.value(at++));
        run.opponentHp = q.value(at++).toInt();
        run.opponentRatio = q.value(at++).toDouble();
        run.caption = str(q.value(at++));
        run.prize = q.value(at++).toInt();
        // The last value of each enum is the upper limit of what is accepted from the file.
        run.slip.end = enumFrom(q.value(at++), RaceEnd::aborted);
        run.slip.winner = enumFrom(q.value(at++), SlipWinner::opponent);
        run.slip.player = readLane(q, at);
        run.slip.opponent = readLane(q, at);
        found.push_back(std::move(stored));
    }
    return found;
}

}  // namespace history
