// Pictures of the real game's screens drawn off-screen, checked against what the
// scene graph says is on top at each point, not against stored pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "PlayFixture.h"
#include "TempDir.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneRenderer.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Color4B;
using engine::Image;
using engine::Node;
using engine::Vec2;

namespace {

// The picture a node shows, "" for a node that shows none.
std::string pictureOf(const Node* node) {
    // The first type that matches decides; a cast to a type the node does not have gives null and
    // falls through to the next.
    if (auto* button = dynamic_cast<const engine::Button*>(node)) return button->getCurrentFile();
    if (auto* view = dynamic_cast<const engine::ImageView*>(node)) return view->getTextureFile();
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->getTextureFile();
    return "";
}

// Whether a node paints anything over a world point.
bool paintsAt(const Node* node, const Vec2& at) {
    // Particles are tested one by one at their own world positions instead of by the node's box.
    // Each counts as a disc of half its size, with one point added as a margin.
    if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(node)) {
        for (size_t i = 0; i < particles->getParticleCount(); ++i)
            if (particles->getParticleWorldPosition(i).distance(at) <= particles->getParticles()[i].size / 2 + 1)
                return true;
        return false;
    }
    // The box stands for the whole node, so a picture counts as paint even where its own pixels
    // are transparent. That can skip a point that could have been compared, but it keeps mixed
    // colours out of the comparison.
    if (node->getDisplayedOpacity() == 0 || !node->getWorldBoundingBox().containsPoint(at)) return false;
    if (!pictureOf(node).empty()) return true;
    if (dynamic_cast<const engine::LayerColor*>(node)) return true;
    if (auto* text = dynamic_cast<const engine::Text*>(node)) return !text->getString().empty();
    // Any other node counts as painting nothing, so a plain container does not hide what lies
    // under it.
    return false;
}

// Keeps the number of pictures compared beside the mismatches, because an empty list of mismatches
// means nothing if nothing was compared.
struct Checked {
    int pictures = 0;
    std::vector<std::string> wrong;
};

// For every opaque picture on top at a point a quarter into its box, the frame
// shows the picture's own pixel there, tinted as the node is.
Checked checkPictures(const Image& frame) {
    Checked checked;
    std::vector<Node*> drawn;
    // The list runs from the back of the picture to the front, and the search for covers below
    // relies on that order.
    engine::collectInDrawingOrder(engine::Director::getInstance()->getRunningScene(), false, drawn);
    for (size_t i = 0; i < drawn.size(); ++i) {
        Node* node = drawn[i];
        const std::string file = pictureOf(node);
        // A picture that is not fully opaque blends with what is behind it, so its pixel cannot be
        // predicted from the file alone. Nodes with a global order of their own are left out too.
        if (file.empty() || node->getDisplayedOpacity() != 255 || node->getGlobalZOrder() != 0) continue;
        const engine::Size size = node->getContentSize();
        const Vec2 at = node->convertToWorldSpace(Vec2(size.width * 0.25f, size.height * 0.25f));
        // A point outside the frame has no pixel to read.
        if (at.x < 0 || at.y < 0 || at.x >= frame.width() || at.y >= frame.height()) continue;
        bool covered = false;
        // Nodes later in the list are drawn over this one, so the search starts right after it and
        // stops at the first that paints here.
        for (size_t j = i + 1; j < drawn.size() && !covered; ++j)
            covered = paintsAt(drawn[j], at);
        if (covered) continue;
        const Image picture = Image::decode(engine::FileUtils::getInstance()->getDataFromFile(file));
        if (picture.empty()) continue;
        // The quarter is taken in the file's own pixels, so scaling does not matter: in a picture
        // 200 wide shown 100 wide, point 25 of the node is pixel 50 of the file.
        const Color4B texel = picture.at(int(picture.width() * 0.25f), int(picture.height() * 0.25f));
        const engine::Color3B tint = node->getDisplayedColor();
        // Each channel is multiplied by the tint and divided by 255, with 127 added for rounding.
        // A tint of 255 leaves 200 as 200; a tint of 128 gives (25600 + 127) / 255, which is 100.
        const Color4B expected(static_cast<uint8_t>((texel.r * tint.r + 127) / 255),
                               static_cast<uint8_t>((texel.g * tint.g + 127) / 255),
                               static_cast<uint8_t>((texel.b * tint.b + 127) / 255), 255);
        const Color4B seen = frame.at(int(at.x), int(at.y));
        ++checked.pictures;
        // Each colour channel may differ by 2, which leaves room for rounding and filtering in the
        // drawing.
        if (std::abs(seen.r - expected.r) > 2 || std::abs(seen.g - expected.g) > 2 || std::abs(seen.b - expected.b) > 2)
            checked.wrong.push_back(node->describe());
    }
    return checked;
}

