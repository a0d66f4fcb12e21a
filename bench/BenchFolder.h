#pragma once
// A fresh temporary folder for a benchmark's writable directory, removed at the end,
// and the resource pack of this checkout.
#include <cstdlib>
#include <filesystem>
#include <string>

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
    static std::string resources() {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Resources").string();
    }

private:
    std::string _path;
};
