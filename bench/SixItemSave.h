#pragma once
// Saves for the benchmarks that run the game: a fresh install, and six items held
// with the tutorial seen, each in a fresh writable folder, with the pack behind
// the 37 search paths and the views' table filled, as the launch leaves them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Constants/Constants.h"
#include "Platform/ViewTable.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

const int HELD[] = {1001, 1002, 1003, 1005, 1006, 1007};
constexpr int TUTORIAL_SEEN = 2001;

// A fresh writable folder with nothing saved in it, as on a fresh install, the
// pack behind the 37 search paths.
class FreshInstall {
public:
    FreshInstall() {
        engine::setLogEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "escape-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(_path);
        files->setResourceRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "Resources").string());
        files->setSearchPaths(std::vector<std::string>(Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end()));
        engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH);
        ViewTable::fill();
    }
    ~FreshInstall() {
        engine::Director::reset();
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    FreshInstall(const FreshInstall&) = delete;
    FreshInstall& operator=(const FreshInstall&) = delete;

protected:
    std::string _path;
};

// The same folder holding the save.
class SixItemSave : public FreshInstall {
public:
    SixItemSave() {
        std::ofstream items(_path + "/Item.csv", std::ios::binary);
        items << "id,isGet,isUse";
        for (int id = 1001; id <= 1108; ++id) {
            bool held = false;
            for (int h : HELD) held = held || h == id;
            items << "\n" << id << "," << held << ",0";
        }
        std::ofstream conditions(_path + "/Condition.csv", std::ios::binary);
        conditions << "id,isComplate";
        for (int id = 2001; id <= 2106; ++id) conditions << "\n" << id << "," << (id == TUTORIAL_SEEN);
        std::ofstream(_path + "/settings.json") << R"({"bgm": "100", "initialSetting": "true", "line": "true", "se": "100"})";
    }
};

}  // namespace
