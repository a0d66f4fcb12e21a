/*
 * Finds resource files through an ordered list of search folders, and reads and writes files, with
 * saved data replaced as a whole rather than edited in place. A resource name goes through
 * fullPathForFilename, which answers from a cache, then from per-folder listings, then from the
 * disk. Successful writes, removals and moves pass through forgetLookupsOf, which repairs that
 * cache and gives the file a new version number; changing the search paths resets it through
 * forgetLookups. The cache, listings and versions share _cacheMutex, and the helpers searchFor and
 * filesIn expect it to be held already. Reads of saved files bypass the search and report why they
 * failed instead of returning plain emptiness.
 */
#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

FileUtils* s_instance = nullptr;
std::mutex s_instanceMutex;
// Shared by all instances, so a new instance never repeats an old one's versions.
std::atomic<uint64_t> s_fileChanges{0};

// An empty path becomes "/", the file system root, so callers for which empty has another meaning
// test for it first.
std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// Plain text joining: a name that starts with a slash does not replace the folder, as it would
// with the path type's own operator. An empty folder leaves the name relative to the current
// directory.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// An environment variable that is set but empty counts as unset. With XDG_DATA_HOME at "/d" the
// result is "/d/escape/"; without it the folder goes under HOME, and without either under the
// system's temporary folder.
std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withSlash(join(xdg, "escape"));
    if (const char* home = std::getenv("HOME"); home && *home) return withSlash(join(home, ".local/share/escape"));
    std::error_code ec;
    return withSlash((fs::temp_directory_path(ec) / "escape").string());
}

// Reads a whole regular file; false when it cannot be opened or read to its end.
template <typename Buffer>
bool readWhole(const std::string& path, Buffer& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Opening a folder for reading succeeds, so the type has to be checked on the open descriptor
    // before its size is used.
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < out.size()) {
            // A read may deliver less than was asked for, so the loop goes on from the bytes
            // already held until the size seen by fstat is reached or the file ends.
            ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        // A file that shrank while we read is returned as far as it went.
        out.resize(done);
        // A short read makes the result false although the buffer keeps what arrived;
        // getStringFromFile and getDataFromFile then return an empty value.
        ok = done == static_cast<size_t>(st.st_size);
    }
    ::close(fd);
    return ok;
}

// Writes the whole block, going on after partial writes and interruptions. On false, errno holds
// the cause, which atomicWrite picks up; a write that makes no progress sets no errno itself, so
// EIO is put there.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Temporary names are unique per process and call, so two writers never share one.
std::string temporaryPathFor(const std::string& fullPath) {
    static std::atomic<unsigned> counter{0};
    fs::path target(fullPath);
    // "/s/game.json" in process 4321 gives "/s/.game.json.tmp.4321.0", then ".1" on the next call.
    // The temporary sits beside its target because rename cannot cross file systems.
    // removeStaleTemporaries parses this pattern, so the two must change together.
    std::string name = "." + target.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                       std::to_string(counter.fetch_add(1));
    return (target.parent_path() / name).string();
}

// Temporaries in `folder` left by writers that died mid-write: another process's
// whose PID is no longer alive. Ours and a live writer's may still be renamed.
void removeStaleTemporaries(const fs::path& folder) {
    static const std::string marker = ".tmp.";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The last marker is the one that counts, since the target's own name may contain ".tmp."
        // too. In ".game.json.tmp.4321.0" the text after it is "4321.0", and the number ends at
        // the dot, giving 4321.
        const size_t at = name.rfind(marker);
        if (name.empty() || name.front() != '.' || at == std::string::npos || at == 0) continue;
        const std::string rest = name.substr(at + marker.size());
        char* after = nullptr;
        const long pid = std::strtol(rest.c_str(), &after, 10);
        if (after == rest.c_str() || *after != '.' || pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and just tests whether the process exists. A failure with
        // EPERM means it is alive under another user, so ESRCH alone lets the file be deleted.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(it->path().c_str());
    }
}

