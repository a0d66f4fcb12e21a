#pragma once
// Resource lookup through ordered search paths, and the writable directory.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance; the next getInstance() starts from a clean state (tests).
    static void destroyInstance();

    // Relative search paths are taken from this folder. Default: the current directory.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    // Appends as given; duplicates are kept and the first folder holding a file wins.
    void addSearchPath(const std::string& path);
    // The same for a whole list, in its order: the folders are worked out once,
    // where a call per path would work them all out again each time.
    void addSearchPaths(const std::vector<std::string>& paths);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of the first match of a bare name, an absolute path as it is
    // when it exists, or "" when nothing holds it. With no search paths the
    // resource root itself is searched. Each folder is listed once, and where a name
    // was found, or that it was not, is remembered, until the search paths or the
    // root change; files written, moved or removed here are seen at once. A file put
    // there by other means is found by the first lookup of its name that no listing
    // answers.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The folders searched, in order, as full paths; `version` gets the version every
    // file in them has until it is changed here (see getFileVersion).
    std::vector<std::string> getSearchFolders(uint64_t* version) const;

    // Whole-file reads by name or full path; empty when the file cannot be read.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // Always ends with '/'. Set per test to a fresh temporary folder.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Atomic whole-file write: a temporary file in the same folder, flushed, then
    // renamed over the target. On failure returns false and the old file stays whole.
    // The first write into a folder removes the temporaries dead writers left there.
    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);

    // While one is open, a write or move aside syncs its file's data at once but the
    // folder's entry (the rename) only when the outermost batch closes, each folder
    // once: saves made together wait for the disk once less per extra file, and are
    // all durable when the batch closes. Main thread only.
    class FolderSyncBatch {
    public:
        FolderSyncBatch();
        ~FolderSyncBatch();
        FolderSyncBatch(const FolderSyncBatch&) = delete;
        FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;

    private:
        FileUtils* _files;
    };

    bool removeFile(const std::string& fullPath);
    bool createDirectory(const std::string& path);

    // Tells, without reading it, whether a file is still the one seen before: equal
    // stamps mean the same file, not replaced, changed or removed since. A missing
    // file has the empty stamp, which equals no other.
    struct FileStamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = -1;
        int64_t changedNanos = 0;
        bool empty() const { return size < 0; }
        bool operator==(const FileStamp& other) const {
            return !empty() && device == other.device && inode == other.inode && size == other.size &&
                   changedNanos == other.changedNanos;
        }
        bool operator!=(const FileStamp& other) const { return !(*this == other); }
    };
    FileStamp getFileStamp(const std::string& fullPath) const;

    // A number that changes whenever the file a full path names may have changed
    // through this instance: the search paths or the root set, or a file written,
    // moved or removed at that path. A cache of what was made from a file keeps the
    // number it had when the file was read, and reads the file anew once it differs.
    // Changes by other means are not seen. Never 0.
    uint64_t getFileVersion(const std::string& fullPath) const;

    // What this instance has done: names looked up, disk probes made for them (a
    // folder listed or a file looked at), and whole-file writes (failed ones included).
    struct Counters {
        uint64_t lookups = 0;
        uint64_t probes = 0;
        uint64_t writes = 0;
    };
    Counters getCounters() const;

    // The errno of the last write or move aside that failed; 0 once a write has landed.
    int getLastWriteError() const { return _lastWriteError; }

    // A saved file read whole, told apart: not there at all, there but unreadable (a
    // folder, a dangling link, no permission, an I/O error), or refused from its size
    // alone without reading it.
    enum class SavedRead { READ, MISSING, UNREADABLE, TOO_LARGE };
    struct SavedStatus {
        SavedRead outcome = SavedRead::MISSING;
        std::string reason;  // why it was not read, for the log
        int error = 0;       // the errno of that, when UNREADABLE
    };
    struct SavedFile : SavedStatus {
        std::string data;
    };
    SavedFile readSavedFile(const std::string& fullPath, size_t maxSize) const;

    // A saved file read a line at a time, so that a file of any size costs bounded
    // memory: a line ends at LF, CR LF or a lone CR, as the last line does at the end
    // of the file. A line longer than maxLine bytes is read past and stands as an
    // empty line; once the lines kept hold more than maxKept bytes (their line ends
    // counted), or maxRead bytes were read, the rest is not read. An error while
    // reading makes it UNREADABLE, with no lines; a READ file has at least one line.
    struct SavedLines : SavedStatus {
        std::vector<std::string> lines;  // without their line ends
        std::vector<size_t> tooLong;     // the positions of the lines read past
        bool cut = false;                // the rest of the file was not read
        bool plain = true;               // the lines joined by LF are the file's bytes
    };
    SavedLines readSavedLines(const std::string& fullPath, size_t maxLine, size_t maxKept, size_t maxRead) const;

    // Renames whatever stands at fullPath to "<fullPath>.<tag>", or "<fullPath>.<tag>.2"
    // and so on: never over an existing name. The new path, or "" (logged) when it
    // could not be moved.
    std::string moveAside(const std::string& fullPath, const std::string& tag);

    // Fault injection for tests: consulted before each read, write and rename of a
    // file, and each sync of a folder's entries (path: the folder); a non-zero errno
    // makes that operation fail with it (a failed folder sync leaves the data safe).
    enum class Operation { READ, WRITE, RENAME, SYNC_FOLDER };
    using FaultInjector = std::function<int(Operation, const std::string& path)>;
    void setFaultInjector(FaultInjector injector) { _faults = std::move(injector); }

private:
    FileUtils();
    int injectedFault(Operation operation, const std::string& path) const;
    // A saved file open for reading (-1 with `status` telling why not), and its size.
    int openSaved(const std::string& fullPath, SavedStatus& status, int64_t* size) const;
    bool isRegularFile(const std::string& path) const;
    std::string searchFor(const std::string& name) const;
    void forgetLookups();
    // A file now stands at fullPath (present) or no longer does.
    void forgetLookupsOf(const std::string& fullPath, bool present);
    // The names of the files in a folder, listed once, or again when `recheck` finds
    // its entries changed since (lock held).
    const std::unordered_set<std::string>& filesIn(const std::string& folder, bool recheck) const;
    bool atomicWrite(const uint8_t* data, size_t size, const std::string& fullPath);
    // Makes a rename into the file's folder durable, now or when the batch closes.
    void syncFolderOf(const std::string& fullPath);
    int _folderSyncDepth = 0;
    std::set<std::string> _foldersToSync;
    // Lookups and folder clean-ups may come from the picture loader's thread too.
    mutable std::mutex _cacheMutex;
    mutable std::unordered_map<std::string, std::string> _lookupCache;
    struct Listing {
        std::string folder;  // the folder's path in one spelling
        int64_t changedAt = 0;
        std::unordered_set<std::string> files;
    };
    // By the folder's path as the search paths make it.
    mutable std::unordered_map<std::string, Listing> _folders;
    // The folders searched, in order, as full paths (lock held).
    std::vector<std::string> _searchFolders;
    // File versions: the one every file has since the paths were last set, and the
    // later ones of files changed here since, by their path in one spelling.
    uint64_t _pathsVersion = 0;
    std::unordered_map<std::string, uint64_t> _changedFiles;
    std::set<std::string> _cleanedFolders;
    mutable std::atomic<uint64_t> _lookups{0};
    mutable std::atomic<uint64_t> _probes{0};
    std::atomic<uint64_t> _writes{0};
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    FaultInjector _faults;
    int _lastWriteError = 0;
};

}  // namespace engine