// Looks at the node itself, then goes down into each child in turn, and returns the first clipping
// node met or null when the tree has none.
engine::ClippingNode* findClipping(Node* node) {
    if (auto* clip = dynamic_cast<engine::ClippingNode*>(node)) return clip;
    for (Node* child : node->getChildren())
        if (engine::ClippingNode* found = findClipping(child)) return found;
    return nullptr;
}

}  // namespace

class SnapshotTest : public PlayTest {
protected:
    // Plays `script` on the launched game and keeps its session for more afterwards.
    void playScript(const std::string& script) {
        // The session is a member so that it outlives this call, and the test can go on touching
        // and stepping the game the script left behind.
        session = std::make_unique<play::Session>(play::Options(), "");
        std::string error;
        ASSERT_TRUE(session->prepare(error)) << error;
        std::ostringstream out, err;
        play::Player player(*session, "s.txt", out, err);
        ASSERT_EQ(player.run(play::Script::parse(script), 0), 0) << out.str() << err.str();
    }

    // The touch goes through the session to the node's centre, so something lying on top would
    // take it. A failed assertion leaves this helper but not the test that called it.
    void tap(const std::string& path) {
        Node* node = session->find(path, play::PathResolver::Visibility::VISIBLE);
        ASSERT_NE(node, nullptr) << path;
        const engine::Size size = node->getContentSize();
        session->touch(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    }

    void expectPicturesWhereTheTreeHasThem(const char* screen) {
        const Checked checked = checkPictures(engine::SceneRenderer::snapshot());
        // At least four pictures have to be compared, or a blank or fully covered screen would
        // pass with nothing wrong.
        EXPECT_GT(checked.pictures, 3) << screen;
        EXPECT_TRUE(checked.wrong.empty()) << screen << ": " << checked.wrong.size() << " wrong, the first "
                                           << (checked.wrong.empty() ? "" : checked.wrong.front());
    }

    // Plays `script` with these options, its output in `out` and `err`.
    int playWith(const play::Options& options, const std::string& script) {
        session = std::make_unique<play::Session>(options, "");
        std::string error;
        EXPECT_TRUE(session->prepare(error)) << error;
        // The streams are members and may hold an earlier run's text, so both are emptied before
        // the player writes to them.
        out.str("");
        err.str("");
        play::Player player(*session, "s.txt", out, err);
        return player.run(play::Script::parse(script), 0);
    }

    static Image readPicture(const std::string& path) {
        return Image::decode(engine::FileUtils::getInstance()->getDataFromFile(path));
    }

    std::unique_ptr<play::Session> session;
    std::ostringstream out, err;
    // The path starts from the resource root because these sessions are given no script folder to
    // resolve a relative one.
    const std::string saves = std::string(ESCAPE_RESOURCE_ROOT) + "/../tests/e2e/saves/";
};

TEST_F(SnapshotTest, TheTitleThePlayScreenAnOverlayAndACloseUpShowWhatTheirTreesHold) {
    playScript("save-from " + saves + "door-ready\nwait 5.5\n");
    expectPicturesWhereTheTreeHasThem("title");

    tap("fade");
    session->wait(5.1f);
    // Makes sure that the tap led to the play screen, since the picture check alone would pass on
    // any screen.
    ASSERT_EQ(session->sceneType(), 1);
    expectPicturesWhereTheTreeHasThem("play screen");

    tap("itemList/menu");
    session->wait(0.6f);
    expectPicturesWhereTheTreeHasThem("menu");
    tap("close");
    session->wait(0.6f);

    // The tap helper finds visible nodes only, so the view must have changed to one that shows the
    // door before the next tap.
    tap("footer/left");
    session->wait(0.3f);
    tap("door");
    session->wait(0.5f);
    expectPicturesWhereTheTreeHasThem("the exit door");
}

TEST_F(SnapshotTest, TheIrisCoversTheScreenOutsideItsCircleOnly) {
    playScript("save-from " + saves + "door-ready\nwait 5.5\n");
    tap("fade");
    engine::ClippingNode* iris = nullptr;
    // Steps one frame at a time and stops as soon as the iris exists, so the wait that follows
    // starts from its first frame. The limit of 120 keeps the loop from running on if it does not
    // appear.
    for (int frame = 0; frame < 120 && !iris; ++frame) {
        session->stepFrames(1);
        iris = findClipping(engine::Director::getInstance()->getRunningScene());
    }
    ASSERT_NE(iris, nullptr) << "the cover's tap starts the iris";
    session->wait(0.3f);
    // The pointer found above is used from here on, so the iris must still be in the scene after
    // the wait.
    ASSERT_NE(findClipping(engine::Director::getInstance()->getRunningScene()), nullptr);

    // No frame is stepped between the two pictures, so the iris is the one difference between
    // them.
    const Image withIris = engine::SceneRenderer::snapshot();
    iris->setVisible(false);
    const Image without = engine::SceneRenderer::snapshot();
    iris->setVisible(true);
    int covered = 0, open = 0;
    // Every 23rd pixel is compared, from 5 on: in a frame of 640 by 1136 that is 28 columns by 50
    // rows, 1400 points.
    for (int y = 5; y < withIris.height(); y += 23) {
        for (int x = 5; x < withIris.width(); x += 23) {
            // Half a pixel is added to ask about the pixel's centre; a corner could fall on the
            // other side of the circle's edge.
            const bool coverShows = iris->isWorldPointShown(Vec2(x + 0.5f, y + 0.5f));
            (coverShows ? covered : open)++;
            if (!coverShows) {
                EXPECT_EQ(withIris.at(x, y), without.at(x, y)) << x << "," << y;
            }
        }
    }
    // Both kinds of point must occur. With the circle fully open or closed, one half of the claim
    // would go unchecked.
    EXPECT_GT(covered, 0);
    EXPECT_GT(open, 0);
    // Where the cover shows, the frame is the cover's colour.
    const Node* cover = iris->getChildren().at(0);
    const Color4B colour(cover->getDisplayedColor(), 255);
    // The cover's colour is compared only while it is fully opaque; otherwise the scene beneath
    // would show through.
    for (int y = 5; y < withIris.height(); y += 23)
        for (int x = 5; x < withIris.width(); x += 23)
            if (iris->isWorldPointShown(Vec2(x + 0.5f, y + 0.5f)) && cover->getDisplayedOpacity() == 255) {
                EXPECT_EQ(withIris.at(x, y), colour) << x << "," << y;
            }
}

TEST_F(SnapshotTest, TheSnapshotCommandWritesTheFrameShownNow) {
    TempDir dir;
    const std::string file = dir.file("title.png");
    ASSERT_EQ(playWith(play::Options(), "wait 5.5\nsnapshot " + file + "\n"), 0) << out.str() << err.str();
    EXPECT_NE(out.str().find("    wrote " + file + "\n"), std::string::npos) << out.str();
    const Image written = readPicture(file);
    // The size is asserted before the bytes, so a file that could not be decoded fails here with a
    // clear message.
    ASSERT_EQ(written.width(), 640);
    ASSERT_EQ(written.height(), 1136);
    // Nothing has stepped since: the file is the frame.
    EXPECT_TRUE(written.bytes() == engine::SceneRenderer::snapshot().bytes());
}

TEST_F(SnapshotTest, WithASnapshotFolderEachNewScreenIsPicturedOnceAtItsLine) {
    TempDir dir;
    play::Options options;
    options.snapshotDir = dir.file("shots");
    const std::string script = "save-from " + saves + "door-ready\nwait 5.5\nwait 1\ntap fade\nwait 5.1\nexpect scene game\n";
    ASSERT_EQ(playWith(options, script), 0) << out.str() << err.str();
    // The title at the first action; its second wait shows the same screen; the tap starts the play screen.
    EXPECT_NE(out.str().find("2: wait 5.5\n    snapshot line-0002.png\n3: wait 1\n4: tap fade\n"), std::string::npos)
        << out.str();
    for (const char* name : {"line-0002.png", "line-0005.png"})
        EXPECT_EQ(readPicture(options.snapshotDir + "/" + name).width(), 640) << name << "\n" << out.str();
    EXPECT_FALSE(std::filesystem::exists(options.snapshotDir + "/line-0003.png"));
    // Pictures are reported in out, so a good run leaves err empty.
    EXPECT_EQ(err.str(), "");
}
