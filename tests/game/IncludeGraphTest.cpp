// The game's folders stack in floors: Constants and Common at the bottom, the
// managers above them, the views on top. A header and its source count as one
// unit; no unit may reach itself again through its includes, and the lower
// floors never include a view, or a change to a view would rebuild (and could
// break) the services every view stands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// "Room/Closeup/Sofa" for Classes/Room/Closeup/Sofa.h and Sofa.cpp.
std::string unitOf(const fs::path& relative) {
    return relative.parent_path().empty() ? relative.stem().string()
                                          : (relative.parent_path() / relative.stem()).generic_string();
}

Graph readIncludes(const fs::path& root) {
    Graph graph;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const auto unit = unitOf(fs::relative(entry.path(), root));
        graph[unit];
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) continue;
            const fs::path target = match[1].str();
            if (!fs::exists(root / target)) continue;  // engine and standard headers
            const auto to = unitOf(target);
            if (to != unit) graph[unit].insert(to);
        }
    }
    return graph;
}

// Tarjan's strongly connected components, keeping only the ones that loop.
std::vector<std::vector<std::string>> circles(const Graph& graph) {
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> found;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& w : graph.at(v)) {
            if (!graph.count(w)) continue;
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        if (component.size() > 1) found.push_back(component);
    };
    for (const auto& [unit, _] : graph)
        if (!index.count(unit)) visit(unit);
    return found;
}

std::string folderOf(const std::string& unit) { return unit.substr(0, unit.find('/')); }

}  // namespace

TEST(IncludeGraph, NoUnitReachesItselfThroughItsIncludes) {
    for (const auto& circle : circles(readIncludes(ESCAPE_CLASSES_DIR))) {
        std::string members;
        for (const auto& unit : circle) members += " " + unit;
        ADD_FAILURE() << circle.size() << " units include each other:" << members;
    }
}

TEST(IncludeGraph, ManagersAndConstantsIncludeNoView) {
    const std::set<std::string> views = {"Scene", "Room", "Phone"};
    for (const auto& [unit, targets] : readIncludes(ESCAPE_CLASSES_DIR)) {
        const auto floor = folderOf(unit);
        if (floor != "Manager" && floor != "Constants") continue;
        for (const auto& target : targets)
            EXPECT_FALSE(views.count(folderOf(target))) << unit << " includes " << target;
    }
}