// Makes the renames in a folder durable; the data is already safe if this fails.
void syncFolder(const std::string& folder) {
    // A bare file name has an empty parent path, which stands for the current directory here.
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace

// Follows links, so a link to a regular file counts as one. Takes no lock, which lets filesIn and
// searchFor call it while _cacheMutex is held.
bool FileUtils::isRegularFile(const std::string& path) const {
    ++_probes;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes a temporary beside the target, flushes it, then renames it over the target, so a reader
// finds either the old content or the new, never a mixture. On failure the target keeps its old
// content, the temporary is unlinked and _lastWriteError holds an errno value. The parent folder
// must exist already; it is not created here.
bool FileUtils::atomicWrite(const uint8_t* data, size_t size, const std::string& fullPath) {
    ++_writes;
    _lastWriteError = 0;
    if (fullPath.empty() || fullPath.back() == '/') {
        _lastWriteError = EISDIR;
        log("FileUtils: cannot write '%s': not a file name", fullPath.c_str());
        return false;
    }
    const std::string parent = fs::path(fullPath).parent_path().string();
    const std::string folder = parent.empty() ? "." : parent;
    {
        // Once a folder and process: dead writers' temporaries go before our first write there.
        std::lock_guard<std::mutex> lock(_cacheMutex);
        if (_cleanedFolders.insert(folder).second) removeStaleTemporaries(folder);
    }
    std::string temp;
    int fd = -1;
    // O_EXCL refuses a name that exists, such as a leftover from an earlier process that had the
    // same PID. Each try takes the next counter value; an error other than EEXIST would just
    // repeat, so it ends the loop.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = temporaryPathFor(fullPath);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        _lastWriteError = errno;
        log("FileUtils: cannot write '%s': %s", fullPath.c_str(), std::strerror(_lastWriteError));
        return false;
    }
    int err = injectedFault(Operation::WRITE, fullPath);
    // The flush must come before the rename. Otherwise a power loss could leave the new name in
    // place with its content not yet on the disk.
    bool ok = err == 0 && writeAll(fd, data, size) && ::fsync(fd) == 0;
    if (!ok && err == 0) err = errno;
    // The descriptor is closed whatever happened before, but a close error is reported just when
    // nothing failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && (err = injectedFault(Operation::RENAME, fullPath)) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        _lastWriteError = err;
        log("FileUtils: cannot write '%s': %s", fullPath.c_str(), std::strerror(err));
        return false;
    }
    // Done after the rename: a new version handed out earlier could be paired by a reader with the
    // old content, which would then look current.
    forgetLookupsOf(fullPath, true);
    syncFolderOf(fullPath);
    return true;
}

// Inside a FolderSyncBatch the folder is merely noted, and the set holds it once: ten saves into
// one folder cost one folder sync at the end. Outside a batch the sync happens at once.
void FileUtils::syncFolderOf(const std::string& fullPath) {
    const std::string folder = fs::path(fullPath).parent_path().string();
    if (_folderSyncDepth > 0)
        _foldersToSync.insert(folder);
    else if (injectedFault(Operation::SYNC_FOLDER, folder) == 0)
        syncFolder(folder);
}

// Batches nest by counting, and the outermost one does the syncing. The instance is remembered, so
// it must not be destroyed while a batch is open.
FileUtils::FolderSyncBatch::FolderSyncBatch() : _files(FileUtils::getInstance()) { ++_files->_folderSyncDepth; }

FileUtils::FolderSyncBatch::~FolderSyncBatch() {
    if (--_files->_folderSyncDepth > 0) return;
    std::set<std::string> folders;
    // Taking the set out by swapping leaves the member empty for the next batch.
    folders.swap(_files->_foldersToSync);
    for (const std::string& folder : folders)
        if (_files->injectedFault(Operation::SYNC_FOLDER, folder) == 0) syncFolder(folder);
}

// Returns 0 to go ahead, or an errno value that the caller treats as if the system call had failed
// with it. Without a hook in _faults the answer is 0.
int FileUtils::injectedFault(Operation operation, const std::string& path) const {
    return _faults ? _faults(operation, path) : 0;
}

// Opens a saved file for the two readers below. A result of 0 or more is a descriptor the caller
// must close; -1 comes with the status filled in, except for a file that is not there, which
// leaves the status as the caller made it. That lets callers tell "never saved" from "saved but
// unreadable".
int FileUtils::openSaved(const std::string& fullPath, SavedStatus& status, int64_t* size) const {
    struct stat st;
    // Looks at the entry itself rather than what it leads to, so a link whose target is gone
    // counts as present but unreadable, not as missing.
    if (::lstat(fullPath.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            status.outcome = SavedRead::UNREADABLE;
            status.error = errno;
            status.reason = std::strerror(errno);
        }
        return -1;
    }
    // Set ahead of the checks so that each failing return below carries it. It also stands on
    // success, until the caller has read the content and changes it to READ or TOO_LARGE.
    status.outcome = SavedRead::UNREADABLE;
    if (int err = injectedFault(Operation::READ, fullPath)) {
        status.error = err;
        status.reason = std::strerror(err);
        return -1;
    }
    // Non-blocking, so a pipe in the file's place cannot hang the start-up.
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        status.error = errno;
        status.reason = S_ISLNK(st.st_mode) && errno == ENOENT ? "a link to nothing" : std::strerror(errno);
        return -1;
    }
    // Checked again on the open descriptor, because the earlier look described the link, not its
    // target, and the entry may have been replaced since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        status.reason = S_ISDIR(st.st_mode) ? "a folder" : "not a plain file";
        ::close(fd);
        return -1;
    }
    if (size) *size = static_cast<int64_t>(st.st_size);
    return fd;
}

