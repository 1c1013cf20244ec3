/*
 * Checks two full screen overlays that fade over time. The special overlay shows a picture in a
 * colour through a canvas group's alpha, and a new fade replaces the running one from the alpha it
 * had reached. The plain overlay fades the alpha of its own image whenever its toggler switches.
 * Time moves by whole frames, 60 to the second, and the tests run a frame or more past the end of
 * a fade before they expect its exact final value.
 */
#include <gtest/gtest.h>

#include "../../platform/storage/log_capture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_image.h"
#include "screens/widgets/overlay.h"
#include "screens/widgets/special_overlay.h"
#include "widget_scene.h"

namespace {

// Each call makes a new sprite, even for the same name. A test that needs the same picture twice
// has to keep the pointer.
std::shared_ptr<UiSprite> Picture(std::string name) {
    auto sprite = std::make_shared<UiSprite>();
    sprite->name = std::move(name);
    return sprite;
}

class SpecialOverlayTest : public WidgetScene {
protected:
    SpecialOverlayTest() {
        ui.canvas->gameObject().SetTag(std::string(SpecialOverlay::kCanvasTag));
        RectTransform& rect = ui.Element(std::string(SpecialOverlay::kChildName), Vec2(0), Vec2(100, 100));
        group = &rect.gameObject().AddComponent<CanvasGroup>();
        group->alpha = 0;
        back = &rect.gameObject().AddComponent<UiImage>();
        // The panel already has an image, and the [0] turns the pointer to it into a reference
        // whose address is kept.
        front = &ui.Panel("front", Vec2(0), Vec2(50, 50), &rect).gameObject().GetComponent<UiImage>()[0];
        overlay = &Add<SpecialOverlay>(rect.gameObject(), [&](SpecialOverlay& o) {
            o.canvasGroup = group;
            o.images = {Ref<UiImage>(back), Ref<UiImage>(front)};
        });
        // The overlay begins switched off, so a fade-in has to switch it on, and the lookup by
        // instance() has to find it while it is inactive.
        rect.gameObject().SetActive(false);
    }
    CanvasGroup* group = nullptr;
    UiImage *back = nullptr, *front = nullptr;
    SpecialOverlay* overlay = nullptr;
};

TEST_F(SpecialOverlayTest, TheSceneOverlayIsFoundUnderTheTaggedCanvas) {
    EXPECT_EQ(SpecialOverlay::instance(), overlay);
}

TEST_F(SpecialOverlayTest, FadingInShowsThePictureAndEasesTheAlphaUp) {
    auto portal = Picture("portal");
    overlay->FadeIn(portal, Color(1, 0.5f, 0, 1), 1);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_EQ(back->sprite, portal);
    EXPECT_EQ(front->color, Color(1, 0.5f, 0, 1));
    // Thirty frames are half of the one second fade, where the ease gives 1 - 0.0625 = 0.9375; a
    // linear fade would stand at 0.5.
    Frames(30);
    EXPECT_NEAR(group->alpha, 1 - std::pow(0.5f, 4.0f), 0.01f) << "ease-out quartic at half way";
    Frames(31);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(SpecialOverlayTest, TheSamePictureAndColourLeaveTheImagesAloneAndTheFadeRestartsWhereItIs) {
    auto portal = Picture("portal");
    overlay->FadeIn(portal, Color(1, 1, 1, 1), 1);
    Frames(12);
    front->color = Color(0, 1, 0, 1);  // only the first image is compared
    // After 12 of 60 frames the alpha is about 1 - 0.8^4 = 0.59. A restart from 0 would fall below
    // this value, and a jump to the end would break the upper bound checked below.
    float reached = group->alpha;
    overlay->FadeIn(portal, Color(1, 1, 1, 1), 1);
    EXPECT_EQ(front->color, Color(0, 1, 0, 1)) << "left alone";
    Frames(1);
    EXPECT_GT(group->alpha, reached) << "from the alpha reached, not from 0";
    EXPECT_LT(group->alpha, reached + 0.1f);

    overlay->FadeIn(portal, Color(1, 1, 1, 0.99f), 1);
    EXPECT_EQ(front->color, Color(1, 1, 1, 0.99f)) << "a colour that differs in one part sets every image";
}

TEST_F(SpecialOverlayTest, FadesThatReplaceOneAnotherStartFromTheAlphaReachedAndDropTheOldAction) {
    overlay->FadeIn(Picture("a"), Color(1, 1, 1, 1), 1);
    Frames(15);
    float reachedIn = group->alpha;
    int outDone = 0;
    overlay->FadeOut(1, [&] { ++outDone; });
    Frames(1);
    EXPECT_LT(group->alpha, reachedIn);
    EXPECT_GT(group->alpha, reachedIn - 0.05f) << "the fade-out starts where the fade-in stood";
    Frames(14);
    float reachedOut = group->alpha;
    overlay->FadeIn(Picture("a"), Color(1, 1, 1, 1), 1);
    Frames(1);
    EXPECT_GT(group->alpha, reachedOut);
    // Ninety frames are more than the one second fade-out would have needed, so its action would
    // have run by now had it still been pending.
    Frames(90);
    EXPECT_EQ(outDone, 0) << "a replaced fade-out never calls its action";
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(overlay->gameObject().activeSelf());

    overlay->FadeOut(0.5f, [&] { ++outDone; });
    Frames(40);
    EXPECT_EQ(outDone, 1);
    EXPECT_FALSE(overlay->gameObject().activeSelf()) << "hidden at the end of the fade-out";
}

TEST_F(SpecialOverlayTest, ClearingHidesAtOnceAndAnOverlayWithoutImagesStillFades) {
    overlay->FadeIn(Picture("a"), Color(1, 1, 1, 1), 1);
    Frames(10);
    overlay->Clear();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    // Fifty frames of the fade were left when it was cleared, so a fade still running would have
    // reached 1 in this time.
    Frames(60);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the fade was stopped";

    // The check for an unchanged picture looks at the first image, so an empty list must skip it
    // and still let the alpha rise.
    overlay->images.clear();
    overlay->FadeIn(Picture("b"), Color(1, 1, 1, 1), 0.5f);
    Frames(31);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

class OverlayTest : public WidgetScene {};

TEST_F(OverlayTest, SwitchingTheOverlayFadesItsImageOutAndIn) {
    RectTransform& rect = ui.Panel("dim", Vec2(0), Vec2(100, 100));
    UiImage& image = *rect.gameObject().GetComponent<UiImage>();
    image.color = Color(0.1f, 0.1f, 0.2f, 1);
    auto& overlay = Add<Overlay>(rect.gameObject(), [](Overlay& o) { o.fadeTime = 1; });
    EXPECT_EQ(Overlay::instance(), &overlay);
    EXPECT_TRUE(overlay.toggler().toggled()) << "it starts switched on";
    // The toggler starts switched on, so the first toggle is the fade out.
    overlay.toggler().Toggle();
    Frames(30);
    // The tolerance of 0.02 is a little more than one frame's share of the fade, 1/60 or about
    // 0.017.
    EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(image.color.b, 0.2f) << "the colour is kept";
    Frames(31);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    overlay.toggler().Toggle();
    Frames(61);
    EXPECT_FLOAT_EQ(image.color.a, 1);
}

TEST_F(OverlayTest, AnOverlayWithoutAnImageSaysSo) {
    // The capture starts before the overlay is added, because the error is logged while the
    // component is being created.
    LogCapture log;
    Add<Overlay>(GameObject::Create("bare"), [](Overlay&) {});
    EXPECT_TRUE(log.Has(LogKind::Error, {"Overlay must have an Image component which is a child of a UI canvas"}));
}

}  // namespace
