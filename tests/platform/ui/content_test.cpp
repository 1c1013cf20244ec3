/*
 * Checks that interface objects described by content files come out with the right values and work
 * once built. One half instantiates a settings template, reads its controls and clicks a button
 * whose bindings act on the others. The other half writes pictures and their side files to a
 * temporary folder and reads them as sprites through the resource roots and asset stores. The
 * content reader, roots and stores are static, so each half sets up its own and empties them at
 * the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/asset_loaders.h"
#include "platform/render/asset_store.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/sprite.h"
#include "platform/scene/content.h"
#include "platform/scene/content_error.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/interface_drawing.h"
#include "platform/ui/interface_types.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_scene.h"

namespace {

class InterfaceContent : public ::testing::Test {
protected:
    void SetUp() override {
        Interface::RegisterTypes();
        Content::SetReader(Content::FolderReader(QM_TEST_DATA "/ui"));
    }
    void TearDown() override { Content::SetReader({}); }

    // Finds a component by its path below the root. The checks are EXPECT because gtest's ASSERT
    // macros return without a value, which a function returning a reference can't do.
    template <class T>
    static T& On(GameObject& root, std::string_view path) {
        Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        T* component = found->gameObject().GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
};

TEST_F(InterfaceContent, TemplateOfControlsKeepsItsValuesAndItsBindingsWork) {
    UiScene ui;
    GameObject& settings = Content::Instantiate(Content::Template("templates/settings"));
    ui.Step();
    auto& volume = On<Slider>(settings, "panel/volume");
    auto& english = On<Toggle>(settings, "panel/languages/english");
    auto& russian = On<Toggle>(settings, "panel/languages/russian");
    EXPECT_FLOAT_EQ(volume.value, 0.5f);
    EXPECT_TRUE(english.isOn);
    EXPECT_FALSE(russian.isOn);
    auto& title = On<Text>(settings, "panel/title");
    EXPECT_EQ(title.alignment, Alignment::MiddleCenter);
    ASSERT_EQ(title.Laid().glyphs.size(), 11u) << "markup is not drawn; the blank is not a glyph";
    EXPECT_NEAR(title.Laid().glyphs[0].color.b, 0x4a / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(title.rectTransform().state().alpha, 0.9f);

    // The button, laid out by the column, binds a call on the slider and one on a toggle.
    std::optional<Vec2> quiet = EventSystem::PointToClick(settings.transform().Find("panel/quiet")->gameObject());
    // The point is empty when a click can't reach the button, so this must hold before it is
    // dereferenced.
    ASSERT_TRUE(quiet);
    ui.Click(*quiet);
    EXPECT_FLOAT_EQ(volume.value, 0.1f);
    EXPECT_TRUE(russian.isOn);
    // The button calls just one toggle; the other goes off because the two languages exclude each
    // other.
    EXPECT_FALSE(english.isOn);
    // The click changed the slider's value, so the layout is refreshed before the fill's width is
    // compared with a tenth of the track's.
    Canvas::RefreshAll();
    Rect fill =
        settings.transform().Find("panel/volume/fill")->gameObject().GetComponent<RectTransform>()->canvasRect();
    Rect track = volume.GetComponent<RectTransform>()->canvasRect();
    EXPECT_NEAR(fill.size.x, track.size.x * 0.1f, 1e-3f);
}

}  // namespace

namespace {

// A sprite that content names is its picture, with the border and texels per unit that a file beside it gives; a
// wrong field there is refused with that file's name and line.
TEST(InterfaceSprites, AFileBesideThePictureGivesItsBorderAndScale) {
    // Declared first, the context is destroyed last, after the sprites held by the locals below.
    OffscreenContext context;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillmoor-sprites-test";
    std::filesystem::create_directories(folder / "sprites");
    Image(24, 16).SavePng(folder / "sprites/panel.png");
    Image(8, 8).SavePng(folder / "sprites/plain.png");
    Image(8, 8).SavePng(folder / "sprites/bad.png");
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(folder / "sprites/panel.yaml") << "border: [4, 3, 4, 5]\npixelsPerUnit: 8\n";
    std::ofstream(folder / "sprites/bad.yaml") << "pixelsPerUnit: 8\nborders: 4\n";
    // Roots left from elsewhere could answer for the same names, so the list starts empty.
    Resources::ClearRoots();
    Resources::AddRoot(folder);
    RenderAssets::InstallLoaders();
    Interface::UseSpriteStore();

    ReadContext ctx;
    std::shared_ptr<UiSprite> panel, plain;
    // YAML::Load parses its argument as text, not as a file name: the node is the plain scalar
    // "sprites/panel", as it would stand in content.
    Codec<std::shared_ptr<UiSprite>>::Read(YAML::Load("sprites/panel"), panel, ctx);
    Codec<std::shared_ptr<UiSprite>>::Read(YAML::Load("sprites/plain"), plain, ctx);
    ASSERT_TRUE(panel && plain);
    EXPECT_EQ(panel->border, Vec4(4, 3, 4, 5));
    // 24 by 16 texels at 8 per unit make 3 by 2 units.
    EXPECT_EQ(panel->size(), Vec2(3, 2));
    EXPECT_EQ(plain->border, Vec4(0));
    try {
        std::shared_ptr<UiSprite> bad;
        Codec<std::shared_ptr<UiSprite>>::Read(YAML::Load("sprites/bad"), bad, ctx);
        FAIL() << "a sprite file with an unknown field was taken";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "sprites/bad.yaml");
        // The unknown field "borders" is on the second line, after a valid one.
        EXPECT_EQ(error.line(), 2);
    }
    AssetStore<Sprite>::Clear();
    AssetStore<Texture>::Clear();
    Resources::ClearRoots();
    std::filesystem::remove_all(folder);
}

}  // namespace
