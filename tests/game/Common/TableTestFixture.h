#pragma once
// A fresh game state per test: an empty writable folder, the resource pack's tables
// (or a folder of the test's own), the device language, and no manager left over
// from an earlier test.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/TimeManager.h"
#include "TempDir.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Settings.h"

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dropManagers();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(saveDir.path());
        usePack();
        setLanguage(engine::LanguageType::JAPANESE);
    }

    void TearDown() override {
        dropManagers();
        setLanguage(engine::LanguageType::ENGLISH);
    }

    static void dropManagers() {
        ProgressManager::destroyInstanceForTests();
        ItemManager::destroyInstanceForTests();
        DataManager::destroyInstanceForTests();
        CsvManager::destroyInstanceForTests();
        engine::AutoreleasePool::getInstance()->drain();
        engine::Settings::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // A new process life on the same save: every cache and record is rebuilt from disk.
    void restart() {
        const std::string resources = engine::FileUtils::getInstance()->getResourceRoot();
        const auto paths = engine::FileUtils::getInstance()->getSearchPaths();
        dropManagers();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(saveDir.path());
        files->setResourceRoot(resources);
        files->setSearchPaths(paths);
    }

    static void usePack() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(ESCAPE_RESOURCE_ROOT);
        files->setSearchPaths({"res/CsvData"});
    }

    // Tables written by the test itself stand in for the resource pack.
    void useOwnResources() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(resourceDir.path());
        files->setSearchPaths({});
    }

    static void setLanguage(engine::LanguageType language) {
        engine::Application::getInstance()->setCurrentLanguage(language);
    }

    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static bool exists(const std::string& path) { return std::ifstream(path).good(); }

    std::string saved(const std::string& name) const { return readFile(saveDir.file(name)); }
    void writeResource(const std::string& name, const std::string& text) { writeFile(resourceDir.file(name), text); }

    TempDir saveDir;
    TempDir resourceDir;
};
