/*
 * Builds the nodes that a scene file names. registerBuiltinNodeTypes fills a table from type name
 * to factory, and a factory creates its node and then reads the keys that belong to that type. A
 * create() that yields null is passed on to the caller as null. For font sizes and colours the
 * fallback is the value the new node already holds, so leaving out the key keeps the node's own
 * default.
 */
#include "SceneFileTypes.h"

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/ParticleSystem.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/Widget.h"

namespace engine::detail {

namespace {

// The result of getChoice is cast straight to TextHAlignment, so these words must stay in the
// order of its enumerators; a word added in the middle would shift the ones after it. The same
// holds for kVAlignments and TextVAlignment.
const std::vector<std::string> kHAlignments = {"left", "center", "right"};
const std::vector<std::string> kVAlignments = {"top", "center", "bottom"};

Node* makeSprite(const SceneFileEntry& entry) {
    Sprite* sprite = Sprite::create();
    // Without the key no texture is set. A picture that cannot be loaded is logged and the sprite
    // is still returned, showing nothing.
    if (sprite && entry.has("picture")) sprite->setTexture(entry.getString("picture"));
    return sprite;
}

Node* makeImageView(const SceneFileEntry& entry) {
    ImageView* view = ImageView::create();
    if (view && entry.has("picture")) view->loadTexture(entry.getString("picture"));
    return view;
}

Node* makeButton(const SceneFileEntry& entry) {
    Button* button = Button::create();
    if (!button) return nullptr;
    // The button takes its size from the normal picture. An empty name counts as no picture and is
    // not logged.
    button->loadTextures(entry.getString("picture"), entry.getString("pressed"), entry.getString("disabled"));
    button->setTitleText(entry.getString("text"));
    button->setTitleFontName(entry.getString("font"));
    button->setTitleFontSize(entry.getFloat("fontSize", button->getTitleFontSize()));
    // The title colour has no alpha, so 255 is added to make a Color4B fallback and rgb() drops
    // the alpha again. An alpha given in the file therefore has no effect on the title.
    button->setTitleColor(entry.getColor("textColor", Color4B(button->getTitleColor(), 255)).rgb());
    return button;
}

Node* makeText(const SceneFileEntry& entry) {
    Text* text = Text::create();
    if (!text) return nullptr;
    if (entry.has("size")) {
        // The value is read and dropped: Text sets its own content size in relayout(), so a size
        // applied here would be overwritten by the setters below.
        entry.getSize("size");
        entry.warn("a label takes its size from its text; \"size\" ignored (\"textArea\" fixes one)");
    }
    text->setFontName(entry.getString("font"));
    text->setFontSize(entry.getFloat("fontSize", text->getFontSize()));
    text->setTextColor(entry.getColor("textColor", text->getTextColor()));
    text->setTextHorizontalAlignment(static_cast<TextHAlignment>(entry.getChoice("hAlign", kHAlignments)));
    text->setTextVerticalAlignment(static_cast<TextVAlignment>(entry.getChoice("vAlign", kVAlignments)));
    // A zero area leaves the size to be measured from the text. The setString() below lays out
    // once more, with the font size and area already in place.
    text->setTextAreaSize(entry.getSize("textArea"));
    text->setString(entry.getString("text"));
    return text;
}

Node* makeSlider(const SceneFileEntry& entry) {
    Slider* slider = Slider::create();
    if (!slider) return nullptr;
    if (entry.has("picture")) slider->loadBarTexture(entry.getString("picture"));
    if (entry.has("ball")) slider->loadSlidBallTextures(entry.getString("ball"));
    if (entry.has("progress")) slider->loadProgressBarTexture(entry.getString("progress"));
    const int percent = entry.getInt("percent");
    // setPercent() clamps silently, so 120 would pass for 100; the check comes first to catch it.
    if (percent < 0 || percent > 100) entry.fail("key \"percent\" should be 0..100");
    slider->setPercent(percent);
    return slider;
}

Node* makeLoadingBar(const SceneFileEntry& entry) {
    LoadingBar* bar = LoadingBar::create();
    if (!bar) return nullptr;
    if (entry.has("picture")) bar->loadTexture(entry.getString("picture"));
    const float percent = entry.getFloat("percent");
    if (percent < 0 || percent > 100) entry.fail("key \"percent\" should be 0..100");
    bar->setPercent(percent);
    // The choice is cast to LoadingBar::Direction, so the words must follow the order of that
    // enum.
    bar->setDirection(static_cast<LoadingBar::Direction>(entry.getChoice("direction", {"left", "right"})));
    return bar;
}

Node* makeTextField(const SceneFileEntry& entry) {
    TextField* field = TextField::create();
    if (!field) return nullptr;
    if (entry.has("picture")) field->loadBackground(entry.getString("picture"));
    field->setPlaceHolder(entry.getString("placeholder"));
    field->setFontName(entry.getString("font"));
    field->setFontSize(entry.getFloat("fontSize", field->getFontSize()));
    field->setTextColor(entry.getColor("textColor", field->getTextColor()));
    field->setPlaceHolderColor(entry.getColor("placeholderColor", field->getPlaceHolderColor()));
    // Zero or less means no limit. The text set below is cut to this length, counted in code
    // points and not in bytes.
    field->setMaxLength(entry.getInt("maxLength"));
    field->setString(entry.getString("text"));
    return field;
}

Node* makeListView(const SceneFileEntry& entry) {
    ListView* list = ListView::create();
    if (!list) return nullptr;
    // As with the loading bar, the order of the words must match the enum, here
    // ListView::Direction.
    list->setDirection(static_cast<ListView::Direction>(entry.getChoice("direction", {"vertical", "horizontal"})));
    list->setItemsMargin(entry.getFloat("itemsMargin"));
    list->setScrollBarWidth(entry.getFloat("scrollBarWidth"));
    return list;
}

}  // namespace

// Assigning by name replaces a factory already stored under that name and leaves entries with
// other names alone.
void registerBuiltinNodeTypes(std::map<std::string, SceneNodeFactory>& table) {
    table["Node"] = [](const SceneFileEntry&) -> Node* { return Node::create(); };
    table["Layer"] = [](const SceneFileEntry&) -> Node* { return Layer::create(); };
    // Opaque black unless the file says otherwise, as every node starts at opacity 255.
    table["LayerColor"] = [](const SceneFileEntry&) -> Node* { return LayerColor::create(Color4B(0, 0, 0, 255)); };
    table["Widget"] = [](const SceneFileEntry&) -> Node* { return Widget::create(); };
    table["Sprite"] = makeSprite;
    table["ImageView"] = makeImageView;
    table["Button"] = makeButton;
    table["Text"] = makeText;
    table["Slider"] = makeSlider;
    table["LoadingBar"] = makeLoadingBar;
    table["TextField"] = makeTextField;
    table["ListView"] = makeListView;
    // Null for a missing or malformed definition, which the system logs by name.
    table["ParticleSystem"] = [](const SceneFileEntry& entry) -> Node* { return ParticleSystem::create(entry.getString("file")); };
}

}  // namespace engine::detail
