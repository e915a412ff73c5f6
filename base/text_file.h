#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimmari {

// Line-based text files as the game keeps them: lines ended with CR LF, read back with CR LF or LF.

// The largest file a reader takes whole unless it names a bound of its own. Every file of the game
// is a few kilobytes; anything far larger is not one of them.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{1} << 20;

enum class ReadStatus {
    ok,
    missing,     // no such file
    notRegular,  // a folder, a pipe, a device (also behind a link): never read
    tooLarge,    // larger than the reader's bound
    unreadable,  // no permission, or an error while reading
};

struct FileBytes {
    ReadStatus status = ReadStatus::missing;
    std::string bytes;

    bool ok() const { return status == ReadStatus::ok; }
};

// The whole content of a regular file of at most maxBytes bytes. Opening never waits on a pipe,
// and nothing beyond the bound is read.
FileBytes readFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Splits text into lines at LF, dropping a CR before it; text after the last line end is a last
// line of its own.
std::vector<std::string> splitLines(std::string_view bytes);

// The lines of a regular file of at most maxBytes bytes, without their ends; nothing when the file
// cannot be read or is larger.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path,
                                                  std::size_t maxBytes = kMaxTextFileBytes);

// The first `count` lines of a regular file, reading no more than maxBytes bytes from its start:
// a file of a few short lines is read for what it needs, however long it is. Fewer lines when the
// file ends (or the bound is reached) first; a line cut by the bound is not given. Nothing when
// the file cannot be read.
std::optional<std::vector<std::string>> readFirstLines(const std::filesystem::path& path,
                                                       std::size_t count, std::size_t maxBytes);

// The steps of an atomic write, after each of which a test may stop the writer.
enum class WriteStep {
    temporaryWritten,  // the new content is in the temporary file
    flushed,           // ... and on the disk
    renamed,           // the temporary file has replaced the old one
};

struct AtomicWriteOptions {
    // False: an existing file of the name is kept and the write fails.
    bool replace = true;
    // Called after each step; tests end the process here to see what a kill leaves behind.
    std::function<void(WriteStep)> afterStep;
};

// Writes the bytes through a temporary file beside the file, a hidden file of the game's own
// pattern (".<name>.vimmari-<pid>-<count>.tmp", see isGameTemporary), locked while the write
// needs it and flushed to the disk before it replaces the old file, so that a crash, a kill or a
// full disk leaves either the old file or the new one whole. Temporary files that a killed writer
// left behind in the folder are removed first. Gives false on any failure; the old file is then
// untouched and no temporary file is left.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const AtomicWriteOptions& options = {});

// The lines, each followed by CR LF, written as writeFileAtomically does.
bool writeLinesAtomically(const std::filesystem::path& path, const std::vector<std::string>& lines,
                          const AtomicWriteOptions& options = {});

// Removes from the folder the temporary files of the game's own atomic writes that no running
// writer holds: a killed or crashed writer's, whatever program has its process number now. Files
// of any other name are never touched, however much they look like temporary files.
void removeStaleTemporaries(const std::filesystem::path& folder);

// Whether the name is one of the game's temporary files: ".<name>.vimmari-<pid>-<count>.tmp".
bool isGameTemporary(std::string_view fileName);

// Blanks and tabs removed from both ends.
std::string_view trimmed(std::string_view s);

}  // namespace vimmari
