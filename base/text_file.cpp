#include "base/text_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vimmari {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded (a late write error shows here).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens a regular file for reading without waiting on a pipe or a device; the status says why
// not when it cannot.
ReadStatus openRegular(const std::filesystem::path& path, int& fd, off_t& size) {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::missing : ReadStatus::unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return ReadStatus::unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        return ReadStatus::notRegular;
    }
    size = st.st_size;
    return ReadStatus::ok;
}

// Reads up to `limit` bytes into `out`, stopping at the end of the file. Gives false on an error.
bool readUpTo(int fd, std::string& out, std::size_t limit) {
    char buffer[kChunk];
    while (out.size() < limit) {
        const std::size_t want = std::min(kChunk, limit - out.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Puts the finished temporary file in place under the name, keeping an existing file of that
// name when it is not to be replaced.
bool putInPlace(const std::filesystem::path& temp, const std::filesystem::path& path,
                bool replace) {
    if (replace) {
        return ::rename(temp.c_str(), path.c_str()) == 0;
    }
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the no-replace rename: a hard link fails just the same on a taken
    // name.
    if (::link(temp.c_str(), path.c_str()) != 0) {
        return false;
    }
    ::unlink(temp.c_str());
    return true;
}

// The temporary files of the game's own writes are hidden files beside the file they replace,
// named after it, the writing process and a count: ".ura.sav.vimmari-4711-0.tmp". A player's
// own files never look like that, and a running writer holds a lock on its file for as long as
// it may still need it, so a temporary file that nobody holds is stale whoever has its process
// number now.
constexpr std::string_view kTemporaryMark = ".vimmari-";
constexpr std::string_view kTemporaryEnd = ".tmp";

bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The temporary file of a write of `path`, the `count`th name this process tries.
std::filesystem::path temporaryFor(const std::filesystem::path& path, unsigned count) {
    std::filesystem::path temp = path;
    temp.replace_filename("." + path.filename().string() + std::string(kTemporaryMark) +
                          std::to_string(::getpid()) + "-" + std::to_string(count) +
                          std::string(kTemporaryEnd));
    return temp;
}

// Opens a new temporary file for a write of `path` and takes its lock. A file that a clean-up
// removed between the two is let go, and the next name tried.
int openTemporary(const std::filesystem::path& path, std::filesystem::path& temp) {
    static std::atomic<unsigned> count{0};
    constexpr int kAttempts = 100;
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temp = temporaryFor(path, count++);
        const int fd = ::open(temp.c_str(), flags, 0644);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return -1;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

// Removes a temporary file of the game that no running writer holds.
void removeIfStale(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A link planted at one of the game's names is never a writer's file.
        if (errno == ELOOP) {
            ::unlink(path.c_str());
        }
        return;
    }
    const Descriptor guard(fd);
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        return;  // not a plain file, or a running writer holds it
    }
    // Still the file that was opened, not one put in its place meanwhile.
    if (::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
        ::unlink(path.c_str());
    }
}

}  // namespace

FileBytes readFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes result;
    int fd = -1;
    off_t size = 0;
    result.status = openRegular(path, fd, size);
    const Descriptor guard(fd);
    if (result.status != ReadStatus::ok) {
        return result;
    }
    if (size < 0 || static_cast<std::uintmax_t>(size) > maxBytes) {
        result.status = ReadStatus::tooLarge;
        return result;
    }
    result.bytes.reserve(static_cast<std::size_t>(size));
    // One byte more than the bound shows a file that grew past it while being read.
    if (!readUpTo(fd, result.bytes, maxBytes + 1)) {
        result.status = ReadStatus::unreadable;
        result.bytes.clear();
    } else if (result.bytes.size() > maxBytes) {
        result.status = ReadStatus::tooLarge;
        result.bytes.clear();
    }
    return result;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path,
                                                  std::size_t maxBytes) {
    const FileBytes file = readFileBytes(path, maxBytes);
    if (!file.ok()) {
        return std::nullopt;
    }
    return splitLines(file.bytes);
}

std::optional<std::vector<std::string>> readFirstLines(const std::filesystem::path& path,
                                                       std::size_t count, std::size_t maxBytes) {
    int fd = -1;
    off_t size = 0;
    const ReadStatus status = openRegular(path, fd, size);
    const Descriptor guard(fd);
    if (status != ReadStatus::ok) {
        return std::nullopt;
    }
    std::string head;
    std::size_t lineEnds = 0;
    bool ended = false;
    while (lineEnds < count && head.size() < maxBytes) {
        const std::size_t before = head.size();
        if (!readUpTo(fd, head, std::min(maxBytes, before + 512))) {
            return std::nullopt;
        }
        if (head.size() == before) {
            ended = true;
            break;
        }
        for (std::size_t i = before; i < head.size(); ++i) {
            lineEnds += head[i] == '\n' ? 1 : 0;
        }
    }
    if (!ended && lineEnds < count) {
        // The bound cut the last line: only whole lines are given.
        const auto last = head.rfind('\n');
        head.resize(last == std::string::npos ? 0 : last + 1);
    }
    std::vector<std::string> lines = splitLines(head);
    if (lines.size() > count) {
        lines.resize(count);
    }
    return lines;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const AtomicWriteOptions& options) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return false;
    }
    removeStaleTemporaries(folder);

    std::filesystem::path temp;
    const int fd = openTemporary(path, temp);
    if (fd < 0) {
        return false;
    }
    // The file stays open, and so locked, until it has replaced the old one: a clean-up never
    // takes it from under this write.
    Descriptor out(fd);
    const auto fail = [&temp] {
        ::unlink(temp.c_str());
        return false;
    };
    const auto step = [&options](WriteStep s) {
        if (options.afterStep) {
            options.afterStep(s);
        }
    };

    if (!writeAll(out.get(), bytes)) {
        return fail();
    }
    step(WriteStep::temporaryWritten);
    if (::fsync(out.get()) != 0) {
        return fail();
    }
    step(WriteStep::flushed);
    if (!putInPlace(temp, path, options.replace)) {
        return fail();
    }
    // The folder is not flushed after the rename: until the system writes it out, a power cut may
    // still leave the old file in place, but never half of either.
    step(WriteStep::renamed);
    // The content was flushed before the rename: a late error of the close loses nothing.
    static_cast<void>(out.close());
    return true;
}

bool writeLinesAtomically(const std::filesystem::path& path, const std::vector<std::string>& lines,
                          const AtomicWriteOptions& options) {
    std::string bytes;
    for (const auto& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    return writeFileAtomically(path, bytes, options);
}

void removeStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (isGameTemporary(it->path().filename().string())) {
            removeIfStale(it->path());
        }
    }
}

bool isGameTemporary(std::string_view name) {
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporaryEnd)) {
        return false;
    }
    name.remove_suffix(kTemporaryEnd.size());
    const auto mark = name.rfind(kTemporaryMark);
    // Something of the replaced file's name between the leading "." and the mark.
    if (mark == std::string_view::npos || mark < 2) {
        return false;
    }
    const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
    const auto dash = numbers.find('-');
    return dash != std::string_view::npos && allDigits(numbers.substr(0, dash)) &&
           allDigits(numbers.substr(dash + 1));
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace vimmari