namespace {

// One read(2), again when interrupted: the bytes read, 0 at the end, -1 with errno.
ssize_t readSome(int fd, char* into, size_t size) {
    ssize_t n;
    do {
        n = ::read(fd, into, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

}  // namespace

// Reads up to the size found at opening. Growth after that is ignored, and a file that shrank is
// returned shorter and still counts as READ. A read error drops the partial data, and a file over
// maxSize is refused before any memory is taken for it.
FileUtils::SavedFile FileUtils::readSavedFile(const std::string& fullPath, size_t maxSize) const {
    SavedFile file;
    int64_t size = 0;
    const int fd = openSaved(fullPath, file, &size);
    if (fd < 0) return file;
    if (static_cast<uintmax_t>(size) > maxSize) {
        file.outcome = SavedRead::TOO_LARGE;
        file.reason = std::to_string(size) + " bytes, more than " + std::to_string(maxSize);
    } else {
        file.data.resize(static_cast<size_t>(size));
        size_t done = 0;
        int err = 0;
        while (done < file.data.size()) {
            const ssize_t n = readSome(fd, file.data.data() + done, file.data.size() - done);
            if (n < 0) err = errno;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        file.data.resize(done);
        if (err != 0) {
            file.data.clear();
            file.error = err;
            file.reason = std::strerror(err);
        } else {
            file.outcome = SavedRead::READ;
        }
    }
    ::close(fd);
    return file;
}

// Splits a file into lines ended by LF, CR or CR LF while bounding memory three ways: maxLine for
// one line, maxKept for the lines held, maxRead for the bytes read. An overlong line leaves an
// empty line in its place with its index in tooLong, so later lines keep their numbers. Passing
// either of the other limits sets cut and stops; the lines gathered so far are still returned as
// READ.
FileUtils::SavedLines FileUtils::readSavedLines(const std::string& fullPath, size_t maxLine, size_t maxKept,
                                                size_t maxRead) const {
    SavedLines file;
    const int fd = openSaved(fullPath, file, nullptr);
    if (fd < 0) return file;
    std::string line;
    bool pastLimit = false;  // the line being read is longer than maxLine
    bool afterCR = false;    // an LF now still belongs to the line end
    bool anyCR = false;
    size_t kept = 0, read = 0;
    auto endLine = [&] {
        // The index is taken before the push, so it is the position the line is about to get.
        if (pastLimit) file.tooLong.push_back(file.lines.size());
        kept += line.size() + 1;  // with its line end, so empty lines count too
        file.lines.push_back(std::move(line));
        // A moved-from string has unspecified content, so it is cleared before the next line is
        // gathered.
        line.clear();
        pastLimit = false;
    };
    std::vector<char> buffer(64 * 1024);
    int err = 0;
    while (!file.cut) {
        const ssize_t n = readSome(fd, buffer.data(), std::min(buffer.size(), maxRead - read));
        if (n < 0) err = errno;
        if (n <= 0) break;
        const char* const end = buffer.data() + n;
        for (const char* c = buffer.data(); c < end && !file.cut;) {
            if (afterCR) {
                afterCR = false;
                // The CR may have been the last byte of the previous buffer. Its LF is skipped
                // here, so a CR LF split between two reads still ends one line, not two.
                if (*c == '\n' && ++c == end) break;
            }
            const char* stop = std::find_if(c, end, [](char b) { return b == '\n' || b == '\r'; });
            const size_t length = static_cast<size_t>(stop - c);
            // line never grows past maxLine, so the subtraction cannot wrap. With maxLine 10 and 7
            // characters held, a piece of 3 is appended; a piece of 4 marks the line as too long
            // and drops what was held. The rest is then skipped up to the line end.
            if (!pastLimit && length > maxLine - line.size()) {
                pastLimit = true;
                line.clear();
            }
            if (!pastLimit) line.append(c, length);
            c = stop;
            if (c == end) break;
            afterCR = *c++ == '\r';
            anyCR = anyCR || afterCR;
            endLine();
            // Tested after the line is stored, so the one that crosses the limit stays. With
            // maxKept 10, lines of 4 characters bring the count to 5, 10 and 15, and reading stops
            // after the third.
            file.cut = kept > maxKept;
        }
        read += static_cast<size_t>(n);
        if (read >= maxRead) file.cut = true;
    }
    ::close(fd);
    if (err != 0) {
        file.lines.clear();
        file.tooLong.clear();
        file.error = err;
        file.reason = std::strerror(err);
        return file;
    }
    // What follows the last line end is a line too, even when empty: "a" with an LF gives "a" and
    // "", and an empty file gives one empty line. After a cut the unfinished piece is dropped
    // instead.
    if (!file.cut) endLine();
    file.outcome = SavedRead::READ;
    // True when joining the lines with LF gives back exactly the bytes that were read.
    file.plain = !file.cut && file.tooLong.empty() && !anyCR;
    return file;
}

// Renames the file to the first free name and returns that name, or an empty string on failure.
// With the tag "bad", "save.json" becomes "save.json.bad", or "save.json.bad.2" when the first is
// taken. If all 99 names are in use, the error stays at its starting value, EEXIST.
std::string FileUtils::moveAside(const std::string& fullPath, const std::string& tag) {
    int err = EEXIST;
    for (int n = 1; n <= 99; ++n) {
        const std::string aside = fullPath + "." + tag + (n > 1 ? "." + std::to_string(n) : "");
        struct stat st;
        // rename would silently replace an existing file, so taken names are passed over. A
        // dangling link counts as taken too.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        err = injectedFault(Operation::RENAME, fullPath);
        if (err == 0 && ::rename(fullPath.c_str(), aside.c_str()) != 0) err = errno;
        if (err == 0) {
            forgetLookupsOf(fullPath, false);
            forgetLookupsOf(aside, true);
            syncFolderOf(aside);
            return aside;
        }
        break;
    }
    _lastWriteError = err;
    log("FileUtils: cannot move '%s' aside: %s", fullPath.c_str(), std::strerror(err));
    return "";
}

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance) s_instance = new FileUtils();
    return s_instance;
}

// Pointers obtained from getInstance are invalid after this. The next getInstance builds a fresh
// instance with default paths.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    delete s_instance;
    s_instance = nullptr;
}

// Starts with the current directory as resource root, or "./" when it cannot be determined. The
// reset at the end also fills _searchFolders, without which no resource would be found.
FileUtils::FileUtils() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    _resourceRoot = ec ? std::string("./") : withSlash(cwd.string());
    forgetLookups();
}

