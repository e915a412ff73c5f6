#include "base/text_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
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

// The process id of a temporary file's name, "<name>.tmp<pid>"; 0 when it is not one.
pid_t temporaryOwner(const std::string& name) {
    const auto at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) {
        return 0;
    }
    const char* first = name.data() + at + 4;
    const char* last = name.data() + name.size();
    long pid = 0;
    const auto [end, ec] = std::from_chars(first, last, pid);
    if (ec != std::errc{} || end != last || first == last || *first == '+' || pid <= 0 ||
        pid > 0x3fffffff) {
        return 0;
    }
    return static_cast<pid_t>(pid);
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

    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Our own leftover (a process id used again): it is ours to replace.
        ::unlink(temp.c_str());
        fd = ::open(temp.c_str(), flags, 0644);
    }
    if (fd < 0) {
        return false;
    }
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
    if (::fsync(out.get()) != 0 || !out.close()) {
        return fail();
    }
    step(WriteStep::flushed);
    if (!putInPlace(temp, path, options.replace)) {
        return fail();
    }
    // The folder is not flushed after the rename: until the system writes it out, a power cut may
    // still leave the old file in place, but never half of either.
    step(WriteStep::renamed);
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
        const pid_t owner = temporaryOwner(it->path().filename().string());
        if (owner == 0) {
            continue;
        }
        std::error_code kind;
        const auto status = it->symlink_status(kind);
        if (kind ||
            !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))) {
            continue;
        }
        const bool ended = ::kill(owner, 0) != 0 && errno == ESRCH;
        if (owner == ::getpid() || ended) {
            std::error_code removed;
            std::filesystem::remove(it->path(), removed);
        }
    }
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