void FileUtils::setResourceRoot(const std::string& root) {
    _resourceRoot = root.empty() ? "./" : withSlash(root);
    forgetLookups();
}

// Order is priority: folders added later are searched after the earlier ones.
void FileUtils::addSearchPath(const std::string& path) {
    _searchPaths.push_back(path);
    forgetLookups();
}

void FileUtils::addSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.insert(_searchPaths.end(), paths.begin(), paths.end());
    forgetLookups();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
    forgetLookups();
}

// Must run after each change to the root or the search paths, because it rebuilds _searchFolders
// from them. With the root "/g/", the path "res" becomes "/g/res", "/opt/x" stays as it is, and
// having no search paths leaves the root alone.
void FileUtils::forgetLookups() {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    _lookupCache.clear();
    _folders.clear();
    // Clearing the per-file versions loses no change: the new paths version is higher than the
    // ones given out before, so each file's version moves forward.
    _pathsVersion = ++s_fileChanges;
    _changedFiles.clear();
    _searchFolders.clear();
    if (_searchPaths.empty()) _searchFolders.push_back(_resourceRoot);
    for (const std::string& path : _searchPaths)
        _searchFolders.push_back(!path.empty() && path.front() == '/' ? path : join(_resourceRoot, path));
}

namespace {

// Paths as the search paths and the writable folder spell them mostly need no work.
bool spelledPlainly(const std::string& path) {
    // Errs towards false: "/g/.hidden" needs no cleaning but fails the test, which costs a
    // normalisation and changes nothing else.
    return path.find("//") == std::string::npos && path.find("/.") == std::string::npos && path.rfind(".", 0) != 0;
}

// One spelling per folder, so a written file finds the listing of its folder.
std::string folderKey(const std::string& folder) {
    // "/g/a/../res/" and "/g/res" both give "/g/res". The size test below keeps the root folder
    // "/" from becoming empty.
    std::string key = spelledPlainly(folder) ? folder : fs::path(folder).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

std::string lastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One spelling per file, for its version; most paths are spelled so already.
std::string fileKey(const std::string& fullPath) {
    return spelledPlainly(fullPath) ? fullPath : fs::path(fullPath).lexically_normal().string();
}

// Matches whole path parts: "ui/a.png" ends in the part "a.png", "ba.png" does not. The equal-size
// test comes first, so the index of the preceding character cannot fall below zero.
bool hasLastPart(const std::string& path, const std::string& part) {
    if (path.size() < part.size() || path.compare(path.size() - part.size(), part.size(), part) != 0) return false;
    return path.size() == part.size() || path[path.size() - part.size() - 1] == '/';
}

}  // namespace

// Call after the file was written, moved or removed; present says whether it exists now.
// Remembered misses are dropped along with hits, since a new file may answer a name that was not
// found before, or come ahead of the folder that answered it.
void FileUtils::forgetLookupsOf(const std::string& fullPath, bool present) {
    // Only a name with the same last part can be answered by this file.
    const std::string name = lastPart(fullPath);
    std::lock_guard<std::mutex> lock(_cacheMutex);
    for (auto it = _lookupCache.begin(); it != _lookupCache.end();) {
        if (hasLastPart(it->first, name))
            it = _lookupCache.erase(it);
        else
            ++it;
    }
    _changedFiles[fileKey(fullPath)] = ++s_fileChanges;
    const std::string folder = folderKey(fs::path(fullPath).parent_path().string());
    for (auto& [path, listing] : _folders) {
        // One folder may be listed under several spellings, so the normalised keys are compared
        // and each match is updated.
        if (listing.folder != folder) continue;
        if (present)
            listing.files.insert(name);
        else
            listing.files.erase(name);
    }
}

namespace {

int64_t modifiedAt(const struct stat& st) { return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

// When a folder's entries last changed; 0 when it cannot be said.
int64_t entriesChangedAt(const std::string& folder) {
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 ? modifiedAt(st) : 0;
}

}  // namespace

// The caller must hold _cacheMutex and keep it while using the returned reference, which points
// into _folders. Without recheck a known listing is returned with no disk access; with it, one
// stat decides whether the folder has to be read again. A folder that cannot be opened gives an
// empty listing.
const std::unordered_set<std::string>& FileUtils::filesIn(const std::string& folder, bool recheck) const {
    auto known = _folders.find(folder);
    if (known != _folders.end()) {
        if (!recheck) return known->second.files;
        ++_probes;
        if (entriesChangedAt(folder) == known->second.changedAt) return known->second.files;
    }
    Listing& listing = _folders[folder];
    listing.folder = folderKey(folder);
    listing.files.clear();
    ++_probes;
    // The entry's own type comes with the listing; only a link (what it leads to) or a
    // file system that does not tell the type costs a look at the entry.
    DIR* dir = ::opendir(folder.c_str());
    struct stat st;
    // Taken before the entries are read, so a change meanwhile shows at the next recheck.
    listing.changedAt = dir && ::fstat(::dirfd(dir), &st) == 0 ? modifiedAt(st) : entriesChangedAt(folder);
    if (dir) {
        while (const dirent* entry = ::readdir(dir)) {
            const unsigned char type = entry->d_type;
            if (type == DT_REG || ((type == DT_LNK || type == DT_UNKNOWN) && isRegularFile(join(folder, entry->d_name))))
                listing.files.insert(entry->d_name);
        }
        ::closedir(dir);
    }
    return listing.files;
}

// Absolute names are checked on the disk each time. For others a miss is cached as well, as an
// empty path, and stays until forgetLookups or a matching forgetLookupsOf removes it. The lock is
// held through the disk search, as searchFor and filesIn need.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    ++_lookups;
    if (name.empty()) return "";
    // The writable folder changes under us; only resource names are remembered.
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    std::lock_guard<std::mutex> lock(_cacheMutex);
    auto it = _lookupCache.find(name);
    if (it != _lookupCache.end()) return it->second;
    return _lookupCache.emplace(name, searchFor(name)).first->second;
}

// Bare names are answered from one listing of each folder; names with a folder in
// them are looked for on the disk. A name no listing holds has the folders checked
// for entries put there since they were listed, by other means than ours.
std::string FileUtils::searchFor(const std::string& name) const {
    const bool bare = name.find('/') == std::string::npos;
    // The first round trusts the listings and the second rechecks the folders, so a bare name that
    // is already listed costs no disk access. Names containing a folder went to the disk in round
    // one, and a second round would repeat the same work. Within a round the first search folder
    // that holds the name wins.
    for (bool recheck : {false, true}) {
        if (recheck && !bare) break;
        for (const std::string& folder : _searchFolders) {
            const bool holds = bare ? filesIn(folder, recheck).count(name) > 0 : isRegularFile(join(folder, name));
            if (holds) return join(folder, name);
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

// Folders and version are copied under one lock, so they belong together. A caller can keep the
// version and compare it later to learn whether the paths were reset.
std::vector<std::string> FileUtils::getSearchFolders(uint64_t* version) const {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    if (version) *version = _pathsVersion;
    return _searchFolders;
}

// An empty result may be an empty file or a failure; the log line is what sets them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string out;
    std::string path = fullPathForFilename(name);
    if (path.empty() || !readWhole(path, out)) {
        log("FileUtils: cannot read '%s'", name.c_str());
        return "";
    }
    return out;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<uint8_t> out;
    std::string path = fullPathForFilename(name);
    if (path.empty() || !readWhole(path, out)) {
        log("FileUtils: cannot read '%s'", name.c_str());
        return {};
    }
    return out;
}

// Creates the folder when it is missing, on each call, so one deleted while running comes back. If
// that fails, the path is still returned and the failure shows up in the log and in later writes.
std::string FileUtils::getWritablePath() const {
    std::string path = _writablePath.empty() ? defaultWritablePath() : _writablePath;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        if (ec) log("FileUtils: cannot create writable folder '%s': %s", path.c_str(), ec.message().c_str());
    }
    return path;
}

// An empty path goes back to the default location. No lookups are forgotten, because paths in the
// writable folder are absolute and never enter the lookup cache.
void FileUtils::setWritablePath(const std::string& path) { _writablePath = path.empty() ? "" : withSlash(path); }

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    return atomicWrite(reinterpret_cast<const uint8_t*>(data.data()), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
    return atomicWrite(data.data(), data.size(), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) {
    if (::unlink(fullPath.c_str()) == 0) {
        forgetLookupsOf(fullPath, false);
        return true;
    }
    // Removing what is already gone is not worth a line.
    if (errno != ENOENT) log("FileUtils: cannot remove '%s': %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    // Asks again whether the folder is there, so true means it was seen to exist and not merely
    // that creating it raised no error.
    if (ec || !fs::is_directory(path, ec)) {
        log("FileUtils: cannot create folder '%s': %s", path.c_str(), ec ? ec.message().c_str() : "not a folder");
        return false;
    }
    return true;
}

// Anything but a regular file, a missing one included, gives the default stamp. Device and inode
// reveal a file replaced by another even when size and time agree.
FileUtils::FileStamp FileUtils::getFileStamp(const std::string& fullPath) const {
    FileStamp stamp;
    struct stat st;
    if (::stat(fullPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = static_cast<int64_t>(st.st_size);
    // The later of the content's and the entry's change times.
    const timespec& m = st.st_mtim;
    const timespec& c = st.st_ctim;
    const int64_t modified = static_cast<int64_t>(m.tv_sec) * 1000000000 + m.tv_nsec;
    const int64_t changed = static_cast<int64_t>(c.tv_sec) * 1000000000 + c.tv_nsec;
    // A tool can set the modification time back, but doing so moves the change time forward, so
    // the later of the two still shows it.
    stamp.changedNanos = std::max(modified, changed);
    return stamp;
}

// A file not written, moved or removed through this class since the last path reset answers with
// the paths version. With that at 5, writing A gives A version 6 while B stays at 5; a reset then
// moves both to 7. Changes made by other programs do not show here; getFileStamp reads those from
// the disk.
uint64_t FileUtils::getFileVersion(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(_cacheMutex);
    if (_changedFiles.empty()) return _pathsVersion;
    auto it = _changedFiles.find(fileKey(fullPath));
    return it == _changedFiles.end() ? _pathsVersion : it->second;
}

FileUtils::Counters FileUtils::getCounters() const {
    Counters counters;
    counters.lookups = _lookups;
    counters.probes = _probes;
    counters.writes = _writes;
    return counters;
}

}  // namespace engine
